#pragma once
// A flight's objective chosen in the objectives view: its target area's name, or the mission
// it aims at (by place).
#include "document/documentedit.h"

#include <string>

class ChangeTargetEdit final : public DocumentEdit {
public:
    struct Target {
        std::string area;
        int mission = -1;
    };
    ChangeTargetEdit(int flight, Target before, Target after);

    void Undo(COrvaneDoc& doc) override;
    void Redo(COrvaneDoc& doc) override;

private:
    void Apply(COrvaneDoc& doc, const Target& target) const;

    int flight_;
    Target before_;
    Target after_;
};
