/*
 * Builds the objects that the map's editing clicks create, plus the view geometry of a waypoint
 * drag. NewMissionAt, AppendedWaypoint and InsertedWaypoint return new objects in a unique_ptr,
 * for the caller to add to the model. SelectedIconId picks the selected-state bitmap.
 * WaypointDragLegs turns the dragged waypoint's neighbours into view pixels through
 * TheaterToViewPixel. DamagedRect bounds such points into the client-area rectangle to repaint.
 */
#include "map/mapedit.h"

#include "ids/bitmapids.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/waypoint.h"
#include "text/bytes.h"
#include "text/numbers.h"

#include <algorithm>
#include <climits>

namespace {

constexpr double kNewMissionAltitude = 2500.0;

} // namespace

std::unique_ptr<CMission> NewMissionAt(MapEditMode mode, TheaterPoint at) {
    std::unique_ptr<CMission> mission;
    if (mode == MapEditMode::AddAir) {
        auto air = std::make_unique<CAircraftMission>();
        air->UpdateIcon();
        mission = std::move(air);
    } else if (mode == MapEditMode::AddGround || mode == MapEditMode::AddNaval) {
        auto ground = std::make_unique<CGroundMission>();
        ground->StaticMission = "FALSE";
        ground->NavalObject = mode == MapEditMode::AddNaval ? 1 : 0;
        ground->UpdateIcon();
        mission = std::move(ground);
    } else {
        return nullptr;
    }
    mission->IconWidth = 24;
    mission->IconHeight = 24;
    mission->Position = {at.x, at.y, kNewMissionAltitude};
    return mission;
}

std::unique_ptr<CWaypoint> AppendedWaypoint(const CMission& mission, TheaterPoint at) {
    const bool air = dynamic_cast<const CAircraftMission*>(&mission) != nullptr;
    // Numbers are 1-based, so a mission with 3 waypoints gets waypoint 4. The air test is a
    // dynamic_cast, so any mission that is not an aircraft mission, ground or naval alike, takes
    // the ground altitude and speed.
    auto w = std::make_unique<CWaypoint>(static_cast<int>(mission.Waypoints.size()) + 1);
    w->Position = {at.x, at.y, air ? kNewMissionAltitude : 0.0};
    w->Command = "WAYPOINT";
    w->Objective = "FALSE";
    w->Size = "500";
    w->Speed = air ? "250" : "10";
    w->UpdateIcon(mission.Alignment);
    return w;
}

std::unique_ptr<CWaypoint> InsertedWaypoint(const CMission& mission, int slot) {
    if (slot < 0 || slot >= static_cast<int>(mission.Waypoints.size()))
        return nullptr;
    const CWaypoint& before = *mission.Waypoints[slot];
    // Slot 0 has no waypoint before it, so the leg starts at the mission's own position. For
    // example, a mission at (0, 0, 2500) and a first waypoint at (1000, 2000, 2500) give (500,
    // 1000, 2500).
    const Point3& from = slot == 0 ? mission.Position : mission.Waypoints[slot - 1]->Position;
    // The new waypoint is numbered slot + 1, the number of the waypoint it goes before.
    auto w = std::make_unique<CWaypoint>(slot + 1);
    w->Position = {(from.x + before.Position.x) / 2.0, (from.y + before.Position.y) / 2.0,
                   (from.z + before.Position.z) / 2.0};
    w->Command = "WAYPOINT";
    w->Objective = "FALSE";
    w->Size = before.Size;
    w->Speed = before.Speed;
    w->UpdateIcon(mission.Alignment);
    return w;
}

int SelectedIconId(const CMission& mission) {
    if (const auto* ground = dynamic_cast<const CGroundMission*>(&mission))
        return ground->NavalObject ? BitmapId::ShipSelected : BitmapId::GroundSelected;
    return BitmapId::AircraftSelected;
}

DragLegs WaypointDragLegs(const CMission& mission, int slot, const MapGeometry& g,
                          ViewPoint dragged) {
    DragLegs legs;
    legs.dragged = dragged;
    const auto& waypoints = mission.Waypoints;
    // Out-of-range slots also fall back to the mission's position. This keeps waypoints[slot - 1]
    // from being read when slot is 0 or negative. The TAKEOFF comparison ignores case.
    const bool fromMission = slot <= 0 || slot > static_cast<int>(waypoints.size()) ||
                             text::EqualsNoCase(waypoints[slot - 1]->Command, "TAKEOFF");
    const Point3& previous = fromMission ? mission.Position : waypoints[slot - 1]->Position;
    legs.previous = TheaterToViewPixel(g, previous.x, previous.y);
    // The last waypoint (slot = size - 1) has no next leg, and hasNext stays false.
    if (slot >= 0 && slot + 1 < static_cast<int>(waypoints.size())) {
        const Point3& next = waypoints[slot + 1]->Position;
        legs.next = TheaterToViewPixel(g, next.x, next.y);
        legs.hasNext = true;
    }
    return legs;
}

ViewRect DamagedRect(const MapGeometry& g, std::initializer_list<ViewPoint> points, int margin) {
    // The rectangle starts inverted so that the first point sets every edge. With no points, left
    // stays above right, which the test below reports as an empty rectangle.
    ViewRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const ViewPoint& p : points) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    }
    if (r.left > r.right)
        return {};
    // Points come from TruncatePixel, so the margin cannot overflow.
    r.left = std::clamp(r.left - margin, 0, g.clientWidth);
    r.top = std::clamp(r.top - margin, 0, g.clientHeight);
    // The +1 makes right and bottom exclusive. For example, points (10, 20) and (30, 5) with
    // margin 4 give {6, 1, 35, 25} before clamping to the client size.
    r.right = std::clamp(r.right + margin + 1, 0, g.clientWidth);
    r.bottom = std::clamp(r.bottom + margin + 1, 0, g.clientHeight);
    return r;
}
