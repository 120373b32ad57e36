/*
 * Paints the waypoint symbols, each centred on (12, 12). Symbols are built from paths: outlines go
 * through StrokeCased here, and filled shapes through FillCased from the map symbols, each with a
 * darker casing. The plain waypoint uses only the fixed off-white and ink. The special kinds take
 * the fill and dark colours of the side passed in.
 */
#include "waypointsymbols.h"

#include "mapsymbols.h"
#include "palette.h"
#include "shapes.h"

namespace {
// A stroke of `colour` with a dark casing on both sides, so it reads on light and dark ground.
void StrokeCased(QPainter& painter, const QPainterPath& path, const QColor& colour,
                 const QColor& casing, double width) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The casing is drawn 2 pixels wider first, then the colour on top, leaving 1 pixel of casing
    // on each side. A 2.4 stroke gets a 4.4 casing.
    painter.setPen(QPen(casing, width + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // No brush, so closed paths such as the ring are outlined only.
    painter.drawPath(path);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    // Restoring hands the caller back its own pen and brush.
    painter.restore();
}
} // namespace

void PaintPlainWaypoint(QPainter& painter) {
    QPainterPath dot;
    dot.addEllipse(QPointF(12.0, 12.0), 4.6, 4.6);
    FillCased(painter, dot, Palette::OffWhite(), Palette::Ink(), 3.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Ink());
    // An ink centre on the off-white dot.
    painter.drawEllipse(QPointF(12.0, 12.0), 1.3, 1.3);
}

void PaintInitialPoint(QPainter& painter, const SideColours& side) {
    const QPainterPath triangle = Polygon({12.0, 3.0, 20.6, 18.6, 3.4, 18.6});
    FillCased(painter, triangle, side.fill, side.dark, 2.4);
    QPainterPath inner = Polygon({12.0, 9.6, 15.4, 15.8, 8.6, 15.8});
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::OffWhite());
    // An off-white inner triangle, unoutlined, inside the side-coloured one.
    painter.drawPath(inner);
}

void PaintObjectivePoint(QPainter& painter, const SideColours& side) {
    QPainterPath ring;
    ring.addEllipse(QPointF(12.0, 12.0), 6.6, 6.6);
    QPainterPath ticks;
    for (const auto& [x1, y1, x2, y2] : {std::tuple{12.0, 2.6, 12.0, 7.6},
                                         {12.0, 16.4, 12.0, 21.4},
                                         {2.6, 12.0, 7.6, 12.0},
                                         {16.4, 12.0, 21.4, 12.0}}) {
        ticks.moveTo(x1, y1);
        ticks.lineTo(x2, y2);
    }
    // Each tick starts 4.4 from the centre, inside the ring. The ring is stroked after the ticks,
    // so its casing runs over them.
    StrokeCased(painter, ticks, side.fill, side.dark, 2.0);
    StrokeCased(painter, ring, side.fill, side.dark, 2.4);
    QPainterPath centre;
    centre.addEllipse(QPointF(12.0, 12.0), 2.4, 2.4);
    FillCased(painter, centre, side.fill, side.dark, 2.0);
}

void PaintMarshalPoint(QPainter& painter, const SideColours& side) {
    // A holding pattern: a racetrack with the direction of turn.
    QPainterPath track;
    // Corner radii of half the 9-pixel height give round ends to the racetrack.
    track.addRoundedRect(QRectF(3.5, 7.5, 17.0, 9.0), 4.5, 4.5);
    StrokeCased(painter, track, side.fill, side.dark, 2.4);
    const QPainterPath arrow = Polygon({10.4, 4.4, 15.4, 7.5, 10.4, 10.6});
    // An arrowhead on the top straight, pointing right, showing the direction of the turn.
    FillCased(painter, arrow, side.fill, side.dark, 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(side.dark);
    painter.drawEllipse(QPointF(12.0, 12.0), 1.6, 1.6);
}
