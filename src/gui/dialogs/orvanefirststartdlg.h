#pragma once
// The welcome dialog of the first start: a welcome picture, the interface languages (listed
// as in the language dialog, CLanguageFiles) and "OK". Closing it in any way keeps the
// selected language: SelectedLanguage() is then the language to switch to ("Français" unless
// the user chose a translation). Changes nothing itself.
#include <QDialog>

class QComboBox;
class QLabel;

class COrvaneFirstStartDlg : public QDialog {
    Q_OBJECT
public:
    // Lists the languages found in `folders` (CLanguageFiles::Folders).
    COrvaneFirstStartDlg(const QString& currentLanguage, const QStringList& folders,
                         QWidget* parent = nullptr);

    QStringList Languages() const;
    QString SelectedLanguage() const;

    // Escape or the close button confirm the choice like OK: there is nothing to cancel.
    void reject() override;

private:
    QLabel* picture_;
    QComboBox* list_;
};
