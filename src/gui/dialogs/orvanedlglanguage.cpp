/*
 * Fills a combo box with the language choices found in the given folders. Each item shows a
 * display name and carries the file name as its data. The current language picks the starting
 * index through IndexOf. Languages and SelectedLanguage both read the item data, never the shown
 * text, so callers get file names.
 */
#include "dialogs/orvanedlglanguage.h"

#include "app/languagefiles.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

COrvaneDlgLanguage::COrvaneDlgLanguage(const QString& currentLanguage, const QStringList& folders,
                                       QWidget* parent)
    : QDialog(parent), list_(new QComboBox) {
    setWindowTitle(tr("Choix de la langue"));
    const QStringList choices = CLanguageFiles::Choices(folders);
    // The list shows language names; the options keep the file's name.
    for (const QString& choice : choices)
        list_->addItem(CLanguageFiles::DisplayName(choice), choice);
    list_->setCurrentIndex(CLanguageFiles::IndexOf(choices, currentLanguage));
    list_->setMinimumWidth(240);

    auto* group = new QGroupBox(tr("&Langues gérées"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(list_);
    list_->setAccessibleName(tr("Langues gérées"));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // With a fixed-size constraint, the dialog takes its layout's preferred size and cannot be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    list_->setFocus();
}

QStringList COrvaneDlgLanguage::Languages() const {
    QStringList names;
    // Walks every item in list order, so the result follows the order Choices returned.
    for (int i = 0; i < list_->count(); ++i)
        names << list_->itemData(i).toString();
    return names;
}

QString COrvaneDlgLanguage::SelectedLanguage() const {
    return list_->currentData().toString();
}
