#pragma once
// A mission deleted. Undo puts it back in its place and gives back what the deletion took from
// the others: the flights that aimed at it, and the client flight when it was the one.
#include "document/documentedit.h"
#include "document/missionsnapshot.h"
#include "document/orvanedoc.h"

#include <vector>

class DeleteMissionEdit final : public DocumentEdit {
public:
    // `aimedBy`: the places of the flights whose objective it was, before the deletion.
    DeleteMissionEdit(int index, MissionSnapshot mission, std::vector<int> aimedBy,
                      COrvaneDoc::ClientState client);

    void Undo(COrvaneDoc& doc) override;
    void Redo(COrvaneDoc& doc) override;

private:
    int index_;
    MissionSnapshot mission_;
    std::vector<int> aimedBy_;
    COrvaneDoc::ClientState client_;
};
