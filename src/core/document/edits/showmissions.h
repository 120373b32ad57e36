#pragma once
// Missions shown or hidden (the tree's "Visible", the unit visibility dialog).
#include "document/documentedit.h"

#include <vector>

class ShowMissionsEdit final : public DocumentEdit {
public:
    struct Change {
        int mission;
        bool before;
        bool after;
    };
    explicit ShowMissionsEdit(std::vector<Change> changes);

    void Undo(COrvaneDoc& doc) override;
    void Redo(COrvaneDoc& doc) override;

private:
    void Apply(COrvaneDoc& doc, bool after) const;

    std::vector<Change> changes_;
};
