/*
 * Paints the map toolbar's icons in the 24 x 24 button box. The five zoom buttons share
 * PaintMagnifier and add a glyph inside its lens, centred on (9.5, 9.5). The mission buttons
 * shrink a mission silhouette from the map symbols into the upper left with PaintSmallMission and
 * add PaintBadge in the lower right. The display buttons (units, distances, durations, airbase
 * names) are drawn from scratch. Each icon sets its own pen and brush.
 */
#include "mapsymbols.h"
#include "palette.h"
#include "shapes.h"
#include "toolbaricons.h"

#include <QLinearGradient>
#include <cmath>

namespace {
// A magnifying glass whose lens is centred on (9.5, 9.5), radius 7.
void PaintMagnifier(QPainter& painter) {
    // The handle is drawn twice, ink then a narrower brown on top, so it gets a dark outline. The
    // lens, drawn after, covers the handle's inner end.
    painter.setPen(QPen(Palette::Ink(), 4.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(15.0, 15.0), QPointF(21.0, 21.0));
    painter.setPen(QPen(QColor(150, 100, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(15.4, 15.4), QPointF(20.8, 20.8));
    // The gradient's centre sits up and left of the lens centre, giving the glass a highlight
    // there.
    QRadialGradient glass(QPointF(7.5, 7.5), 9.0);
    glass.setColorAt(0.0, Qt::white);
    glass.setColorAt(1.0, QColor(170, 205, 240));
    painter.setPen(QPen(Palette::Ink(), 1.0));
    painter.setBrush(glass);
    painter.drawEllipse(QPointF(9.5, 9.5), 7.0, 7.0);
    painter.setPen(QPen(Palette::Steel(), 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(9.5, 9.5), 6.0, 6.0);
}

QPen GlyphPen() {
    // Flat caps end the glyph lines exactly at their endpoints, so a line from 6 to 13 fills a
    // 7-pixel span inside the lens.
    return QPen(Palette::Friendly().dark, 2.0, Qt::SolidLine, Qt::FlatCap);
}

// A filled triangle pointing up or down with a bar beyond its tip: "to the limit".
void PaintLimitGlyph(QPainter& painter, bool up) {
    // Pointing up: the base is at y 12, the tip at 6, and the bar at 4 above the tip. Pointing
    // down, all three are mirrored: base at 7, tip at 13, bar at 14.
    const double tip = up ? 6.0 : 13.0;
    const double base = up ? 12.0 : 7.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Friendly().dark);
    painter.drawPath(Polygon({6.0, base, 13.0, base, 9.5, tip}));
    const double bar = up ? 4.0 : 14.0;
    painter.drawRect(QRectF(6.0, bar, 7.0, 1.5));
}

// A mission silhouette reduced into the top-left of the button, leaving room for a badge.
template <typename Paint>
void PaintSmallMission(QPainter& painter, Paint paint, double scale = 0.78) {
    painter.save();
    // The translation comes before the scale, so the half-pixel offset is in button pixels. At
    // 0.78, the 24-pixel design shrinks to about 18.7 pixels, from 0.5 to about 19.2.
    painter.translate(0.5, 0.5);
    painter.scale(scale, scale);
    // paint gets the same painter, already scaled. save and restore undo the transform before the
    // badge is drawn.
    paint(painter);
    painter.restore();
}
} // namespace

void PaintZoomMaxIcon(QPainter& painter) {
    PaintMagnifier(painter);
    PaintLimitGlyph(painter, true);
}

void PaintZoomInIcon(QPainter& painter) {
    PaintMagnifier(painter);
    painter.setPen(GlyphPen());
    painter.drawLine(QPointF(6.0, 9.5), QPointF(13.0, 9.5));
    painter.drawLine(QPointF(9.5, 6.0), QPointF(9.5, 13.0));
}

void PaintZoomOneIcon(QPainter& painter) {
    PaintMagnifier(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Friendly().dark);
    for (double x : {5.5, 12.0}) {
        // Each "1" is a stem with a small flag at its upper left. The two squares between them
        // make the colon of "1:1".
        painter.drawRect(QRectF(x, 6.0, 1.6, 7.0));
        painter.drawRect(QRectF(x - 1.2, 6.0, 1.4, 1.4));
    }
    painter.drawRect(QRectF(9.0, 7.2, 1.4, 1.4));
    painter.drawRect(QRectF(9.0, 10.6, 1.4, 1.4));
}

void PaintZoomOutIcon(QPainter& painter) {
    PaintMagnifier(painter);
    painter.setPen(GlyphPen());
    painter.drawLine(QPointF(6.0, 9.5), QPointF(13.0, 9.5));
}

void PaintZoomMinIcon(QPainter& painter) {
    PaintMagnifier(painter);
    PaintLimitGlyph(painter, false);
}

void PaintNewAirIcon(QPainter& painter) {
    PaintSmallMission(painter, [](QPainter& p) { PaintAircraft(p, Palette::Friendly()); });
    PaintBadge(painter, true);
}

void PaintNewGroundIcon(QPainter& painter) {
    PaintSmallMission(painter, [](QPainter& p) {
        // The shift is in the scaled coordinates, so it lifts the tank by about 2.3 button pixels.
        p.translate(0.0, -3.0);
        PaintTank(p, Palette::Friendly());
    });
    PaintBadge(painter, true);
}

void PaintNewNavalIcon(QPainter& painter) {
    PaintSmallMission(painter, [](QPainter& p) { PaintShip(p, Palette::Friendly()); });
    PaintBadge(painter, true);
}

void PaintDeleteMissionIcon(QPainter& painter) {
    // The remove badge goes on an aircraft in the selected colours.
    PaintSmallMission(painter, [](QPainter& p) { PaintAircraft(p, Palette::Selected()); });
    PaintBadge(painter, false);
}

void PaintAddWaypointsIcon(QPainter& painter) {
    const QPointF points[] = {{2.5, 18.0}, {7.0, 6.0}, {13.0, 12.0}, {19.0, 4.0}};
    // The route is drawn twice, ink at 3.2 and the friendly colour at 1.6 on top, so about 0.8
    // pixel of ink borders each side.
    painter.setPen(QPen(Palette::Ink(), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points, 4);
    painter.setPen(QPen(Palette::Friendly().fill, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points, 4);
    // The waypoint dots are drawn after the line, so they cover its joints.
    for (const QPointF& point : points) {
        painter.setPen(QPen(Palette::Ink(), 1.0));
        painter.setBrush(Qt::white);
        painter.drawEllipse(point, 2.3, 2.3);
    }
    PaintBadge(painter, true);
}

void PaintUnitsIcon(QPainter& painter) {
    QPainterPath eye;
    eye.moveTo(1.5, 12.0);
    // Two quadratic curves between the corners (1.5, 12) and (22.5, 12), with control points above
    // and below, make the almond shape of the eye.
    eye.quadTo(12.0, 1.0, 22.5, 12.0);
    eye.quadTo(12.0, 23.0, 1.5, 12.0);
    painter.setPen(OutlinePen());
    painter.setBrush(Qt::white);
    painter.drawPath(eye);
    QRadialGradient iris(QPointF(11.0, 11.0), 5.5);
    iris.setColorAt(0.0, QColor(110, 170, 255));
    iris.setColorAt(1.0, Palette::Friendly().fill);
    painter.setBrush(iris);
    painter.drawEllipse(QPointF(12.0, 12.0), 5.0, 5.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Ink());
    painter.drawEllipse(QPointF(12.0, 12.0), 2.2, 2.2);
    painter.setBrush(Qt::white);
    // A small highlight up and left of the pupil.
    painter.drawEllipse(QPointF(10.4, 10.4), 1.1, 1.1);
}

void PaintDistancesIcon(QPainter& painter) {
    painter.setPen(OutlinePen());
    painter.setBrush(QLinearGradient(0, 13, 0, 21));
    painter.setBrush(QColor(255, 214, 80));
    painter.drawRect(QRectF(1.5, 13.5, 21.0, 7.0));
    painter.setPen(QPen(Palette::Ink(), 1.0));
    for (int i = 0; i <= 8; ++i) {
        // Nine ticks, 2.125 apart, from x 3.5 to 20.5. Even ones reach 4 pixels down, odd ones 2.
        const double x = 3.5 + i * 2.125;
        painter.drawLine(QPointF(x, 13.5), QPointF(x, i % 2 == 0 ? 17.5 : 15.5));
    }
    painter.setPen(QPen(Palette::Friendly().dark, 1.4, Qt::SolidLine, Qt::FlatCap));
    // A dimension line above the ruler: end bars at x 2 and 22, a shaft between them, and an
    // arrowhead toward each bar.
    painter.drawLine(QPointF(2.0, 3.5), QPointF(2.0, 10.5));
    painter.drawLine(QPointF(22.0, 3.5), QPointF(22.0, 10.5));
    painter.drawLine(QPointF(4.0, 7.0), QPointF(20.0, 7.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Friendly().dark);
    painter.drawPath(Polygon({3.0, 7.0, 7.0, 4.2, 7.0, 9.8}));
    painter.drawPath(Polygon({21.0, 7.0, 17.0, 4.2, 17.0, 9.8}));
}

void PaintDurationsIcon(QPainter& painter) {
    painter.setPen(OutlinePen());
    painter.setBrush(Palette::Steel());
    painter.drawRect(QRectF(10.0, 0.5, 4.0, 3.0));
    // The stopwatch's side button: a small square turned at the upper right.
    painter.drawPath(Polygon({17.2, 3.6, 19.4, 1.6, 21.4, 3.8, 19.2, 5.8}));
    QRadialGradient face(QPointF(10.0, 11.0), 11.0);
    face.setColorAt(0.0, Qt::white);
    face.setColorAt(1.0, QColor(210, 218, 230));
    painter.setPen(QPen(Palette::Ink(), 1.6));
    painter.setBrush(face);
    painter.drawEllipse(QPointF(12.0, 13.0), 9.5, 9.5);
    painter.setPen(QPen(Palette::Steel(), 1.0));
    // Twelve ticks, 30 degrees apart, from radius 7 to 8.2 around the face centre (12, 13).
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6.0;
        painter.drawLine(QPointF(12.0 + 7.0 * std::cos(a), 13.0 + 7.0 * std::sin(a)),
                         QPointF(12.0 + 8.2 * std::cos(a), 13.0 + 8.2 * std::sin(a)));
    }
    painter.setPen(QPen(Palette::Ink(), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(12.0, 13.0), QPointF(12.0, 7.0));
    painter.setPen(QPen(Palette::Enemy().fill, 1.4, Qt::SolidLine, Qt::RoundCap));
    // The red second hand points down and to the right. The ink hand points straight up.
    painter.drawLine(QPointF(12.0, 13.0), QPointF(16.5, 15.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Ink());
    painter.drawEllipse(QPointF(12.0, 13.0), 1.3, 1.3);
}

void PaintAirbaseNamesIcon(QPainter& painter) {
    // A runway with its name tag.
    painter.save();
    // Turns the runway 45 degrees around (9.5, 11.5), so it runs from lower left to upper right.
    painter.translate(9.5, 11.5);
    painter.rotate(-45.0);
    painter.setPen(OutlinePen());
    painter.setBrush(QColor(96, 102, 112));
    painter.drawRect(QRectF(-10.0, -3.0, 20.0, 6.0));
    QPen dash(Qt::white, 1.0);
    dash.setDashPattern({2.0, 1.5});
    painter.setPen(dash);
    painter.drawLine(QPointF(-6.5, 0.0), QPointF(6.5, 0.0));
    painter.setPen(QPen(Qt::white, 1.0));
    // Threshold bars across each end of the runway, beyond the dashed centre line.
    for (double x : {-8.5, 8.5}) {
        painter.drawLine(QPointF(x, -1.8), QPointF(x, 1.8));
    }
    // Restoring ends the rotation, so the name tag is drawn upright.
    painter.restore();
    painter.setPen(OutlinePen());
    painter.setBrush(QColor(255, 250, 210));
    painter.drawRoundedRect(QRectF(10.5, 12.5, 12.0, 9.0), 1.5, 1.5);
    painter.setPen(QPen(Palette::Ink(), 1.2, Qt::SolidLine, Qt::FlatCap));
    // Two lines of different lengths stand for the name on the tag.
    painter.drawLine(QPointF(12.8, 15.5), QPointF(20.2, 15.5));
    painter.drawLine(QPointF(12.8, 18.5), QPointF(18.2, 18.5));
}
