/*
 * Builds the installation dialog: an editable path field with a browse button, a warning label
 * under it, and a section that shows the registry's suggested folder with a button that copies it
 * into the field. Every change to the field's text runs CheckFolder. CheckFolder shows the warning
 * only for a non-empty folder that has no TERRAIN folder. The constructor also runs it once, so
 * the starting text is checked too. The configuration is changed only in accept: it stores the
 * field's path, which rereads the catalogs under a wait cursor, then saves the options and closes.
 */
#include "dialogs/orvanedlginstallation.h"

#include "app/saveoptions.h"
#include "config/axw1config.h"
#include "dialogs/dlggetpath.h"
#include "install/installfs.h"
#include "install/installpathsuggestion.h"
#include "widgets/modelpath.h"
#include "widgets/readonlyfield.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Turns word wrap on, so long captions break over several lines at the width the layout gives
// them.
QLabel* WrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The two buttons stay null until CreateGroup makes them inside the group box. The tab order is
// set only after that call. CreateRegistrySection reads suggestionLine_'s text, so the suggestion
// must be filled in before CreateGroup runs.
COrvaneDlgInstallation::COrvaneDlgInstallation(CAXW1Config& config, QWidget* parent)
    : QDialog(parent), config_(config), pathEdit_(new QLineEdit(this)), browseButton_(nullptr),
      suggestionLine_(new QLineEdit(this)), useSuggestionButton_(nullptr) {
    setWindowTitle(tr("Installations de AXW1"));
    pathEdit_->setText(PathFromModel(config_.GetInstallPath()));
    MakeReadOnlyField(*suggestionLine_);
    // This must be filled before CreateGroup, because the registry section hides itself when this
    // text is empty.
    suggestionLine_->setText(PathFromModel(InstallPathSuggestion::Read()));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &COrvaneDlgInstallation::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateGroup());
    layout->addWidget(buttons);
    // The connection is made after the group exists, because CheckFolder uses notAnInstallation_,
    // which CreateGroup creates. The direct call below checks the starting text, since setText ran
    // before the connection.
    connect(pathEdit_, &QLineEdit::textChanged, this, &COrvaneDlgInstallation::CheckFolder);
    CheckFolder();
    // The width is fixed at 560 pixels; the height comes from the layout's preferred size.
    resize(560, sizeHint().height());

    // The buttons are made after the edit field and live inside the group box, so the tab order is
    // set explicitly: field, Parcourir, suggestion button, OK.
    setTabOrder(pathEdit_, browseButton_);
    setTabOrder(browseButton_, useSuggestionButton_);
    setTabOrder(useSuggestionButton_, ok);
    pathEdit_->setFocus();
}

QWidget* COrvaneDlgInstallation::CreateGroup() {
    auto* group = new QGroupBox(tr("Choisir l'installation de AXW1 pour le Cartaval"), this);
    browseButton_ = new QPushButton(tr("&Parcourir"), group);
    useSuggestionButton_ =
        new QPushButton(tr("&Définir comme installation à utiliser avec le Cartaval"), group);
    connect(browseButton_, &QPushButton::clicked, this, &COrvaneDlgInstallation::Browse);
    connect(useSuggestionButton_, &QPushButton::clicked, this,
            &COrvaneDlgInstallation::UseSuggestion);

    auto* grid = new QGridLayout(group);
    grid->addWidget(WrappedLabel(tr("Le répertoire d'installation de AXW1 choisi pour le "
                                    "Cartaval est spécifié ci dessous. Vous pouvez toutefois "
                                    "choisir manuellement une autre installation en appuyant "
                                    "sur le bouton Parcourir."),
                                 group),
                    0, 0, 1, 2);
    grid->addWidget(pathEdit_, 1, 0);
    grid->addWidget(browseButton_, 1, 1);
    notAnInstallation_ = WrappedLabel(tr("Ce répertoire ne contient pas de dossier TERRAIN : ce "
                                         "n'est sans doute pas une installation de AXW1."),
                                      group);
    grid->addWidget(notAnInstallation_, 2, 0, 1, 2);
    // Row 3 holds the registry section, which is hidden as a whole when there is no suggestion.
    grid->addWidget(CreateRegistrySection(group), 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    return group;
}

// What the registry suggests; on a machine without a suggestion there is nothing to offer.
QWidget* COrvaneDlgInstallation::CreateRegistrySection(QWidget* parent) {
    auto* section = new QWidget(parent);
    auto* layout = new QVBoxLayout(section);
    // Twelve pixels of top margin separate the suggestion from the warning row above it.
    layout->setContentsMargins(0, 12, 0, 0);
    layout->addWidget(WrappedLabel(tr("AXW1 est installé dans le répertoire suivant : "), section));
    layout->addWidget(suggestionLine_);
    layout->addWidget(WrappedLabel(tr("Pour utiliser cette installation de AXW1 pour "
                                      "l'élaboration de vos missions, veuillez appuyer sur le "
                                      "bouton suivant :"),
                                   section));
    layout->addWidget(useSuggestionButton_, 0, Qt::AlignLeft);
    section->setVisible(!suggestionLine_->text().isEmpty());
    return section;
}

// An empty field means no installation, which the user may want; any other folder should hold
// the theaters' TERRAIN folder (any letter case, as the readers find it).
void COrvaneDlgInstallation::CheckFolder() {
    const QString path = pathEdit_->text();
    // An empty path short-circuits before any file-system lookup. Otherwise the warning shows
    // whenever FindFolder returns no value for TERRAIN.
    const bool looksWrong =
        !path.isEmpty() && !InstallFs(PathToModel(path)).FindFolder("TERRAIN").has_value();
    notAnInstallation_->setVisible(looksWrong);
}

QString COrvaneDlgInstallation::PathText() const {
    return pathEdit_->text();
}

void COrvaneDlgInstallation::Browse() {
    CDlgGetPath browser(this);
    // Browsing starts from whatever the field holds. A cancelled browse leaves the field
    // untouched.
    browser.SetStartFolder(pathEdit_->text());
    if (browser.exec() == QDialog::Accepted)
        pathEdit_->setText(browser.GetPath());
}

void COrvaneDlgInstallation::UseSuggestion() {
    // setText emits textChanged, so the warning is checked again for the suggested folder.
    pathEdit_->setText(suggestionLine_->text());
}

void COrvaneDlgInstallation::accept() {
    // The catalogs of the new installation are read at once.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The text is stored as typed, even when the warning is visible or the field is empty.
    config_.SetInstallPath(PathToModel(pathEdit_->text()));
    QGuiApplication::restoreOverrideCursor();
    // The options are saved after the path is set. A failed write is only reported, and the dialog
    // still closes as Accepted.
    SaveOptionsReporting(config_, this);
    QDialog::accept();
}
