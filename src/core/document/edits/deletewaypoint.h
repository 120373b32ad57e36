#pragma once
// A waypoint deleted; the others were renumbered and are again on undo.
#include "document/documentedit.h"
#include "mission/waypoint.h"

class DeleteWaypointEdit final : public DocumentEdit {
public:
    DeleteWaypointEdit(int mission, int slot, const CWaypoint& waypoint);

    void Undo(COrvaneDoc& doc) override;
    void Redo(COrvaneDoc& doc) override;

private:
    int mission_;
    int slot_;
    CWaypoint waypoint_;
};
