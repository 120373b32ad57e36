/*
 * Draws the two desktop icons with QPainter: an application icon (terrain patch, route and jet on
 * a rounded tile) and a mission-file icon (folded page with a small map). Sizes above 32 are one
 * 256-pixel master per icon, smoothly scaled. Sizes up to 32 use separate simpler drawings in a
 * 32-unit design box, so strokes land on whole pixels. DrawDesktopIcons draws both masters once
 * and returns one entry per name for each size in kSizes.
 */
#include "appicons.h"

#include "canvas.h"
#include "mapsymbols.h"
#include "palette.h"
#include "shapes.h"
#include "terrain.h"
#include "waypointsymbols.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace {
constexpr int kMasterSize = 256;
constexpr int kSmallDesign = 32; // design units of the small drawings
// Sizes 16, 22, 24 and 32 take the small drawings; 48 and above take the scaled masters, and 256
// equals the master width, so it passes through unscaled.
const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

SideColours Silver() {
    return {QColor(226, 231, 238), QColor(22, 28, 44), QColor(140, 200, 255)};
}

QColor Frame() {
    return QColor(12, 20, 40);
}

// The jet, `span` units from wing tip to wing tip, nose towards `heading` (degrees clockwise
// from north), with its shadow below and to the right.
void PaintJet(QPainter& painter, QPointF centre, double span, double heading, bool shadow) {
    // The aircraft shape sits in a 24-unit box, so this scale maps it to span; for example, span
    // 118 gives a scale of about 4.92.
    const double scale = span / 24.0;
    // Pass 0 draws the shadow and pass 1 the jet; without a shadow the loop starts at 1. The
    // shadow offset is applied before the rotation, so it always lies 0.05 and 0.09 of the span
    // right and down, for example about 5.9 and 10.6 units for span 118.
    for (int pass = shadow ? 0 : 1; pass < 2; ++pass) {
        painter.save();
        painter.translate(centre + (pass == 0 ? QPointF(0.05, 0.09) * span : QPointF()));
        painter.rotate(heading);
        painter.scale(scale, scale);
        // Translating last puts the box centre on the origin, so the rotation and scale act around
        // the jet's centre rather than its corner.
        painter.translate(-12.0, -12.0);
        if (pass == 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 10, 20, 100));
            painter.drawPath(AircraftPath());
        } else {
            PaintAircraft(painter, Silver());
        }
        painter.restore();
    }
}

// A waypoint symbol of the map (24 x 24 design box) centred on `at`, `size` units wide.
template <typename Paint>
void PaintSymbol(QPainter& painter, QPointF at, double size, Paint paint) {
    painter.save();
    painter.translate(at);
    // The same order as in PaintJet: scale to size, then centre the 24-unit box on `at`.
    painter.scale(size / 24.0, size / 24.0);
    painter.translate(-12.0, -12.0);
    paint(painter);
    painter.restore();
}

// A flight's route over the map: lines, then the waypoints, the objective last.
void PaintRoute(QPainter& painter, const std::vector<QPointF>& route, double symbol) {
    painter.setBrush(Qt::NoBrush);
    // The route is drawn twice, first a wide dark casing and then a narrower light line over it;
    // both widths follow the symbol size, at 0.3 and 0.14 of it.
    painter.setPen(
        QPen(QColor(10, 20, 60, 210), symbol * 0.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(route.data(), static_cast<int>(route.size()));
    painter.setPen(
        QPen(Palette::Friendly().light, symbol * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(route.data(), static_cast<int>(route.size()));
    // Every point but the last gets a plain waypoint. The last point gets the objective symbol at
    // 1.2 times the size, drawn after the others so it sits on top. The route must not be empty,
    // because back() is taken.
    for (size_t i = 0; i + 1 < route.size(); ++i)
        PaintSymbol(painter, route[i], symbol, [](QPainter& p) { PaintPlainWaypoint(p); });
    PaintSymbol(painter, route.back(), symbol * 1.2,
                [](QPainter& p) { PaintObjectivePoint(p, Palette::Friendly()); });
}

// A patch of the generated terrain filling `area`, darkened towards its edges.
void PaintMapPatch(QPainter& painter, const QRectF& area, const QPainterPath& clip, unsigned seed) {
    // The terrain image takes the area's size truncated to whole pixels and is placed at its
    // top-left corner.
    const QImage ground = RenderTerrain(area.size().toSize(),
                                        {seed, area.width() * 0.4, 0.46, QPointF(0.0012, -0.0008)});
    painter.save();
    painter.setClipPath(clip);
    painter.drawImage(area.topLeft(), ground);
    painter.setPen(QPen(QColor(255, 255, 255, 40), area.width() / 160.0));
    // Six lines each way: the step is a seventh of the width, and the loop stops before the far
    // edge. The horizontal spacing also follows the width, so on a taller area the lines end short
    // of the bottom.
    const double step = area.width() / 7.0;
    for (double d = step; d < area.width(); d += step) {
        painter.drawLine(QPointF(area.left() + d, area.top()),
                         QPointF(area.left() + d, area.bottom()));
        painter.drawLine(QPointF(area.left(), area.top() + d),
                         QPointF(area.right(), area.top() + d));
    }
    // The vignette radius is 0.75 of the width, so a square's corners (about 0.707 of the width
    // from the centre) reach about 94% of the gradient and stay just short of the full alpha 150.
    QRadialGradient vignette(area.center(), area.width() * 0.75);
    vignette.setColorAt(0.0, QColor(8, 16, 32, 0));
    vignette.setColorAt(1.0, QColor(8, 16, 32, 150));
    painter.fillRect(area, vignette);
    // Restoring drops the clip path, so the frame and route drawn afterwards are not clipped.
    painter.restore();
}

QImage DrawAppMaster() {
    QImage image = NewCanvas(kMasterSize, kMasterSize);
    QPainter painter;
    BeginPainter(painter, image);
    // The tile leaves a 14-pixel margin on every side of the 256 canvas, since 14 + 228 = 242.
    const QRectF tile(14, 14, 228, 228);
    QPainterPath rounded;
    rounded.addRoundedRect(tile, 46, 46);
    PaintMapPatch(painter, tile, rounded, 11u);
    PaintRoute(painter, {{46, 204}, {84, 156}, {138, 176}, {200, 64}}, 30.0);
    // The jet is painted after the route, so it covers the route where they cross.
    PaintJet(painter, QPointF(150, 112), 118.0, 45.0, true);
    painter.setBrush(Qt::NoBrush);
    // The frame is stroked over everything. The inner highlight sits 5 units inside with a corner
    // radius of 41 = 46 - 5, so both outlines stay concentric.
    painter.setPen(QPen(Frame(), 6.0));
    painter.drawPath(rounded);
    painter.setPen(QPen(QColor(255, 255, 255, 60), 2.0));
    painter.drawRoundedRect(tile.adjusted(5, 5, -5, -5), 41, 41);
    painter.end();
    return image;
}

// From 32 pixels down: the tile in the sea's blue and the jet alone, edges on whole pixels.
QImage DrawAppSmall(int size) {
    QImage image = NewCanvas(size, size);
    QPainter painter;
    // One design unit becomes size / 32 pixels; for example, 0.5 pixel at 16 and 0.75 at 24.
    BeginPainter(painter, image, double(size) / kSmallDesign);
    const QRectF tile(1, 1, 30, 30);
    QLinearGradient sea(tile.topLeft(), tile.bottomRight());
    sea.setColorAt(0.0, QColor(46, 110, 190));
    sea.setColorAt(1.0, QColor(16, 44, 104));
    painter.setPen(QPen(Frame(), 1.5));
    painter.setBrush(sea);
    // Insetting by half the 1.5 pen width keeps the whole stroke inside the tile.
    painter.drawRoundedRect(tile.adjusted(0.75, 0.75, -0.75, -0.75), 6, 6);
    PaintJet(painter, QPointF(16, 16), 27.0, 45.0, false);
    painter.end();
    return image;
}

// A sheet of paper with its corner folded, the mission's map on it.
QPainterPath PagePath(double left, double top, double right, double bottom, double fold) {
    // Corner points as x,y pairs, clockwise from the top-left; the top-right corner is cut
    // diagonally, fold units down and fold units across.
    return Polygon({left, top, right - fold, top, right, top + fold, right, bottom, left, bottom});
}

QImage DrawMimeMaster() {
    QImage image = NewCanvas(kMasterSize, kMasterSize);
    QPainter painter;
    BeginPainter(painter, image);
    const QPainterPath page = PagePath(40, 12, 216, 244, 52);
    FillCased(painter, page, Palette::Paper(), Palette::Ink(), 8.0);
    painter.setPen(QPen(Palette::Ink(), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(220, 222, 214));
    // The flap triangle reuses the page's fold: 216 - 52 = 164 and 12 + 52 = 64.
    painter.drawPath(Polygon({164, 12, 164, 64, 216, 64}));
    const QRectF map(64, 84, 128, 136);
    QPainterPath mapClip;
    mapClip.addRoundedRect(map, 8, 8);
    PaintMapPatch(painter, map, mapClip, 29u);
    PaintRoute(painter, {{84, 196}, {120, 168}, {168, 110}}, 22.0);
    PaintJet(painter, QPointF(140, 186), 54.0, 40.0, true);
    painter.setPen(QPen(Palette::Ink(), 3.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mapClip);
    // Two round-capped steel bars stand for lines of text above the map.
    painter.setPen(QPen(Palette::Steel(), 8.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(64, 40), QPointF(140, 40));
    painter.drawLine(QPointF(64, 62), QPointF(124, 62));
    painter.end();
    return image;
}

QImage DrawMimeSmall(int size) {
    QImage image = NewCanvas(size, size);
    QPainter painter;
    BeginPainter(painter, image, double(size) / kSmallDesign);
    FillCased(painter, PagePath(5.5, 1.5, 26.5, 30.5, 7), Palette::Paper(), Palette::Ink(), 1.5);
    painter.setPen(QPen(Palette::Ink(), 1.0));
    painter.setBrush(QColor(220, 222, 214));
    painter.drawPath(Polygon({19.5, 1.5, 19.5, 8.5, 26.5, 8.5}));
    painter.save();
    // The aircraft is scaled from its 24-unit box to 16 units, rotated 40 degrees and centred at
    // (16, 19), below the flap.
    painter.translate(16, 19);
    painter.rotate(40.0);
    painter.scale(16.0 / 24.0, 16.0 / 24.0);
    painter.translate(-12.0, -12.0);
    PaintAircraft(painter, Palette::Friendly());
    painter.restore();
    painter.end();
    return image;
}

QImage Scaled(const QImage& master, int size) {
    // Returning the master unchanged at its own size avoids resampling the 256 icon.
    return size == master.width()
               ? master
               : master.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
} // namespace

std::vector<DesktopIcon> DrawDesktopIcons() {
    const QImage appMaster = DrawAppMaster();
    const QImage mimeMaster = DrawMimeMaster();
    std::vector<DesktopIcon> icons;
    for (const int size : kSizes) {
        // The two names are pushed in the same order for each size, so the result alternates
        // between them.
        const bool small = size <= kSmallDesign;
        icons.push_back({QStringLiteral("cartaval"), size,
                         small ? DrawAppSmall(size) : Scaled(appMaster, size)});
        icons.push_back({QStringLiteral("mission"), size,
                         small ? DrawMimeSmall(size) : Scaled(mimeMaster, size)});
    }
    return icons;
}
