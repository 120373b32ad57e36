/*
 * Undo inserts a copy of the stored waypoint at its old slot in the mission at the stored place;
 * redo removes that slot again.
 */
#include "document/edits/deletewaypoint.h"

#include "document/orvanedoc.h"

#include <memory>

DeleteWaypointEdit::DeleteWaypointEdit(int mission, int slot, const CWaypoint& waypoint)
    : DocumentEdit(EditVerb::DeleteWaypoint), mission_(mission), slot_(slot), waypoint_(waypoint) {}

void DeleteWaypointEdit::Undo(COrvaneDoc& doc) {
    doc.InsertWaypoint(doc.MissionAt(mission_), slot_, std::make_unique<CWaypoint>(waypoint_));
}

void DeleteWaypointEdit::Redo(COrvaneDoc& doc) {
    doc.RemoveWaypoint(doc.MissionAt(mission_), slot_);
}
