#include "platform/mappens.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

QPen SolidPen(std::uint32_t colorRef, int width) {
    // Wide pens end and join round, as the simulator's tools drew them.
    return QPen(FromColorRef(colorRef), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

QColor FromColorRef(std::uint32_t colorRef) {
    return QColor(static_cast<int>(colorRef & 0xFFu), static_cast<int>((colorRef >> 8) & 0xFFu),
                  static_cast<int>((colorRef >> 16) & 0xFFu));
}

MapPens::MapPens()
    : labelFont(FitLabelFont(QStringLiteral("Arial"))), labelColour(FromColorRef(0xFFFFFF)),
      whitePen(SolidPen(0xFFFFFF, 2)), friendlyAreaPen(SolidPen(0xFF7F7F, 1)),
      enemyAreaPen(SolidPen(0x7F7FFF, 1)), friendlyRoutePen(SolidPen(0xFF3F3F, 2)),
      enemyRoutePen(SolidPen(0x3F3FFF, 2)), yellowPen(SolidPen(0x00FFFF, 1)),
      blackPen(SolidPen(0x000000, 1)) {}

// The largest pixel size whose line fits the height, then narrowed to the average width.
QFont MapPens::FitLabelFont(const QString& family) {
    QFont font(family);
    // The thin weight the tools asked for had no face of its own and showed as regular; a real
    // thin face, where one is installed, would be hard to read over the map.
    font.setWeight(QFont::Normal);
    // Crisp pixels, as the map's labels have always looked: small text stays sharp over the
    // picture, and a glyph without soft edges is copied whole rather than blended.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(LabelFontHeight);
    for (int size = LabelFontHeight; size > 1; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).height() <= LabelFontHeight + 0.5) {
            break;
        }
    }
    const double average = QFontMetricsF(font).averageCharWidth();
    if (average > 0.0) {
        const int stretch = static_cast<int>(std::lround(100.0 * LabelFontAverageWidth / average));
        font.setStretch(std::clamp(stretch, 50, 200));
    }
    return font;
}
