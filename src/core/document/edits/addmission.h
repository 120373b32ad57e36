#pragma once
// A mission added at a place of the list (a new mission from the map and its dialog).
#include "document/documentedit.h"
#include "document/missionsnapshot.h"

class AddMissionEdit final : public DocumentEdit {
public:
    AddMissionEdit(int index, MissionSnapshot mission);

    void Undo(COrvaneDoc& doc) override;
    void Redo(COrvaneDoc& doc) override;

private:
    int index_;
    MissionSnapshot mission_;
};
