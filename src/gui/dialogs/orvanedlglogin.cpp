/*
 * Shows a two-row form for the user name and password, with the password echoed as masked
 * characters. accept copies both texts into members before closing, so the getters hold what was
 * typed when OK was pressed and stay empty after Annuler.
 */
#include "dialogs/orvanedlglogin.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

COrvaneDlgLogin::COrvaneDlgLogin(QWidget* parent)
    : QDialog(parent), userEdit_(new QLineEdit(this)), passwordEdit_(new QLineEdit(this)) {
    setWindowTitle(tr("Identification"));
    passwordEdit_->setEchoMode(QLineEdit::Password);
    userEdit_->setMinimumWidth(220);

    // Created without a parent; addLayout below makes it a child of the dialog's layout.
    auto* form = new QFormLayout;
    form->addRow(tr("&Nom d'utilisateur"), userEdit_);
    form->addRow(tr("&Mot de passe"), passwordEdit_);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    userEdit_->setFocus();
}

void COrvaneDlgLogin::accept() {
    userName_ = userEdit_->text();
    password_ = passwordEdit_->text();
    QDialog::accept();
}
