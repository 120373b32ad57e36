#include "widgets/dialogpicture.h"

#include "widgets/bitmaps.h"

#include <QLabel>
#include <QPixmap>

namespace {

// The place kept for a picture that is not available.
constexpr int kWidth = 400;
constexpr int kHeight = 240;

} // namespace

QLabel* CreateDialogPicture(int bitmapId, QWidget* parent) {
    auto* label = new QLabel(parent);
    const QPixmap picture = LoadBitmap(bitmapId);
    if (picture.isNull()) {
        label->setFixedSize(kWidth, kHeight);
    } else {
        label->setPixmap(picture);
        label->setFixedSize(picture.size());
    }
    return label;
}
