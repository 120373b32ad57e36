/*
 * Runs the update options dialog. The check box writes the start-up option into the configuration
 * at each toggle. The check button runs the service's check at once, then either reports an
 * up-to-date program or, for a newer version the user accepts, records the request and closes with
 * accept.
 */
#include "net/orvaneoptionsupdatesdlg.h"

#include "config/axw1config.h"
#include "ids/stringids.h"
#include "net/updateservice.h"
#include "prompter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

COrvaneOptionsUpdatesDlg::COrvaneOptionsUpdatesDlg(CAXW1Config& config, CUpdateService& updates,
                                                   Prompter& prompter, QWidget* parent)
    : QDialog(parent), config_(config), updates_(updates), prompter_(prompter),
      atStartUp_(new QCheckBox(
          tr("Vérifier &automatiquement l'existence d'une nouvelle version au démarrage"), this)),
      checkNow_(new QPushButton(tr("&Vérifier Maintenant"), this)) {
    setWindowTitle(tr("Recherche de mises à jour"));
    atStartUp_->setChecked(config_.GetUpdateAtStartUp());
    // Writing at each toggle rather than on close keeps the value even when the dialog is left
    // with Fermer.
    connect(atStartUp_, &QCheckBox::toggled, this,
            [this](bool on) { config_.SetUpdateAtStartUp(on); });
    connect(checkNow_, &QPushButton::clicked, this, &COrvaneOptionsUpdatesDlg::CheckNow);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(checkNow_, QDialogButtonBox::ActionRole);
    buttons->addButton(tr("&Fermer"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(atStartUp_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void COrvaneOptionsUpdatesDlg::CheckNow() {
    // The button stays disabled during the check, so a second click cannot start another check
    // while the first is still running.
    checkNow_->setEnabled(false);
    const CUpdateService::Check check = updates_.CheckForUpdate();
    checkNow_->setEnabled(true);
    // Only Available and UpToDate get an answer here: CheckForUpdate has already shown its own
    // message for Failed and NotConfigured, and a cancelled check stays quiet.
    if (check == CUpdateService::Check::Available) {
        if (prompter_.AskYesNo(StringId::NewVersionAsk, {})) {
            updateRequested_ = true;
            // The dialog closes as Accepted, and the caller then reads UpdateRequested().
            accept();
        }
    } else if (check == CUpdateService::Check::UpToDate) {
        prompter_.Message(StringId::VersionUpToDate, {});
    }
}
