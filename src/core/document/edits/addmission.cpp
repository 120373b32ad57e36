/*
 * Records an inserted mission by its place and a snapshot: undo removes whatever mission now sits
 * at that place, and redo inserts a fresh copy there again.
 */
#include "document/edits/addmission.h"

#include "document/orvanedoc.h"
#include "mission/mission.h"

AddMissionEdit::AddMissionEdit(int index, MissionSnapshot mission)
    : DocumentEdit(EditVerb::AddMission), index_(index), mission_(std::move(mission)) {}

void AddMissionEdit::Undo(COrvaneDoc& doc) {
    doc.RemoveMission(doc.MissionAt(index_));
}

void AddMissionEdit::Redo(COrvaneDoc& doc) {
    doc.AddMission(mission_.Copy(doc), index_);
}
