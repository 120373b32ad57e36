/*
 * Replays a waypoint drag: the mission is found by its place and the waypoint by its slot, then
 * moved to its earlier or later position.
 */
#include "document/edits/movewaypoint.h"

#include "document/orvanedoc.h"

MoveWaypointEdit::MoveWaypointEdit(int mission, int slot, Point3 before, Point3 after)
    : DocumentEdit(EditVerb::MoveWaypoint), mission_(mission), slot_(slot), before_(before),
      after_(after) {}

void MoveWaypointEdit::Undo(COrvaneDoc& doc) {
    doc.MoveWaypoint(doc.MissionAt(mission_), slot_, before_);
}

void MoveWaypointEdit::Redo(COrvaneDoc& doc) {
    doc.MoveWaypoint(doc.MissionAt(mission_), slot_, after_);
}
