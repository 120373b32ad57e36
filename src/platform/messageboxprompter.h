#pragma once
// The core's Prompter shown as message boxes over a parent window: information boxes with
// OK, questions with Yes/No (question icon) or Yes/No/Cancel; a question before something is
// destroyed has No as its default button. While a box is up, the wait window is hidden and
// the busy cursor lifted (BusyLift). Texts come from the string
// table (translated) with the core's Windows-1252 arguments converted for display, and are
// shown as plain text: an argument holding markup is never rendered.
#include "prompter.h"

class QWidget;

class MessageBoxPrompter final : public Prompter {
public:
    // `parent` may be null; it must outlive this object otherwise.
    explicit MessageBoxPrompter(QWidget* parent) : parent_(parent) {}

    void Message(int stringId, const std::vector<std::string>& args) override;
    bool AskYesNo(int stringId, const std::vector<std::string>& args) override;
    bool AskDestructive(int stringId, const std::vector<std::string>& args) override;
    Answer AskYesNoCancel(int stringId, const std::vector<std::string>& args) override;
    // An editing dialog's Cancel with changes: Yes, No and Cancel under a warning icon, No the
    // default, so that a stray Enter keeps the changes.
    Answer AskToDiscard(int stringId);
    // A warning with an OK button (exclamation icon): what the user must change first.
    void Warn(int stringId);

private:
    QWidget* parent_;
};
