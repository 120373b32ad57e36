#include "platform/messageboxprompter.h"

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

QString Caption() { return QStringLiteral("Cartaval"); }

} // namespace

void MessageBoxPrompter::Message(int stringId, const std::vector<std::string>& args) {
    QMessageBox::information(parent_, Caption(), Text(stringId, args));
}

bool MessageBoxPrompter::AskYesNo(int stringId, const std::vector<std::string>& args) {
    return QMessageBox::question(parent_, Caption(), Text(stringId, args),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Prompter::Answer MessageBoxPrompter::AskYesNoCancel(int stringId,
                                                    const std::vector<std::string>& args) {
    const auto button =
        QMessageBox::question(parent_, Caption(), Text(stringId, args),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    return button == QMessageBox::No ? Answer::No : Answer::Cancel;
}
