#pragma once
// The document's undo history: receives every edit the document makes, one step per user
// action, and keeps the last `kStepLimit` of them. Undoing back to the state last saved clears
// the document's modified flag, going away from it sets the flag again; a new or opened
// mission empties the history, a save marks its place. Registers itself as the document's
// recorder; the document must outlive it.
#include "document/documentedit.h"

#include <QObject>

class COrvaneDoc;
class QUndoStack;

class CUndoHistory final : public QObject, public EditRecorder {
    Q_OBJECT
public:
    static constexpr int kStepLimit = 200;

    explicit CUndoHistory(COrvaneDoc& doc, QObject* parent = nullptr);
    ~CUndoHistory() override;

    QUndoStack& Stack() { return *stack_; }
    bool CanUndo() const;
    bool CanRedo() const;
    // The steps' names ("déplacer le waypoint"), empty when there is none.
    QString UndoText() const;
    QString RedoText() const;
    void Undo();
    void Redo();

    void Record(std::unique_ptr<DocumentEdit> edit) override;
    void HistoryReset() override;
    void Saved() override;

signals:
    // What Undo and Redo would do changed.
    void changed();

private:
    COrvaneDoc& doc_;
    QUndoStack* stack_;
};
