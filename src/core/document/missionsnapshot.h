#pragma once
// A copy of one mission as an edit keeps it: its waypoints, and its objective by place (the
// flight or ground mission it aims at, which may be itself), so that it can be put back into
// the document however the other missions' addresses changed meanwhile.
#include <memory>

class CMission;
class COrvaneDoc;

class MissionSnapshot {
public:
    MissionSnapshot() = default;
    // `mission` must be in `doc`.
    MissionSnapshot(const COrvaneDoc& doc, const CMission& mission);

    // A copy to put back. `removedAt`: the place of a mission taken out of the document since
    // the snapshot (the places after it moved down by one); -1 when none was.
    std::unique_ptr<CMission> Copy(const COrvaneDoc& doc, int removedAt = -1) const;

private:
    std::shared_ptr<const CMission> mission_; // its objective cleared
    int objective_ = -1;                      // place of the objective, or -1
    bool self_ = false;                       // it aims at itself
};
