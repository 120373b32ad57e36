#pragma once
// What the map's editing tools make and where their drag feedback goes, as plain functions:
// the missions and waypoints a click creates, the waypoint "Insérer" puts before another, the
// icons of a selected mission, the region a waypoint drag repaints. The view turns them into
// document operations and pixels.
#include "map/mapgeometry.h"

#include <memory>

class CMission;
class CWaypoint;

// The map's edit modes, numbered as the toolbar's commands have always set them.
enum class MapEditMode { Select = 0, AddAir = 1, AddGround = 2, AddWaypoints = 3, AddNaval = 4 };

// A new mission for a click of `mode` (AddAir, AddGround or AddNaval) at `at`: a 24 x 24 icon,
// altitude 2500 m; ground and naval missions are not static, naval ones carry the naval flag.
// The icon is the mission's normal one (the view shows the selected one while it is selected).
// Null for the other modes.
std::unique_ptr<CMission> NewMissionAt(MapEditMode mode, TheaterPoint at);

// The waypoint a click in AddWaypoints mode appends to `mission` at `at`, numbered after its
// last: WAYPOINT, not an objective, size 500; an air mission's at 2500 m and 250 m/s, a ground
// or naval mission's on the ground at 10 m/s.
std::unique_ptr<CWaypoint> AppendedWaypoint(const CMission& mission, TheaterPoint at);

// The waypoint "Insérer" puts before the one at `slot`: WAYPOINT, not an objective, the size
// and speed of the one at `slot`, halfway (altitude too) between it and the point before it,
// which is the mission's position for the first waypoint. Null when `slot` is out of range.
std::unique_ptr<CWaypoint> InsertedWaypoint(const CMission& mission, int slot);

// The icon of a mission while it is selected on the map.
int SelectedIconId(const CMission& mission);

// The legs a waypoint drag redraws: from the point before the waypoint (the mission's position
// when the waypoint is the first or follows a TAKEOFF waypoint) to the waypoint, and on to the
// next waypoint when there is one. Points in view pixels, the dragged one at `dragged`.
struct DragLegs {
    ViewPoint previous;
    ViewPoint dragged;
    ViewPoint next;
    bool hasNext = false;
};
DragLegs WaypointDragLegs(const CMission& mission, int slot, const MapGeometry& g,
                          ViewPoint dragged);

// The region to restore and redraw for a drag: the box spanning `points`, enlarged by `margin`
// on every side and limited to the client area; {left, top, right, bottom} with right and
// bottom outside. Empty for no points.
ViewRect DamagedRect(const MapGeometry& g, std::initializer_list<ViewPoint> points, int margin);
