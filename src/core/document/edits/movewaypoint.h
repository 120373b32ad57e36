#pragma once
// A waypoint dragged on the map: its position (one step per drag).
#include "document/documentedit.h"
#include "graphic/graphicobject.h"

class MoveWaypointEdit final : public DocumentEdit {
public:
    MoveWaypointEdit(int mission, int slot, Point3 before, Point3 after);

    void Undo(COrvaneDoc& doc) override;
    void Redo(COrvaneDoc& doc) override;

private:
    int mission_;
    int slot_;
    Point3 before_;
    Point3 after_;
};
