#pragma once
// "Choix de la langue": the interface language. The list "Langues gérées" holds "Français"
// and the translation files found (CLanguageFiles); the entry equal to the current language
// (case ignored) is selected, "Français" when none is. After OK, SelectedLanguage() is the
// chosen name; the dialog changes nothing itself (the caller switches the language and saves
// the options).
#include <QDialog>

class QComboBox;

class COrvaneDlgLanguage : public QDialog {
    Q_OBJECT
public:
    // Lists the languages found in `folders` (CLanguageFiles::Folders).
    // Lists the languages of `folders` (tests, other layouts).
    COrvaneDlgLanguage(const QString& currentLanguage, const QStringList& folders,
                       QWidget* parent = nullptr);

    // The names offered, in order ("Français" first).
    QStringList Languages() const;
    // The selected name: "Français" or a file name such as "English.qm".
    QString SelectedLanguage() const;

private:
    QComboBox* list_;
};
