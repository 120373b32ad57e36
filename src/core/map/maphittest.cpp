/*
 * Decides which mission or waypoint icon a window point falls on, using the same centre the map
 * draws the icon at. Each candidate's position goes through TheaterToViewPixel. The probe records
 * the point's offset from that centre and the icon's half sizes, and one of two box tests decides
 * the hit. The offset is handed back as the hit's grab offset.
 */
#include "map/maphittest.h"

#include "mission/mission.h"
#include "mission/missionmodel.h"
#include "mission/waypoint.h"

namespace {

// Where the icon's centre is and how far the point lies from it.
struct IconProbe {
    ViewPoint offset;
    // Half sizes truncate, so a 25-pixel-wide icon has halfWidth 12.
    int halfWidth;
    int halfHeight;
};

IconProbe Probe(const MapGeometry& g, const CGraphicObject& icon, const Point3& at, int px,
                int py) {
    const ViewPoint c = TheaterToViewPixel(g, at.x, at.y);
    return {{px - c.x, py - c.y}, icon.IconWidth / 2, icon.IconHeight / 2};
}

// Covers 2 * half pixels per axis: for width 24, offsets -12 to 11.
bool InsideHalfOpen(const IconProbe& p) {
    return -p.halfWidth <= p.offset.x && p.offset.x < p.halfWidth && -p.halfHeight <= p.offset.y &&
           p.offset.y < p.halfHeight;
}

// Covers one pixel more per axis than InsideHalfOpen: for width 24, offsets -12 to 12.
bool InsideClosed(const IconProbe& p) {
    return -p.halfWidth <= p.offset.x && p.offset.x <= p.halfWidth && -p.halfHeight <= p.offset.y &&
           p.offset.y <= p.halfHeight;
}

} // namespace

std::optional<MissionHit> HitTestMission(const MissionModel& model, const MapGeometry& g, int px,
                                         int py) {
    for (const auto& mission : model.Missions) {
        if (mission->Visible != 1)
            continue;
        const IconProbe probe = Probe(g, *mission, mission->Position, px, py);
        if (InsideHalfOpen(probe))
            return MissionHit{mission.get(), probe.offset};
    }
    return std::nullopt;
}

std::optional<WaypointHit> HitTestWaypoint(const MissionModel& model, const MapGeometry& g, int px,
                                           int py) {
    for (const auto& mission : model.Missions) {
        // The waypoints of a hidden mission are skipped along with it.
        if (mission->Visible != 1)
            continue;
        const auto& waypoints = mission->Waypoints;
        for (size_t slot = 0; slot < waypoints.size(); ++slot) {
            const CWaypoint& wp = *waypoints[slot];
            const IconProbe probe = Probe(g, wp, wp.Position, px, py);
            if (InsideClosed(probe))
                return WaypointHit{mission.get(), &wp, static_cast<int>(slot), probe.offset};
        }
    }
    return std::nullopt;
}
