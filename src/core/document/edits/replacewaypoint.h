/*
 * Declares the edit that keeps full copies of a waypoint before and after a dialog edit; the
 * waypoint is found again by mission place and slot.
 */
#pragma once
// A waypoint's fields replaced by an edited copy's.
#include "document/documentedit.h"
#include "mission/waypoint.h"

class ReplaceWaypointEdit final : public DocumentEdit {
public:
    ReplaceWaypointEdit(int mission, int slot, const CWaypoint& before, const CWaypoint& after);

    void Undo(COrvaneDoc& doc) override;
    void Redo(COrvaneDoc& doc) override;

private:
    int mission_;
    int slot_;
    CWaypoint before_;
    CWaypoint after_;
};
