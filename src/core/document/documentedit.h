#pragma once
// One user action on the document, kept so that it can be taken back and done again. The
// document makes one when an operation changes it and hands it to its EditRecorder (the undo
// history); undoing or redoing runs the document's own operations through
// COrvaneDoc::UndoEdit / RedoEdit, which record nothing.
//
// An edit names missions and waypoints by their places in the document, never by address: a
// mission replaced by an edited copy keeps its place but not its address. The history is
// linear, so when an edit is undone or redone the document is exactly as it was when the edit
// was made (or undone), and the places are right. An edit keeps only what its action changed:
// its cost grows with that, not with the file.
#include <memory>

class COrvaneDoc;

// What the history calls each step ("Annuler déplacer le waypoint").
enum class EditVerb {
    ChangeGeneral,
    ChangeWeather,
    ChangeTheater,
    ChooseClientFlight,
    AddMission,
    DeleteMission,
    EditMission,
    EditWaypoints,
    Land,
    ShowMissions,
    MoveMission,
    AddWaypoint,
    InsertWaypoint,
    DeleteWaypoint,
    MoveWaypoint,
    EditWaypoint,
    ChangeTarget,
};

class DocumentEdit {
public:
    explicit DocumentEdit(EditVerb verb) : verb_(verb) {}
    virtual ~DocumentEdit() = default;

    EditVerb Verb() const { return verb_; }
    virtual void Undo(COrvaneDoc& doc) = 0;
    virtual void Redo(COrvaneDoc& doc) = 0;
    // Takes `next` into this edit when both are one step for the user (typing in one field);
    // `next` has been applied after this one.
    virtual bool MergeWith(const DocumentEdit& next) {
        (void)next;
        return false;
    }

private:
    EditVerb verb_;
};

// Receives the edits as they are made, and hears when the history must start anew (a new or
// opened mission) and when the document was saved.
class EditRecorder {
public:
    virtual ~EditRecorder() = default;
    virtual void Record(std::unique_ptr<DocumentEdit> edit) = 0;
    virtual void HistoryReset() = 0;
    virtual void Saved() = 0;
};
