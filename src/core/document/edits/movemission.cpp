/*
 * Replays a map drag by moving the mission at the stored place to its position before or after the
 * drag.
 */
#include "document/edits/movemission.h"

#include "document/orvanedoc.h"

MoveMissionEdit::MoveMissionEdit(int mission, Point3 before, Point3 after)
    : DocumentEdit(EditVerb::MoveMission), mission_(mission), before_(before), after_(after) {}

void MoveMissionEdit::Undo(COrvaneDoc& doc) {
    doc.MoveMission(doc.MissionAt(mission_), before_);
}

void MoveMissionEdit::Redo(COrvaneDoc& doc) {
    doc.MoveMission(doc.MissionAt(mission_), after_);
}
