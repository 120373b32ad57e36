#include "contactsheet.h"

#include <QPainter>

namespace {
constexpr int kCellWidth = 330;
constexpr int kCellHeight = 150;
constexpr int kColumns = 4;
constexpr int kEnlarged = 112; // the enlarged copy's longest side, about

bool IsSmall(const QImage& image) {
    return image.width() <= 96 && image.height() <= 64;
}

// White made transparent, as the map draws colour-keyed symbols.
QImage Keyed(const QImage& image) {
    if (image.hasAlphaChannel()) {
        return image;
    }
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu) {
                line[x] = 0;
            }
        }
    }
    return keyed;
}

void DrawCell(QPainter& painter, const Bitmap& bitmap, QPoint origin) {
    const QImage& image = bitmap.image;
    const QImage keyed = Keyed(image);
    painter.setPen(Qt::black);
    painter.drawText(origin + QPoint(4, 14), QString::number(bitmap.id));
    int x = origin.x() + 40;
    const int top = origin.y() + 4;
    const QColor grounds[] = {Qt::white, QColor(116, 140, 84), QColor(48, 84, 132)};
    for (const QColor& ground : grounds) {
        painter.fillRect(QRect(x - 3, top - 3, image.width() + 6, image.height() + 6), ground);
        painter.drawImage(x, top, ground == Qt::white ? image : keyed);
        x += image.width() + 10;
    }
    const int zoom = std::max(1, kEnlarged / std::max(image.width(), image.height()));
    const QRect big(origin.x() + 40, top + image.height() + 10, image.width() * zoom,
                    image.height() * zoom);
    painter.fillRect(big, QColor(116, 140, 84));
    painter.drawImage(big, keyed);
}
} // namespace

QImage ContactSheet(const BitmapList& bitmaps) {
    int smallCount = 0;
    int largeHeight = 0;
    int width = kCellWidth * kColumns;
    for (const Bitmap& b : bitmaps) {
        if (IsSmall(b.image)) {
            ++smallCount;
        } else {
            largeHeight += b.image.height() + 28;
            width = std::max(width, b.image.width() + 16);
        }
    }
    const int rows = (smallCount + kColumns - 1) / kColumns;
    QImage sheet(width, rows * kCellHeight + largeHeight + 8, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter painter(&sheet);
    int index = 0;
    for (const Bitmap& b : bitmaps) {
        if (IsSmall(b.image)) {
            DrawCell(painter, b,
                     QPoint(index % kColumns * kCellWidth, index / kColumns * kCellHeight));
            ++index;
        }
    }
    int top = rows * kCellHeight + 8;
    for (const Bitmap& b : bitmaps) {
        if (!IsSmall(b.image)) {
            painter.drawText(QPoint(8, top + 14), QString::number(b.id));
            painter.drawImage(8, top + 20, b.image);
            top += b.image.height() + 28;
        }
    }
    return sheet;
}

QImage ZoomSheet(const BitmapList& bitmaps, int zoom) {
    constexpr int kPerRow = 6;
    int cell = 0;
    for (const Bitmap& b : bitmaps) {
        if (IsSmall(b.image)) {
            cell = std::max(cell, std::max(b.image.width(), b.image.height()) * zoom + 12);
        }
    }
    QImage sheet(cell * kPerRow, cell * 5, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter painter(&sheet);
    int index = 0;
    for (const Bitmap& b : bitmaps) {
        if (!IsSmall(b.image) || index >= kPerRow * 5) {
            continue;
        }
        const QRect target(index % kPerRow * cell + 6, index / kPerRow * cell + 6,
                           b.image.width() * zoom, b.image.height() * zoom);
        painter.fillRect(target, index % 2 ? QColor(116, 140, 84) : QColor(150, 140, 110));
        painter.drawImage(target, Keyed(b.image));
        ++index;
    }
    return sheet;
}

QImage StripSheet(const BitmapList& bitmaps, int zoom) {
    std::vector<const Bitmap*> strips;
    int width = 0;
    int height = 8;
    for (const Bitmap& b : bitmaps) {
        if (!IsSmall(b.image) && b.image.height() <= 32) {
            strips.push_back(&b);
            width = std::max(width, b.image.width() * zoom + 16);
            height += b.image.height() * (zoom + 1) + 40;
        }
    }
    QImage sheet(std::max(width, 64), height, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter painter(&sheet);
    int top = 8;
    for (const Bitmap* b : strips) {
        painter.drawText(QPoint(8, top + 12), QString::number(b->id));
        painter.drawImage(48, top, Keyed(b->image));
        top += b->image.height() + 8;
        painter.drawImage(QRect(8, top, b->image.width() * zoom, b->image.height() * zoom),
                          Keyed(b->image));
        top += b->image.height() * zoom + 32;
    }
    return sheet;
}
