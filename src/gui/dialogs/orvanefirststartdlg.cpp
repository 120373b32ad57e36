/*
 * Builds the first-start language choice as a combo box: each entry shows a CLanguageFiles display
 * name and carries the language file's name as item data. Languages and SelectedLanguage read that
 * data back, and reject is turned into accept, so the dialog always ends accepted with the current
 * selection intact.
 */
#include "dialogs/orvanefirststartdlg.h"

#include "app/languagefiles.h"
#include "ids/bitmapids.h"
#include "widgets/dialogpicture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

COrvaneFirstStartDlg::COrvaneFirstStartDlg(const QString& currentLanguage,
                                           const QStringList& folders, QWidget* parent)
    : QDialog(parent), picture_(CreateDialogPicture(BitmapId::Welcome, this)),
      list_(new QComboBox(this)) {
    setWindowTitle(tr("Bienvenue dans le Cartaval"));
    const QStringList choices = CLanguageFiles::Choices(folders);
    // The list shows language names; the options keep the file's name.
    for (const QString& choice : choices)
        list_->addItem(CLanguageFiles::DisplayName(choice), choice);
    // IndexOf looks currentLanguage up in choices, which lists the entries in the same order as
    // they were added.
    list_->setCurrentIndex(CLanguageFiles::IndexOf(choices, currentLanguage));

    auto* caption = new QLabel(tr("&Langue de l'interface :"), this);
    caption->setBuddy(list_);
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(list_, 1);

    auto* buttons = new QDialogButtonBox(this);
    // The only button; as the default button it also answers the Enter key.
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture_, 0, Qt::AlignHCenter);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // The window keeps the size its layout asks for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    list_->setFocus();
}

QStringList COrvaneFirstStartDlg::Languages() const {
    QStringList names;
    for (int i = 0; i < list_->count(); ++i)
        names << list_->itemData(i).toString();
    return names;
}

QString COrvaneFirstStartDlg::SelectedLanguage() const {
    return list_->currentData().toString();
}

void COrvaneFirstStartDlg::reject() {
    accept();
}
