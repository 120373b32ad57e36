#pragma once
// What the map writes along a mission's route: each leg's length in the current distance unit
// and the clock time at each waypoint. The texts are computed whatever the view's display
// toggles say; the view draws the ones it shows. Texts are Windows-1252 like the model's.
//
// Legs (one per waypoint):
// - A leg runs from the previous waypoint, or from the mission's position for the first one
//   and for the one after a TAKEOFF waypoint (the take-off happens where the flight starts).
// - Its length is the flat distance sqrt(dX^2 + dY^2), in single precision.
// - Landing waypoints (LAND_LINEUP, LAND_TOUCHDOWN) get neither text; TAKEOFF gets no time.
// - A leg's seconds are trunc(length / speed), the speed being the previous waypoint's, or
//   the mission's for the first leg. A speed that gives no usable duration (0, text that is
//   no number, an absurd quotient) leaves the leg without a time and adds nothing to the
//   running total; landing legs add to it without showing it.
// - The clock is the mission's start time (whole seconds) plus the running total, written as
//   hours and minutes, "%dh%.2d".
#include "map/mapgeometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CMission;
class MeasureUnits;
struct Point3;

struct RouteLeg {
    float length = 0.0f;  // metres
    std::string distance; // "%.3f " + the distance unit's name, or empty
    std::string time;     // "1h02", or empty
    bool drawIcon = true; // TAKEOFF waypoints are drawn without their icon
};

// One entry per waypoint, in order.
std::vector<RouteLeg> RouteLabels(const CMission& mission, const MeasureUnits& units);

// The route's points in view pixels: the mission's position, then each waypoint's.
std::vector<ViewPoint> RoutePoints(const CMission& mission, const MapGeometry& g);
// Where a leg's distance goes: its start plus half its extent (halves toward zero).
ViewPoint DistanceLabelAnchor(ViewPoint from, ViewPoint to);
// Where a waypoint's time goes: 2 pixels right of and below its centre.
ViewPoint TimeLabelAnchor(ViewPoint waypoint);

// The pieces, for callers that need one of them alone.
float LegLength(const Point3& from, const Point3& to);
// trunc(length / speed) seconds, or none when that is no usable duration.
std::optional<long long> LegSeconds(float length, double speed);
// "%dh%.2d" of the whole minutes in `seconds` (C division: toward zero).
std::string ClockLabel(long long seconds);
// "%.3f", whatever the process locale (the GUI runs with a French one).
std::string FormatFixed3(double value);
// "%.3f " of the length in the current distance unit, then the unit's name.
std::string DistanceLabel(float metres, const MeasureUnits& units);

bool IsTakeoffCommand(std::string_view command);
bool IsLandingCommand(std::string_view command);
