/*
 * Replays a theater change through the document's ChangeTheater with the stored name, using the
 * kept installation and prompter references. An empty name clears the theater.
 */
#include "document/edits/changetheater.h"

#include "document/orvanedoc.h"

ChangeTheaterEdit::ChangeTheaterEdit(std::string before, std::string after,
                                     MissionInstallation& installation, Prompter& prompter)
    : DocumentEdit(EditVerb::ChangeTheater), before_(std::move(before)), after_(std::move(after)),
      installation_(installation), prompter_(prompter) {}

void ChangeTheaterEdit::Undo(COrvaneDoc& doc) {
    doc.ChangeTheater(before_, installation_, prompter_);
}

void ChangeTheaterEdit::Redo(COrvaneDoc& doc) {
    doc.ChangeTheater(after_, installation_, prompter_);
}
