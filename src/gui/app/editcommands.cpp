/*
 * Keeps the Edit menu's five actions in step with the focused text control and the mission's undo
 * history. Update finds the text control behind the focus and follows its change signals through
 * Follow. It then asks the control what it can do and sets each action's enabled state and text.
 * Focus changes, clipboard changes and history changes all trigger Update. Run looks up the
 * focused control again when the command fires, acts on it or on the history, and then refreshes
 * the states.
 */
#include "app/editcommands.h"

#include "commands/undohistory.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The Edit menu's own texts, translated where the actions are made.
constexpr const char* kUndoText = "&Annuler";
constexpr const char* kRedoText = "&Rétablir";

struct Abilities {
    bool undo = false;
    bool redo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
};

// Paste is possible only with text on the clipboard; a clipboard without data counts as empty.
bool ClipboardHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

// Undo, redo, cut and paste need a writable, enabled field. Copy needs only a selection, in a
// field whose echo mode is Normal.
Abilities LineEditAbilities(const QLineEdit& edit) {
    // A masked field gives nothing away.
    const bool plain = edit.echoMode() == QLineEdit::Normal;
    const bool writable = !edit.isReadOnly() && edit.isEnabled();
    return {writable && edit.isUndoAvailable(), writable && edit.isRedoAvailable(),
            writable && plain && edit.hasSelectedText(), plain && edit.hasSelectedText(),
            writable && ClipboardHasText()};
}

// Shared by QTextEdit and QPlainTextEdit, which both offer textCursor, document and canPaste. A
// read-only control still allows copying its selection.
template <class Edit> Abilities TextEditAbilities(const Edit& edit) {
    const bool writable = !edit.isReadOnly() && edit.isEnabled();
    const bool selection = edit.textCursor().hasSelection();
    return {writable && edit.document()->isUndoAvailable(),
            writable && edit.document()->isRedoAvailable(), writable && selection, selection,
            writable && edit.canPaste()};
}

// Any other widget, or null, gets all-false abilities, so without a text control only the history
// can enable undo and redo.
Abilities AbilitiesOf(QWidget* target) {
    if (auto* line = qobject_cast<QLineEdit*>(target))
        return LineEditAbilities(*line);
    if (auto* text = qobject_cast<QTextEdit*>(target))
        return TextEditAbilities(*text);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(target))
        return TextEditAbilities(*plain);
    return {};
}

} // namespace

CEditCommands::CEditCommands(QAction* undo, QAction* redo, QAction* cut, QAction* copy,
                             QAction* paste, QObject* parent)
    : QObject(parent), undo_(undo), redo_(redo), cut_(cut), copy_(copy), paste_(paste) {
    // Focus and clipboard changes both alter what the actions can do, so each one recomputes the
    // states.
    connect(qApp, &QApplication::focusChanged, this, [this] { Update(); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { Update(); });
    Update();
}

QWidget* CEditCommands::TextTarget(QWidget* focus) {
    if (!focus)
        return nullptr;
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) ||
        qobject_cast<QPlainTextEdit*>(focus))
        return focus;
    // The text field of a spin box or picker is its own child; a combo box offers its own.
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        return combo->lineEdit();
    if (qobject_cast<QAbstractSpinBox*>(focus))
        return focus->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

void CEditCommands::SetHistory(CUndoHistory* history) {
    history_ = history;
    if (history_)
        connect(history_, &CUndoHistory::changed, this, [this] { Update(); });
    Update();
}

// The field's own undo comes first; the history's step is named after the command.
void CEditCommands::Update() {
    QWidget* target = TextTarget(QApplication::focusWidget());
    // The control is rewired only when the target changes, so repeated Updates on the same field
    // add no connections. followed_ is a QPointer, so a destroyed control reads as null.
    if (target != followed_)
        Follow(target);
    const Abilities can = AbilitiesOf(target);
    const auto show = [](QAction* action, const char* base, bool own, bool history,
                         const QString& step) {
        const QString text = QCoreApplication::translate("CFrameActions", base);
        action->setEnabled(own || history);
        // Example: the field has nothing to undo and the history can undo "déplacer le waypoint",
        // so the action is enabled as "Annuler déplacer le waypoint". When the field itself can
        // undo, the plain "Annuler" is shown. When neither can, the action is disabled with the
        // plain text.
        action->setText(own || !history ? text : text + u' ' + step);
    };
    show(undo_, kUndoText, can.undo, history_ && history_->CanUndo(),
         history_ ? history_->UndoText() : QString());
    show(redo_, kRedoText, can.redo, history_ && history_->CanRedo(),
         history_ ? history_->RedoText() : QString());
    cut_->setEnabled(can.cut);
    copy_->setEnabled(can.copy);
    paste_->setEnabled(can.paste);
}

// The states change with the control's text and selection, not only with the focus.
void CEditCommands::Follow(QWidget* target) {
    // The old connections are dropped first, so the actions never follow two controls at once.
    for (const QMetaObject::Connection& c : connections_)
        disconnect(c);
    connections_.clear();
    followed_ = target;
    auto update = [this] { Update(); };
    if (auto* line = qobject_cast<QLineEdit*>(target)) {
        connections_ << connect(line, &QLineEdit::textChanged, this, update)
                     << connect(line, &QLineEdit::selectionChanged, this, update);
    } else if (auto* text = qobject_cast<QTextEdit*>(target)) {
        connections_ << connect(text, &QTextEdit::undoAvailable, this, update)
                     << connect(text, &QTextEdit::redoAvailable, this, update)
                     << connect(text, &QTextEdit::copyAvailable, this, update);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(target)) {
        connections_ << connect(plain, &QPlainTextEdit::undoAvailable, this, update)
                     << connect(plain, &QPlainTextEdit::redoAvailable, this, update)
                     << connect(plain, &QPlainTextEdit::copyAvailable, this, update);
    }
}

void CEditCommands::Run(const QAction* action) {
    QWidget* target = TextTarget(QApplication::focusWidget());
    const Abilities can = AbilitiesOf(target);
    // This is the same precedence as in Update: the history is used only when the focused control
    // cannot undo or redo by itself.
    if (history_ && action == undo_ && !can.undo) {
        history_->Undo();
    } else if (history_ && action == redo_ && !can.redo) {
        history_->Redo();
    } else if (target && action->isEnabled()) {
        // Any action other than the first four is treated as paste.
        const char* slot = action == undo_   ? "undo"
                           : action == redo_ ? "redo"
                           : action == cut_  ? "cut"
                           : action == copy_ ? "copy"
                                             : "paste";
        QMetaObject::invokeMethod(target, slot);
    }
    // The command may change text, selection or history, so the states are recomputed at once.
    Update();
}
