#pragma once
// "Installations de AXW1": chooses the simulator installation the editor reads.
//
// The edit field starts with the configured installation path; "Parcourir" browses for a
// folder (CDlgGetPath) from the field's text; the read-only field shows the folder the
// simulator's registry entry names (InstallPathSuggestion) and "Définir comme installation..."
// copies it into the field. Without a registry entry that section is not shown at all. A
// folder that holds no TERRAIN folder is said not to look like an installation, below the
// field, as it is typed; it can still be kept.
//
// OK stores the field's text unchanged with the options' SetInstallPath() (which reads the
// installation's catalogs again) and writes the options file, reporting a failed write in a
// message box; the dialog then closes with Accepted. Annuler changes nothing. The caller
// refreshes its views and status bar after an accepted run.
#include <QDialog>

class CAXW1Config;
class QLabel;
class QLineEdit;
class QPushButton;

class COrvaneDlgInstallation : public QDialog {
    Q_OBJECT
public:
    // Reads the registry suggestion at once.
    // `config` must outlive the dialog.
    explicit COrvaneDlgInstallation(CAXW1Config& config, QWidget* parent = nullptr);

    // The text of the edit field (what OK stores).
    QString PathText() const;

    void accept() override;

private:
    QWidget* CreateGroup();
    QWidget* CreateRegistrySection(QWidget* parent);
    void Browse();
    void UseSuggestion();
    void CheckFolder();

    CAXW1Config& config_;
    QLineEdit* pathEdit_;
    QPushButton* browseButton_;
    QLineEdit* suggestionLine_;
    QPushButton* useSuggestionButton_;
    QLabel* notAnInstallation_ = nullptr;
};
