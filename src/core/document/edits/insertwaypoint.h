#pragma once
// A waypoint added at the end of a route (AddWaypoint) or inserted before another.
#include "document/documentedit.h"
#include "mission/waypoint.h"

class InsertWaypointEdit final : public DocumentEdit {
public:
    InsertWaypointEdit(EditVerb verb, int mission, int slot, const CWaypoint& waypoint);

    void Undo(COrvaneDoc& doc) override;
    void Redo(COrvaneDoc& doc) override;

private:
    int mission_;
    int slot_;
    CWaypoint waypoint_;
};
