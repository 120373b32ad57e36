/*
 * Titles a document: the translated untitled-mission string while it has no path, else its
 * converted title.
 */
#include "platform/documenttitle.h"

#include "ids/stringids.h"
#include "document/orvanedoc.h"
#include "platform/qtext.h"
#include "platform/uistrings.h"

QString DocumentTitle(const COrvaneDoc& doc) {
    if (doc.PathName().empty())
        return UiString(StringId::UntitledMission);
    return FromModel(doc.Title());
}
