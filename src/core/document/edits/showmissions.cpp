#include "document/edits/showmissions.h"

#include "document/orvanedoc.h"

ShowMissionsEdit::ShowMissionsEdit(std::vector<Change> changes)
    : DocumentEdit(EditVerb::ShowMissions), changes_(std::move(changes)) {}

// One mission is told as itself, several as one change naming none, as when they were made.
void ShowMissionsEdit::Apply(COrvaneDoc& doc, bool after) const {
    if (changes_.size() == 1) {
        const Change& c = changes_.front();
        doc.SetMissionVisible(doc.MissionAt(c.mission), after ? c.after : c.before);
        return;
    }
    std::vector<std::pair<const CMission*, bool>> states;
    for (const Change& c : changes_)
        states.emplace_back(doc.MissionAt(c.mission), after ? c.after : c.before);
    doc.SetMissionsVisible(states);
}

void ShowMissionsEdit::Undo(COrvaneDoc& doc) {
    Apply(doc, false);
}

void ShowMissionsEdit::Redo(COrvaneDoc& doc) {
    Apply(doc, true);
}
