#include "platform/messageboxprompter.h"

#include "platform/busylift.h"
#include "platform/qtext.h"
#include "platform/uistrings.h"

#include <QMessageBox>

namespace {

QString Text(int id, const std::vector<std::string>& args) {
    QStringList list;
    for (const auto& a : args)
        list << FromModel(a);
    return UiFormat(id, list);
}

// The arguments come from files and servers: a text that looks like markup is shown as it is,
// never rendered. Escape or closing the box gives NoButton.
// `defaultButton` NoButton leaves Qt's choice (the first accepting button).
QMessageBox::StandardButton
Show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
     QMessageBox::StandardButtons buttons,
     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
    // A box can come from deep inside work done under the wait window and busy cursor.
    const BusyLift lift;
    QMessageBox box(icon, QStringLiteral("Cartaval"), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    box.exec();
    return box.standardButton(box.clickedButton());
}

} // namespace

void MessageBoxPrompter::Message(int stringId, const std::vector<std::string>& args) {
    Show(parent_, QMessageBox::Information, Text(stringId, args), QMessageBox::Ok);
}

bool MessageBoxPrompter::AskYesNo(int stringId, const std::vector<std::string>& args) {
    return Show(parent_, QMessageBox::Question, Text(stringId, args),
                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool MessageBoxPrompter::AskDestructive(int stringId, const std::vector<std::string>& args) {
    return Show(parent_, QMessageBox::Question, Text(stringId, args),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

namespace {

Prompter::Answer AnswerOf(QMessageBox::StandardButton button) {
    if (button == QMessageBox::Yes)
        return Prompter::Answer::Yes;
    return button == QMessageBox::No ? Prompter::Answer::No : Prompter::Answer::Cancel;
}

} // namespace

Prompter::Answer MessageBoxPrompter::AskYesNoCancel(int stringId,
                                                    const std::vector<std::string>& args) {
    return AnswerOf(Show(parent_, QMessageBox::Question, Text(stringId, args),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
}

Prompter::Answer MessageBoxPrompter::AskToDiscard(int stringId) {
    return AnswerOf(Show(parent_, QMessageBox::Warning, Text(stringId, {}),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                         QMessageBox::No));
}

void MessageBoxPrompter::Warn(int stringId) {
    Show(parent_, QMessageBox::Warning, Text(stringId, {}), QMessageBox::Ok);
}
