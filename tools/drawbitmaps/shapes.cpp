/*
 * Builds closed outlines from flat coordinate lists and defines the silhouettes shared by the
 * symbols and pictures. Compound shapes are merged with united, so each one strokes as a single
 * outline without seams between its parts.
 */
#include "shapes.h"

#include <QPolygonF>
#include <vector>

QPainterPath Polygon(std::initializer_list<double> coordinates) {
    const std::vector<double> c(coordinates);
    QPolygonF polygon;
    // Reads (x, y) pairs; a trailing odd value is ignored.
    for (size_t i = 0; i + 1 < c.size(); i += 2) {
        polygon << QPointF(c[i], c[i + 1]);
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath MirroredPolygon(std::initializer_list<double> rightHalf) {
    const std::vector<double> c(rightHalf);
    QPolygonF polygon;
    for (size_t i = 0; i + 1 < c.size(); i += 2) {
        polygon << QPointF(c[i], c[i + 1]);
    }
    // Walks the pairs backwards, mirroring x to 24 - x, so the left side is traced bottom to top
    // and the polygon closes back at its first point. The aircraft's ten right-half points become
    // twenty.
    for (size_t i = c.size(); i >= 2; i -= 2) {
        polygon << QPointF(24.0 - c[i - 2], c[i - 1]);
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath AircraftPath() {
    return MirroredPolygon({12.0, 0.8,  13.3, 3.4,  13.6, 8.2,  22.8, 14.2, 22.8, 16.4,
                            13.6, 14.6, 13.3, 18.4, 17.6, 21.4, 17.6, 23.2, 12.0, 22.2});
}

QPainterPath TankPath() {
    QPainterPath tracks;
    // The corner radius equals half the 7.5 height, so the track ends are fully round. The hull
    // trapezoid overlaps the top of the tracks by half a unit, so united yields one shape.
    tracks.addRoundedRect(QRectF(1.5, 14.0, 21.0, 7.5), 3.75, 3.75);
    QPainterPath hull = Polygon({2.5, 14.5, 5.0, 11.0, 20.5, 11.0, 22.5, 14.5});
    return tracks.united(hull);
}

QPainterPath TankTurretPath() {
    QPainterPath turret;
    turret.addRoundedRect(QRectF(6.5, 6.5, 9.5, 5.5), 2.2, 2.2);
    QPainterPath gun;
    gun.addRect(QRectF(15.0, 7.8, 7.6, 1.9));
    return turret.united(gun);
}

QPainterPath ShipHullPath() {
    return Polygon({1.0, 13.0, 23.2, 11.6, 20.6, 18.8, 3.4, 18.8});
}

QPainterPath ShipSuperstructurePath() {
    QPainterPath deck = Polygon({5.5, 13.0, 6.5, 10.0, 16.0, 10.0, 16.5, 12.6});
    QPainterPath bridge;
    bridge.addRect(QRectF(8.0, 7.0, 5.0, 3.5));
    QPainterPath funnel = Polygon({13.8, 10.5, 14.4, 7.4, 16.6, 7.4, 16.8, 10.5});
    QPainterPath mast;
    mast.addRect(QRectF(10.0, 2.0, 1.0, 5.5));
    mast.addRect(QRectF(8.5, 4.0, 4.0, 1.0));
    QPainterPath gun;
    gun.addRect(QRectF(17.6, 10.2, 2.6, 2.0));
    gun.addRect(QRectF(19.6, 10.6, 3.0, 0.8));
    return deck.united(bridge).united(funnel).united(mast).united(gun);
}
