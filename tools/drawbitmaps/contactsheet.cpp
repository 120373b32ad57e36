/*
 * Builds review images of generated bitmaps. A picture counts as small when it is at most 96 by
 * 64; small pictures are drawn as cells in a four-column grid, and larger ones follow at 1:1
 * below. ZoomSheet enlarges the small pictures, StripSheet the low wide ones, and MapPreview
 * places chosen ids on a terrain ground with route lines. Keyed turns pure white into transparency
 * for images without alpha, so the coloured grounds show through as on the map.
 */
#include "contactsheet.h"

#include <QPainter>

namespace {
constexpr int kCellWidth = 330;
constexpr int kCellHeight = 150;
constexpr int kColumns = 4;
// The zoom is the integer part of 112 over the longest side, at least 1; for example, a 16 by 16
// picture gets zoom 7 (112 px) and a 40 by 20 one gets zoom 2 (80 px).
constexpr int kEnlarged = 112; // the enlarged copy's longest side, about

// Both limits must hold; a 100 by 16 strip is not small.
bool IsSmall(const QImage& image) {
    return image.width() <= 96 && image.height() <= 64;
}

// White made transparent, as the map draws colour-keyed symbols.
QImage Keyed(const QImage& image) {
    // Images that already have alpha are returned as they are, their transparency already in
    // place.
    if (image.hasAlphaChannel()) {
        return image;
    }
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            // Masking off alpha matches any pixel whose RGB is 255,255,255, and 0 makes it fully
            // transparent.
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
    // The id label takes the first 40 px of the cell and the pictures start after it.
    int x = origin.x() + 40;
    const int top = origin.y() + 4;
    const QColor grounds[] = {Qt::white, QColor(116, 140, 84), QColor(48, 84, 132)};
    // Three copies side by side: the original on white, and the keyed version on green and on
    // blue. Each ground extends 3 px around its copy, and the copies sit 10 px apart, leaving 4 px
    // between grounds.
    for (const QColor& ground : grounds) {
        painter.fillRect(QRect(x - 3, top - 3, image.width() + 6, image.height() + 6), ground);
        painter.drawImage(x, top, ground == Qt::white ? image : keyed);
        x += image.width() + 10;
    }
    const int zoom = std::max(1, kEnlarged / std::max(image.width(), image.height()));
    // The enlarged keyed copy goes below the three copies, 10 px under them, on the green ground.
    const QRect big(origin.x() + 40, top + image.height() + 10, image.width() * zoom,
                    image.height() * zoom);
    painter.fillRect(big, QColor(116, 140, 84));
    painter.drawImage(big, keyed);
}
} // namespace

QImage ContactSheet(const BitmapList& bitmaps) {
    int smallCount = 0;
    int largeHeight = 0;
    // The width starts at the grid's 1320 px and grows to fit any large picture plus a 16 px
    // margin.
    int width = kCellWidth * kColumns;
    for (const Bitmap& b : bitmaps) {
        if (IsSmall(b.image)) {
            ++smallCount;
        } else {
            // Each large picture takes its height plus 28 px for its label and spacing, the same
            // step the drawing loop below uses.
            largeHeight += b.image.height() + 28;
            width = std::max(width, b.image.width() + 16);
        }
    }
    // Rows are rounded up; for example, 9 small pictures need 3 rows.
    const int rows = (smallCount + kColumns - 1) / kColumns;
    QImage sheet(width, rows * kCellHeight + largeHeight + 8, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter painter(&sheet);
    int index = 0;
    for (const Bitmap& b : bitmaps) {
        if (IsSmall(b.image)) {
            // Index counts small pictures only, so the grid stays packed when large ones are
            // interleaved; for example, the sixth small picture (index 5) lands at column 1, row
            // 1, origin (330, 150).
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
            // Every cell shares the size of the largest small picture's longest side times zoom
            // plus 12; for example, 16 px at zoom 8 gives 140.
            cell = std::max(cell, std::max(b.image.width(), b.image.height()) * zoom + 12);
        }
    }
    // The sheet holds a fixed grid of six columns by five rows.
    QImage sheet(cell * kPerRow, cell * 5, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter painter(&sheet);
    int index = 0;
    for (const Bitmap& b : bitmaps) {
        // Only the first 30 small pictures fit; later ones are skipped.
        if (!IsSmall(b.image) || index >= kPerRow * 5) {
            continue;
        }
        const QRect target(index % kPerRow * cell + 6, index / kPerRow * cell + 6,
                           b.image.width() * zoom, b.image.height() * zoom);
        // Grounds alternate with the index parity, so neighbours show a picture over two different
        // colours.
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
        // Strips are pictures that are not small and at most 32 px tall. Each adds h × (zoom + 1)
        // + 40 to the height: its 1:1 copy plus 8, and the zoomed copy plus 32. For example, 16 px
        // at zoom 4 adds 120.
        if (!IsSmall(b.image) && b.image.height() <= 32) {
            strips.push_back(&b);
            width = std::max(width, b.image.width() * zoom + 16);
            height += b.image.height() * (zoom + 1) + 40;
        }
    }
    // The sheet is at least 64 px wide, even with no strips.
    QImage sheet(std::max(width, 64), height, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter painter(&sheet);
    int top = 8;
    for (const Bitmap* b : strips) {
        painter.drawText(QPoint(8, top + 12), QString::number(b->id));
        // The 1:1 copy sits beside the id label at x 48; the enlarged copy goes below it at x 8.
        painter.drawImage(48, top, Keyed(b->image));
        top += b->image.height() + 8;
        painter.drawImage(QRect(8, top, b->image.width() * zoom, b->image.height() * zoom),
                          Keyed(b->image));
        top += b->image.height() * zoom + 32;
    }
    return sheet;
}

namespace {
// Returns the first bitmap with that id, or nullptr, so callers skip ids they cannot find.
const Bitmap* Find(const BitmapList& bitmaps, int id) {
    for (const Bitmap& b : bitmaps) {
        if (b.id == id) {
            return &b;
        }
    }
    return nullptr;
}

// Icons first, the route over them, as the map view draws a mission.
void DrawMission(QPainter& painter, const BitmapList& bitmaps,
                 const std::vector<std::pair<QPoint, int>>& stops, const QColor& routeColour) {
    QPolygon route;
    // Every stop joins the route even when its id has no bitmap; each icon is centred on its
    // point.
    for (const auto& [at, id] : stops) {
        route << at;
        if (const Bitmap* b = Find(bitmaps, id)) {
            const QImage keyed = Keyed(b->image);
            painter.drawImage(at - QPoint(keyed.width() / 2, keyed.height() / 2), keyed);
        }
    }
    painter.setPen(QPen(routeColour, 2));
    painter.drawPolyline(route);
}
} // namespace

QImage MapPreview(const BitmapList& bitmaps, const QImage& ground, int zoom) {
    // Painting goes to this converted image, so `ground` itself stays unchanged.
    QImage map = ground.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&map);
    DrawMission(painter, bitmaps,
                {{{40, 60}, 141},
                 {{100, 40}, 156},
                 {{160, 70}, 151},
                 {{220, 50}, 223},
                 {{280, 90}, 224},
                 {{320, 150}, 156}},
                QColor(63, 63, 255));
    DrawMission(painter, bitmaps,
                {{{330, 30}, 140},
                 {{260, 150}, 226},
                 {{200, 190}, 225},
                 {{120, 170}, 222},
                 {{60, 200}, 156}},
                QColor(255, 63, 63));
    DrawMission(painter, bitmaps, {{{100, 120}, 142}, {{150, 130}, 156}}, QColor(63, 63, 255));
    DrawMission(painter, bitmaps, {{{200, 120}, 145}}, QColor(255, 63, 63));
    DrawMission(painter, bitmaps, {{{40, 130}, 201}}, QColor(63, 63, 255));
    DrawMission(painter, bitmaps, {{{300, 200}, 202}}, QColor(255, 63, 63));
    // A fully transparent route colour leaves only the icons visible.
    DrawMission(painter, bitmaps, {{{240, 220}, 150}, {{280, 230}, 159}, {{330, 230}, 204}},
                QColor(0, 0, 0, 0));
    int x = 20;
    // A row along y 225 at 1:1, each with a 12 by 12 scaled copy below it; x advances 32 px only
    // for ids that are found.
    for (int id : {163, 162, 149, 148, 209, 210}) {
        if (const Bitmap* b = Find(bitmaps, id)) {
            const QImage keyed = Keyed(b->image);
            painter.drawImage(QPoint(x, 225), keyed);
            painter.drawImage(QRect(x + 4, 252, 12, 12), keyed);
            x += 32;
        }
    }
    painter.end();
    // QImage::scaled defaults to fast transformation, so each pixel becomes a zoom by zoom block.
    return map.scaled(map.size() * zoom);
}
