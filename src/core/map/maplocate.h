#pragma once
// Bringing a point of the theater to the middle of the window at a given zoom: what the
// mission tree's "locate" asks of the map for a target area, a target, a mission or a
// waypoint. The functions only compute the new geometry; the view applies it and redraws.
#include "map/mapgeometry.h"

class CMission;
class CTarget;
class CTargetArea;
class CWaypoint;

namespace MapLocate {
inline constexpr double kAreaScale = 16.0;
inline constexpr double kObjectScale = 128.0; // targets, missions, waypoints
} // namespace MapLocate

// Sets the scale and the matching scroll sizes, then scrolls so that the picture point
// (mapX, mapY) - picture pixels at scale 1, mapY counted up from the bottom row - sits at the
// window's centre (client halves rounded toward zero), as far as the scroll range allows.
void CenterMapOn(MapGeometry& g, float mapX, float mapY, double newScale);

// The area's centre at scale 16.
void LocateArea(MapGeometry& g, const CTargetArea& area);
// Its area's centre plus its offset, at scale 128.
void LocateTarget(MapGeometry& g, const CTarget& target);
// The mission's position, truncated to whole picture pixels, at scale 128. Choosing the
// mission as the selected one is the view's business.
void LocateMission(MapGeometry& g, const CMission& mission);
// The waypoint's position at scale 128.
void LocateWaypoint(MapGeometry& g, const CWaypoint& waypoint);
