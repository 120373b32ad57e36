/*
 * Builds a fixed-size label for a dialog picture: the picture at its own size, or an empty 400 x
 * 240 place when none loads.
 */
#include "editors/dialogpicture.h"

#include <QLabel>
#include <QPixmap>

namespace {

// The place kept for a picture that is not available.
constexpr int kWidth = 400;
constexpr int kHeight = 240;

QPixmap LoadPicture(int bitmapId) {
    Q_UNUSED(bitmapId);
    return {};
}

} // namespace

QLabel* CreateDialogPicture(int bitmapId, QWidget* parent) {
    auto* label = new QLabel(parent);
    const QPixmap picture = LoadPicture(bitmapId);
    if (picture.isNull()) {
        // The empty place keeps the dialog's layout the same size as with a picture.
        label->setFixedSize(kWidth, kHeight);
    } else {
        label->setPixmap(picture);
        label->setFixedSize(picture.size());
    }
    return label;
}
