/*
 * Undo reinserts the snapshot at its old place, repoints the flights that aimed at it, and
 * restores the client state when it was the client flight.
 */
#include "document/edits/deletemission.h"

#include "mission/aircraftmission.h"

DeleteMissionEdit::DeleteMissionEdit(int index, MissionSnapshot mission, std::vector<int> aimedBy,
                                     COrvaneDoc::ClientState client)
    : DocumentEdit(EditVerb::DeleteMission), index_(index), mission_(std::move(mission)),
      aimedBy_(std::move(aimedBy)), client_(std::move(client)) {}

void DeleteMissionEdit::Undo(COrvaneDoc& doc) {
    // Copy runs before the insert, while the places after index_ are one lower, so its removedAt
    // shift finds the right objective.
    const CMission& back = doc.AddMission(mission_.Copy(doc, index_), index_);
    for (int place : aimedBy_)
        doc.RestoreObjective(dynamic_cast<const CAircraftMission*>(doc.MissionAt(place)), &back);
    if (client_.flight == index_)
        doc.RestoreClientState(client_);
}

void DeleteMissionEdit::Redo(COrvaneDoc& doc) {
    doc.RemoveMission(doc.MissionAt(index_));
}
