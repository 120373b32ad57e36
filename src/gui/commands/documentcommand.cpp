/*
 * Wraps one DocumentEdit for QUndoStack: undo and redo hand the edit to the document, and merging
 * is left to the edit itself.
 */
#include "commands/documentcommand.h"

#include "commands/editverbs.h"
#include "document/orvanedoc.h"

CDocumentCommand::CDocumentCommand(COrvaneDoc& doc, std::unique_ptr<DocumentEdit> edit)
    : doc_(doc), edit_(std::move(edit)) {
    setText(EditVerbText(edit_->Verb()));
}

CDocumentCommand::~CDocumentCommand() = default;

void CDocumentCommand::undo() {
    doc_.UndoEdit(*edit_);
}

void CDocumentCommand::redo() {
    if (applied_) {
        applied_ = false;
        return;
    }
    doc_.RedoEdit(*edit_);
}

bool CDocumentCommand::mergeWith(const QUndoCommand* other) {
    // Anything other than a CDocumentCommand casts to null and is not merged.
    const auto* next = dynamic_cast<const CDocumentCommand*>(other);
    return next && edit_->MergeWith(*next->edit_);
}
