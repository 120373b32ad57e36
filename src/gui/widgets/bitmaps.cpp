/*
 * Loads numbered pictures from the compiled-in resources and cuts fixed-width cells out of
 * horizontal strips. Every load first makes sure the resources are registered. LoadBitmapCell
 * turns white transparent only on cells that lack an alpha channel, and ToolbarIcon builds a
 * normal and a hot state from the same cell index of two strips.
 */
#include "widgets/bitmaps.h"

// The resources live in this static library; a static library's resources are registered only
// when something asks for them.
static void RegisterBitmapResources() {
    // The function-local static runs the registration once, on the first load, however many loads
    // follow.
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
}

QImage LoadBitmapImage(int id) {
    RegisterBitmapResources();
    return QImage(QStringLiteral(":/bitmaps/%1.png").arg(id));
}

QPixmap LoadBitmap(int id) {
    return QPixmap::fromImage(LoadBitmapImage(id));
}

QImage WhiteToTransparent(const QImage& image) {
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            // Only the colour bits are compared, so a white pixel counts whatever its alpha.
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu) {
                line[x] = 0;
            }
        }
    }
    return keyed;
}

QPixmap LoadBitmapCell(int id, int index, int cellWidth) {
    const QImage strip = LoadBitmapImage(id);
    // Example: a 48-pixel strip of 24-pixel cells accepts index 0 and 1, while index 2 would need
    // 72 pixels and gives a null pixmap.
    if (strip.isNull() || cellWidth <= 0 || index < 0 || (index + 1) * cellWidth > strip.width()) {
        return {};
    }
    const QImage cell = strip.copy(index * cellWidth, 0, cellWidth, strip.height());
    return QPixmap::fromImage(cell.hasAlphaChannel() ? cell : WhiteToTransparent(cell));
}

QIcon ToolbarIcon(int normalId, int hotId, int index) {
    QIcon icon;
    const QPixmap normal = LoadBitmapCell(normalId, index, ToolbarButtonSize);
    // Without a normal cell the icon stays empty, even when the hot strip has that cell.
    if (normal.isNull()) {
        return icon;
    }
    icon.addPixmap(normal, QIcon::Normal);
    const QPixmap hot = LoadBitmapCell(hotId, index, ToolbarButtonSize);
    if (!hot.isNull()) {
        icon.addPixmap(hot, QIcon::Active);
    }
    return icon;
}
