/*
 * Builds a fixed-size about dialog with the splash picture, the product name in a larger bold
 * font, a version line and a centred OK button. Both texts come from UiString and can be selected
 * with the mouse.
 */
#include "dialogs/orvanedlgabout.h"

#include "ids/bitmapids.h"
#include "ids/stringids.h"
#include "platform/uistrings.h"
#include "widgets/dialogpicture.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

COrvaneDlgAbout::COrvaneDlgAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("A propos du Cartaval"));
    // The product name and version in the interface's language (the files written keep the
    // built-in texts).
    auto* name = new QLabel(UiString(StringId::ProductName), this);
    QFont nameFont = name->font();
    nameFont.setBold(true);
    // Half again the label's own size, so 9 pt becomes 13.5 pt.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    name->setFont(nameFont);
    auto* version = new QLabel(tr("Version %1").arg(UiString(StringId::ProductVersion)), this);
    for (QLabel* label : {name, version}) {
        label->setAlignment(Qt::AlignHCenter);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    buttons->setCenterButtons(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateDialogPicture(BitmapId::Splash, this), 0, Qt::AlignHCenter);
    layout->addWidget(name);
    layout->addWidget(version);
    layout->addWidget(buttons);
    // With SetFixedSize the dialog takes the layout's size hint and cannot be resized, so it
    // always fits the picture.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // OK takes the focus, so Enter or Space closes the box at once.
    ok->setFocus();
}
