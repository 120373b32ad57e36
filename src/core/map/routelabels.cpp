/*
 * Builds the texts that go along a mission's route and the view-pixel points they hang from.
 * RouteLabels walks the waypoints once. For each leg it picks the start point, measures the
 * length, writes the distance text and, for every leg except those ending at TAKEOFF, feeds the
 * length and speed to a RouteClock. The RouteClock adds up the seconds from the mission's start
 * time. The smaller pieces are public so that callers can use them alone.
 */
#include "map/routelabels.h"

#include "install/measureunits.h"
#include "mission/mission.h"
#include "mission/waypoint.h"
#include "text/bytes.h"
#include "text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// A leg longer than this many seconds (some 30,000 years) is no duration anyone flies; the
// bound also keeps the running total far from overflowing.
constexpr double kLongestLeg = 1e12;
// A clamp to this bound keeps the running total, and the start time added to it, far inside the
// range of long long.
constexpr long long kLongestRoute = 1'000'000'000'000'000LL;

// The running total in seconds along one route.
class RouteClock {
public:
    explicit RouteClock(const CMission& mission) : start_(text::AtoI(mission.StartTime)) {}

    // Adds the leg; its clock text when the leg had a usable duration.
    std::optional<std::string> Add(float length, const std::string& speed) {
        // The speed is text. LegSeconds refuses a speed that parses to 0, so a bad leg leaves the
        // total as it was.
        const auto seconds = LegSeconds(length, text::AtoF(speed));
        if (!seconds)
            return std::nullopt;
        // The total includes legs whose time is hidden, which is why landing legs still move the
        // clock.
        total_ = std::clamp(total_ + *seconds, -kLongestRoute, kLongestRoute);
        return ClockLabel(start_ + total_);
    }

private:
    long long start_;
    long long total_ = 0;
};

} // namespace

bool IsTakeoffCommand(std::string_view command) {
    return text::EqualsNoCase(command, "TAKEOFF");
}

bool IsLandingCommand(std::string_view command) {
    return text::EqualsNoCase(command, "LAND_LINEUP") ||
           text::EqualsNoCase(command, "LAND_TOUCHDOWN");
}

float LegLength(const Point3& from, const Point3& to) {
    const float dx = static_cast<float>(to.x - from.x);
    const float dy = static_cast<float>(to.y - from.y);
    return std::sqrt(dx * dx + dy * dy);
}

std::optional<long long> LegSeconds(float length, double speed) {
    if (speed == 0.0)
        return std::nullopt;
    // Example: a length of 1500 and a speed of 200 give 7.5, truncated to 7 seconds. A negative
    // quotient truncates toward zero.
    const double seconds = std::trunc(static_cast<double>(length) / speed);
    // A tiny nonzero speed can make the quotient infinite or huge. Both cases count as no
    // duration.
    if (!std::isfinite(seconds) || std::fabs(seconds) > kLongestLeg)
        return std::nullopt;
    return static_cast<long long>(seconds);
}

std::string ClockLabel(long long seconds) {
    // Example: 3725 seconds gives 62 whole minutes, which is written "1h02".
    const long long minutes = seconds / 60;
    return text::FormatInt(minutes / 60) + 'h' + text::FormatPadded(minutes % 60, 2);
}

std::string FormatFixed3(double value) {
    // The widest fixed-format double has 309 integer digits, plus a sign, a point and 3 decimals,
    // so 400 bytes hold it. std::to_chars ignores the locale.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 3);
    return res.ec == std::errc() ? std::string(buf, res.ptr) : std::string();
}

std::string DistanceLabel(float metres, const MeasureUnits& units) {
    const float shown = units.MetresToDisplay(MeasureKind::Distance, metres);
    return FormatFixed3(shown) + ' ' + units.GetUnitName(MeasureKind::Distance);
}

std::vector<RouteLeg> RouteLabels(const CMission& mission, const MeasureUnits& units) {
    std::vector<RouteLeg> legs;
    legs.reserve(mission.Waypoints.size());
    RouteClock clock(mission);
    const CWaypoint* previous = nullptr;
    for (const auto& wp : mission.Waypoints) {
        // After a TAKEOFF waypoint, the next leg restarts from the mission's position.
        const bool fromPrevious = previous && !IsTakeoffCommand(previous->Command);
        RouteLeg leg;
        leg.length = LegLength(fromPrevious ? previous->Position : mission.Position, wp->Position);
        const bool takeoff = IsTakeoffCommand(wp->Command);
        const bool landing = IsLandingCommand(wp->Command);
        leg.drawIcon = !takeoff;
        if (!landing)
            leg.distance = DistanceLabel(leg.length, units);
        if (!takeoff) {
            // The speed still comes from the previous waypoint, even when that waypoint is a
            // TAKEOFF whose position the leg does not start from.
            const auto clockText =
                clock.Add(leg.length, previous ? previous->Speed : mission.Speed);
            if (clockText && !landing)
                leg.time = *clockText;
        }
        legs.push_back(std::move(leg));
        previous = wp.get();
    }
    return legs;
}

std::vector<ViewPoint> RoutePoints(const CMission& mission, const MapGeometry& g) {
    std::vector<ViewPoint> points;
    // One extra slot is reserved for the mission's own position, which comes before the waypoints.
    points.reserve(mission.Waypoints.size() + 1);
    points.push_back(TheaterToViewPixel(g, mission.Position.x, mission.Position.y));
    for (const auto& wp : mission.Waypoints)
        points.push_back(TheaterToViewPixel(g, wp->Position.x, wp->Position.y));
    return points;
}

ViewPoint DistanceLabelAnchor(ViewPoint from, ViewPoint to) {
    // In 64 bits: two far-apart points must not overflow the difference.
    const auto half = [](int a, int b) {
        // Example: from 10 to 3, (3 - 10) / 2 is -3 because the division is toward zero, so the
        // anchor is at 7.
        return static_cast<int>(a + (static_cast<long long>(b) - a) / 2);
    };
    return {half(from.x, to.x), half(from.y, to.y)};
}

ViewPoint TimeLabelAnchor(ViewPoint waypoint) {
    return {waypoint.x + 2, waypoint.y + 2};
}
