#pragma once
// A mission replaced by the copy a dialog edited (the mission, waypoint and landing dialogs).
#include "document/documentedit.h"
#include "document/missionsnapshot.h"
#include "document/orvanedoc.h"

class ReplaceMissionEdit final : public DocumentEdit {
public:
    ReplaceMissionEdit(EditVerb verb, int index, MissionSnapshot before, MissionSnapshot after,
                       COrvaneDoc::ClientState client);

    void Undo(COrvaneDoc& doc) override;
    void Redo(COrvaneDoc& doc) override;

private:
    int index_;
    MissionSnapshot before_;
    MissionSnapshot after_;
    COrvaneDoc::ClientState client_; // the header's fields follow a client flight's edit
};
