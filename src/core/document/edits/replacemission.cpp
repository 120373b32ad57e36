/*
 * Swaps a dialog-edited mission between its before and after snapshots, putting a fresh copy in
 * its place each time.
 */
#include "document/edits/replacemission.h"

#include "mission/mission.h"

ReplaceMissionEdit::ReplaceMissionEdit(EditVerb verb, int index, MissionSnapshot before,
                                       MissionSnapshot after, COrvaneDoc::ClientState client)
    : DocumentEdit(verb), index_(index), before_(std::move(before)), after_(std::move(after)),
      client_(std::move(client)) {}

void ReplaceMissionEdit::Undo(COrvaneDoc& doc) {
    doc.ReplaceMission(doc.MissionAt(index_), before_.Copy(doc));
    // The dialog may have changed the header fields that follow the client flight, so those fields
    // come back too.
    if (client_.flight == index_)
        doc.RestoreClientState(client_);
}

void ReplaceMissionEdit::Redo(COrvaneDoc& doc) {
    doc.ReplaceMission(doc.MissionAt(index_), after_.Copy(doc));
}
