/*
 * Builds the list of 24 x 24 map symbols: the mission silhouettes in the friendly, enemy and
 * selected palettes, waypoints for both sides, and six targets. Each entry goes through Symbol,
 * which makes a fresh canvas, runs one painting callback on it and pairs the result with its
 * bitmap id. FillCased and the three Paint functions are exported so the toolbar and large
 * pictures can draw the same silhouettes under any transform. They restore the painter state they
 * save.
 */
#include "mapsymbols.h"

#include "canvas.h"
#include "ids/bitmapids.h"
#include "palette.h"
#include "shapes.h"
#include "targetsymbols.h"
#include "waypointsymbols.h"

#include <functional>

// The casing is stroked first and the fill is then painted over it with no pen, so the fill hides
// the inner half of the stroke. With width 2.0, one unit of casing shows outside the path.
// Swapping the two draws would let the casing cut into the shape instead.
void FillCased(QPainter& painter, const QPainterPath& path, const QColor& fill,
               const QColor& casing, double width) {
    painter.save();
    painter.setPen(QPen(casing, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

void PaintAircraft(QPainter& painter, const SideColours& side) {
    FillCased(painter, AircraftPath(), side.fill, side.dark, 2.0);
    // Canopy: a light streak on the nose.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(side.light);
    painter.drawEllipse(QRectF(11.2, 4.0, 1.6, 4.2));
    painter.restore();
}

void PaintTank(QPainter& painter, const SideColours& side) {
    // The turret is drawn first so the hull, painted over it, covers the turret's lower casing and
    // the two read as one body; the ship below uses the same order.
    FillCased(painter, TankTurretPath(), side.fill, side.dark, 2.0);
    FillCased(painter, TankPath(), side.fill, side.dark, 2.0);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setPen(QPen(side.dark, 0.9));
    painter.setBrush(side.light);
    // Four road wheels sit at y = 17.75, the middle of the tracks, which run from y = 14 to 21.5
    // in TankPath.
    for (double x : {5.6, 9.8, 14.2, 18.4}) {
        painter.drawEllipse(QPointF(x, 17.75), 1.6, 1.6);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(side.light);
    // A light line inside the hull, just below its top edge at y = 11.
    painter.drawRect(QRectF(5.5, 12.2, 14.5, 0.9));
    painter.restore();
}

void PaintShip(QPainter& painter, const SideColours& side) {
    FillCased(painter, ShipSuperstructurePath(), side.fill, side.dark, 2.0);
    FillCased(painter, ShipHullPath(), side.fill, side.dark, 2.0);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(side.light);
    painter.drawRect(QRectF(8.8, 7.8, 3.6, 1.0));
    painter.drawRect(QRectF(4.0, 14.6, 17.0, 1.0));
    painter.restore();
}

namespace {
using Painting = std::function<void(QPainter&)>;

Bitmap Symbol(int id, const Painting& paint) {
    // Each symbol gets its own canvas and painter, so no pen, brush or transform carries over from
    // one symbol to the next.
    QImage canvas = NewCanvas(24, 24);
    QPainter painter;
    BeginPainter(painter, canvas);
    paint(painter);
    // The painter is ended before the canvas is converted, so all drawing is finished on the image
    // first.
    painter.end();
    return {id, ToWhiteKey(canvas)};
}

void AddMissions(BitmapList& out) {
    using namespace BitmapId;
    const auto friendly = Palette::Friendly();
    const auto enemy = Palette::Enemy();
    const auto selected = Palette::Selected();
    // The lambdas capture the palette locals by reference; that holds because Symbol runs the
    // callback before it returns.
    out.push_back(Symbol(AircraftFriendly, [&](QPainter& p) { PaintAircraft(p, friendly); }));
    out.push_back(Symbol(AircraftEnemy, [&](QPainter& p) { PaintAircraft(p, enemy); }));
    out.push_back(Symbol(AircraftSelected, [&](QPainter& p) { PaintAircraft(p, selected); }));
    out.push_back(Symbol(GroundFriendly, [&](QPainter& p) { PaintTank(p, friendly); }));
    out.push_back(Symbol(GroundEnemy, [&](QPainter& p) { PaintTank(p, enemy); }));
    out.push_back(Symbol(GroundSelected, [&](QPainter& p) { PaintTank(p, selected); }));
    out.push_back(Symbol(ShipFriendly, [&](QPainter& p) { PaintShip(p, friendly); }));
    out.push_back(Symbol(ShipEnemy, [&](QPainter& p) { PaintShip(p, enemy); }));
    out.push_back(Symbol(ShipSelected, [&](QPainter& p) { PaintShip(p, selected); }));
}

void AddWaypoints(BitmapList& out) {
    using namespace BitmapId;
    const auto friendly = Palette::Friendly();
    const auto enemy = Palette::Enemy();
    out.push_back(Symbol(Waypoint, [](QPainter& p) { PaintPlainWaypoint(p); }));
    out.push_back(
        Symbol(WaypointInitialFriendly, [&](QPainter& p) { PaintInitialPoint(p, friendly); }));
    out.push_back(Symbol(WaypointInitialEnemy, [&](QPainter& p) { PaintInitialPoint(p, enemy); }));
    out.push_back(
        Symbol(WaypointObjectiveFriendly, [&](QPainter& p) { PaintObjectivePoint(p, friendly); }));
    out.push_back(
        Symbol(WaypointObjectiveEnemy, [&](QPainter& p) { PaintObjectivePoint(p, enemy); }));
    out.push_back(
        Symbol(WaypointMarshalFriendly, [&](QPainter& p) { PaintMarshalPoint(p, friendly); }));
    out.push_back(Symbol(WaypointMarshalEnemy, [&](QPainter& p) { PaintMarshalPoint(p, enemy); }));
}

void AddTargets(BitmapList& out) {
    using namespace BitmapId;
    // One row per target bitmap: its id, the side that picks the frame, and the glyph family.
    const struct {
        int id;
        bool friendly;
        TargetFamily family;
    } targets[] = {
        {TargetFriendly, true, TargetFamily::General},
        {TargetEnemy, false, TargetFamily::General},
        {TargetRadarFriendly, true, TargetFamily::Radar},
        {TargetRadarEnemy, false, TargetFamily::Radar},
        {TargetSamFriendly, true, TargetFamily::Sam},
        {TargetSamEnemy, false, TargetFamily::Sam},
    };
    for (const auto& t : targets) {
        // Capturing t by reference is sound for the same reason: the callback runs within this
        // iteration.
        out.push_back(Symbol(t.id, [&](QPainter& p) { PaintTarget(p, t.friendly, t.family); }));
    }
}
} // namespace

BitmapList DrawMapSymbols() {
    BitmapList out;
    AddMissions(out);
    AddWaypoints(out);
    AddTargets(out);
    return out;
}
