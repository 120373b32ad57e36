#pragma once
// A mission dragged on the map: its position.
#include "document/documentedit.h"
#include "graphic/graphicobject.h"

class MoveMissionEdit final : public DocumentEdit {
public:
    MoveMissionEdit(int mission, Point3 before, Point3 after);

    void Undo(COrvaneDoc& doc) override;
    void Redo(COrvaneDoc& doc) override;

private:
    int mission_;
    Point3 before_;
    Point3 after_;
};
