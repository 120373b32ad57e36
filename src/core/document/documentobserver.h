#pragma once
// What the document tells its views after a structural change. Views register with the
// document and must unregister before they are destroyed.

namespace UpdateHint {
enum : int {
    General = 0,  // theater change, failed open, new or opened mission: rebuild everything
    Missions = 1, // a mission deleted or edited, visibility changed
};
}

class DocumentObserver {
public:
    virtual ~DocumentObserver() = default;
    // `sender` is the observer that caused the change (it is not told again), or null.
    virtual void OnDocumentUpdate(const DocumentObserver* sender, int hint) = 0;
};
