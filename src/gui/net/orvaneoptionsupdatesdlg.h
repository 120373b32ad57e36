#pragma once
// "Recherche de mises à jour": the start-up check option (written to the options at each
// click) and "Vérifier Maintenant", which checks at once and, when a newer version exists and
// the user wants it, marks the update as requested and closes. The caller saves the options
// after the dialog and runs the update when UpdateRequested(). `config` and `updates` must
// outlive the dialog.
#include <QDialog>

class CAXW1Config;
class CUpdateService;
class Prompter;
class QCheckBox;
class QPushButton;

class COrvaneOptionsUpdatesDlg : public QDialog {
    Q_OBJECT
public:
    COrvaneOptionsUpdatesDlg(CAXW1Config& config, CUpdateService& updates, Prompter& prompter,
                             QWidget* parent = nullptr);

    bool UpdateRequested() const { return updateRequested_; }

private:
    void CheckNow();

    CAXW1Config& config_;
    CUpdateService& updates_;
    Prompter& prompter_;
    QCheckBox* atStartUp_;
    QPushButton* checkNow_;
    bool updateRequested_ = false;
};
