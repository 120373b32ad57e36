/*
 * Replays a waypoint dialog edit by copying the stored before or after waypoint's fields over the
 * one at the stored mission place and slot.
 */
#include "document/edits/replacewaypoint.h"

#include "document/orvanedoc.h"

ReplaceWaypointEdit::ReplaceWaypointEdit(int mission, int slot, const CWaypoint& before,
                                         const CWaypoint& after)
    : DocumentEdit(EditVerb::EditWaypoint), mission_(mission), slot_(slot), before_(before),
      after_(after) {}

void ReplaceWaypointEdit::Undo(COrvaneDoc& doc) {
    doc.ReplaceWaypoint(doc.MissionAt(mission_), slot_, before_);
}

void ReplaceWaypointEdit::Redo(COrvaneDoc& doc) {
    doc.ReplaceWaypoint(doc.MissionAt(mission_), slot_, after_);
}
