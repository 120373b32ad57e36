/*
 * Turns a picture into an icon. Pixels whose colour is pure white become fully transparent, and
 * the image is scaled to the requested size when it differs. The result is stored premultiplied,
 * and each row is split into runs of visible pixels, each run marked fully opaque or partly
 * transparent. FromAlpha skips the keying for pictures that already carry alpha.
 */
#include "platform/colourkeyedicon.h"

namespace {

constexpr QRgb KeyColour = 0x00FFFFFFu;

QImage KeyWhite(const QImage& picture) {
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            // Only the RGB bits are compared, so alpha does not matter: 0x80FFFFFF is keyed out,
            // 0xFFFEFFFF is not.
            if ((line[x] & 0x00FFFFFFu) == KeyColour) {
                line[x] = 0;
            }
        }
    }
    return keyed;
}

} // namespace

ColourKeyedIcon ColourKeyedIcon::Prepare(const QImage& picture, QSize size) {
    // A null picture or an empty size gives an icon with no image and no runs.
    if (picture.isNull() || size.isEmpty()) {
        return {};
    }
    QImage keyed = KeyWhite(picture);
    if (keyed.size() != size) {
        // Premultiplied before resizing, so that transparent pixels add no colour to the edges.
        keyed = keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return FromAlpha(keyed);
}

ColourKeyedIcon ColourKeyedIcon::FromAlpha(const QImage& picture) {
    ColourKeyedIcon icon;
    if (picture.isNull()) {
        return icon;
    }
    icon.image_ = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    icon.FindRuns();
    return icon;
}

// Splits each row into runs of shown pixels, a run breaking where transparency or opacity
// changes.
void ColourKeyedIcon::FindRuns() {
    runs_.clear();
    for (int y = 0; y < image_.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        int x = 0;
        while (x < image_.width()) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0) {
                ++x;
                continue;
            }
            const bool opaque = alpha == 255;
            const int start = x;
            while (x < image_.width() && qAlpha(line[x]) != 0 &&
                   (qAlpha(line[x]) == 255) == opaque) {
                ++x;
            }
            // Alphas 0, 255, 255, 128, 0 give an opaque run of 2 from x=1 and a partly transparent
            // run of 1 from x=3.
            runs_.push_back({y, start, x - start, opaque});
        }
    }
}
