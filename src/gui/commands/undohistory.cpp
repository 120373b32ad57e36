/*
 * Adapts QUndoStack to the document's recorder interface: the document pushes edits through
 * Record, the stack tracks the clean state, and its signals become one changed signal and the
 * document's modified flag.
 */
#include "commands/undohistory.h"

#include "commands/documentcommand.h"
#include "document/orvanedoc.h"

#include <QUndoStack>

CUndoHistory::CUndoHistory(COrvaneDoc& doc, QObject* parent)
    : QObject(parent), doc_(doc), stack_(new QUndoStack(this)) {
    // Past the limit, the stack drops its oldest steps.
    stack_->setUndoLimit(kStepLimit);
    connect(stack_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { doc_.SetModified(!clean); });
    connect(stack_, &QUndoStack::indexChanged, this, &CUndoHistory::changed);
    connect(stack_, &QUndoStack::undoTextChanged, this, &CUndoHistory::changed);
    connect(stack_, &QUndoStack::redoTextChanged, this, &CUndoHistory::changed);
    // Registered last, so no edit is recorded before the connections above exist; the destructor
    // unregisters it.
    doc_.SetEditRecorder(this);
}

CUndoHistory::~CUndoHistory() {
    doc_.SetEditRecorder(nullptr);
}

bool CUndoHistory::CanUndo() const {
    return stack_->canUndo();
}

bool CUndoHistory::CanRedo() const {
    return stack_->canRedo();
}

QString CUndoHistory::UndoText() const {
    return stack_->undoText();
}

QString CUndoHistory::RedoText() const {
    return stack_->redoText();
}

void CUndoHistory::Undo() {
    stack_->undo();
}

void CUndoHistory::Redo() {
    stack_->redo();
}

void CUndoHistory::Record(std::unique_ptr<DocumentEdit> edit) {
    stack_->push(new CDocumentCommand(doc_, std::move(edit)));
}

void CUndoHistory::HistoryReset() {
    stack_->clear();
}

void CUndoHistory::Saved() {
    stack_->setClean();
}
