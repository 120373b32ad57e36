#pragma once
// Which mission or waypoint icon lies under a point of the window. Only visible missions
// (Visible == 1) count, walked in the model's order; the first hit wins. An icon's centre is
// its position in whole view pixels, where the map draws it. The answers point into the
// model and are valid until it next changes.
#include "map/mapgeometry.h"

#include <optional>

class CMission;
class CWaypoint;
class MissionModel;

struct MissionHit {
    const CMission* mission = nullptr;
    ViewPoint grabOffset; // the point less the icon's centre
};

struct WaypointHit {
    const CMission* mission = nullptr; // the waypoint's owner
    const CWaypoint* waypoint = nullptr;
    int slot = 0; // 0-based place in the owner's waypoint list
    ViewPoint grabOffset;
};

// A mission icon of w x h centred on c holds the point when c.x - w/2 <= px < c.x + w/2 and
// c.y - h/2 <= py < c.y + h/2: its right and bottom edges are outside.
std::optional<MissionHit> HitTestMission(const MissionModel& model, const MapGeometry& g, int px,
                                         int py);

// A waypoint icon holds the point with all four edges inside: c.x - w/2 <= px <= c.x + w/2,
// and the same vertically. Waypoints are tried mission by mission, each in its order.
std::optional<WaypointHit> HitTestWaypoint(const MissionModel& model, const MapGeometry& g, int px,
                                           int py);
