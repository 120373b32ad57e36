#pragma once
// "Identification": asks a forum user name and password. Run it modally; after OK the two
// texts are available through UserName() and Password(); after Annuler the caller stops.
// Changes nothing else.
#include <QDialog>

class QLineEdit;

class COrvaneDlgLogin : public QDialog {
    Q_OBJECT
public:
    explicit COrvaneDlgLogin(QWidget* parent = nullptr);

    // Filled by OK; empty until then.
    const QString& UserName() const { return userName_; }
    const QString& Password() const { return password_; }

    void accept() override;

private:
    QLineEdit* userEdit_;
    QLineEdit* passwordEdit_;
    QString userName_;
    QString password_;
};
