/*
 * The mirror of a waypoint deletion: redo inserts a fresh copy of the stored waypoint at its slot,
 * and undo removes that slot. The caller's verb names the step.
 */
#include "document/edits/insertwaypoint.h"

#include "document/orvanedoc.h"

#include <memory>

InsertWaypointEdit::InsertWaypointEdit(EditVerb verb, int mission, int slot,
                                       const CWaypoint& waypoint)
    : DocumentEdit(verb), mission_(mission), slot_(slot), waypoint_(waypoint) {}

void InsertWaypointEdit::Undo(COrvaneDoc& doc) {
    doc.RemoveWaypoint(doc.MissionAt(mission_), slot_);
}

void InsertWaypointEdit::Redo(COrvaneDoc& doc) {
    doc.InsertWaypoint(doc.MissionAt(mission_), slot_, std::make_unique<CWaypoint>(waypoint_));
}
