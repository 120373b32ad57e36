/*
 * Creates transparent drawing images, sets up antialiased painters with a design-unit scale, and
 * flattens drawings onto a white colour key pixel by pixel.
 */
#include "canvas.h"

QImage NewCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void BeginPainter(QPainter& painter, QImage& image, double unit) {
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.scale(unit, unit);
}

namespace {
QRgb KeyedPixel(QRgb premultiplied) {
    const int alpha = qAlpha(premultiplied);
    // Alpha below 128 becomes the key white; for example, alpha 127 is keyed out, while 128 keeps
    // its colour.
    if (alpha < 128) {
        return qRgb(255, 255, 255);
    }
    // Unpremultiplying restores the full colour before alpha is dropped; otherwise a pixel at
    // alpha 128 would come out about half as bright.
    const QRgb plain = qUnpremultiply(premultiplied);
    if (qRed(plain) == 255 && qGreen(plain) == 255 && qBlue(plain) == 255) {
        // 254 stays visibly white but no longer matches the 255 key.
        return qRgb(254, 254, 254);
    }
    return qRgb(qRed(plain), qGreen(plain), qBlue(plain));
}
} // namespace

QImage ToWhiteKey(const QImage& drawing) {
    const QImage source = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage keyed(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            out[x] = KeyedPixel(in[x]);
        }
    }
    return keyed;
}
