#pragma once
// One step of the undo history: a document edit as a QUndoCommand. The edit was applied when
// it was made, so the first redo (QUndoStack::push runs it) does nothing; later ones, and every
// undo, replay it through the document. Named by its verb ("déplacer le waypoint").
#include <QUndoCommand>

#include <memory>

class COrvaneDoc;
class DocumentEdit;

class CDocumentCommand final : public QUndoCommand {
public:
    // `doc` must outlive the command.
    CDocumentCommand(COrvaneDoc& doc, std::unique_ptr<DocumentEdit> edit);
    ~CDocumentCommand() override;

    void undo() override;
    void redo() override;
    // Every step may take the next one in; the edit decides (typing in one field does).
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    COrvaneDoc& doc_;
    std::unique_ptr<DocumentEdit> edit_;
    bool applied_ = true;
};
