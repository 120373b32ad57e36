/*
 * Builds the about box: the splash picture, the product name in bold at one and a half times the
 * label's font size, the file version, and one centred OK button that accepts the dialog. The
 * layout's fixed-size constraint makes the dialog exactly as large as its contents, so it cannot
 * be resized.
 */
#include "editors/orvanedlgabout.h"

#include "catalog/axw1config.h"
#include "editors/dialogpicture.h"
#include "ids/bitmapids.h"
#include "platform/qtext.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

COrvaneDlgAbout::COrvaneDlgAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("A propos du Cartaval"));
    const CAXW1Config& config = GetConfig();

    auto* name = new QLabel(FromModel(config.GetVersionInfo("ProductName")), this);
    QFont nameFont = name->font();
    nameFont.setBold(true);
    // The point size is scaled from the label's own font, so the name stays in proportion to it.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    name->setFont(nameFont);
    auto* version =
        new QLabel(tr("Version %1").arg(FromModel(config.GetVersionInfo("FileVersion"))), this);
    // Both texts can be selected with the mouse, so the name and version can be copied.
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
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ok->setFocus();
}
