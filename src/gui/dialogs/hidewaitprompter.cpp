/*
 * Wraps another prompter. Each of its four calls first hides the wait window, then forwards to
 * `next_` with every override cursor taken off. The lift is a scoped object, so the cursors come
 * back as soon as the forwarded call ends. Nothing shows the wait window again.
 */
#include "dialogs/hidewaitprompter.h"

#include <QCursor>
#include <QGuiApplication>
#include <QList>
#include <QWidget>

namespace {

// Takes every override cursor off for its lifetime and puts them back, in order, afterwards.
class CursorLift {
public:
    CursorLift() {
        // overrideCursor returns the top of Qt's cursor stack, or null once it is empty.
        // Prepending keeps the list ordered bottom first: pushed A then B leaves lifted_ as [A,
        // B].
        while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
            lifted_.prepend(*cursor);
            QGuiApplication::restoreOverrideCursor();
        }
    }
    ~CursorLift() {
        // Pushing from the bottom up rebuilds the stack in its first order, with the top cursor
        // pushed last.
        for (const QCursor& cursor : lifted_)
            QGuiApplication::setOverrideCursor(cursor);
    }
    CursorLift(const CursorLift&) = delete;
    CursorLift& operator=(const CursorLift&) = delete;

private:
    QList<QCursor> lifted_;
};

} // namespace

void HideWaitPrompter::Message(int stringId, const std::vector<std::string>& args) {
    wait_.hide();
    const CursorLift lift;
    next_.Message(stringId, args);
}

bool HideWaitPrompter::AskYesNo(int stringId, const std::vector<std::string>& args) {
    wait_.hide();
    const CursorLift lift;
    return next_.AskYesNo(stringId, args);
}

bool HideWaitPrompter::AskDestructive(int stringId, const std::vector<std::string>& args) {
    wait_.hide();
    const CursorLift lift;
    return next_.AskDestructive(stringId, args);
}

Prompter::Answer HideWaitPrompter::AskYesNoCancel(int stringId,
                                                  const std::vector<std::string>& args) {
    wait_.hide();
    const CursorLift lift;
    return next_.AskYesNoCancel(stringId, args);
}
