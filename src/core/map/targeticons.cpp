/*
 * Chooses and sizes the map's symbols. ChooseTargetIcon sends runway categories to the hand-drawn
 * runway symbol. Every other target gets a bitmap from TargetIconBitmap and a size from IconSide.
 * IconSide keeps mission and waypoint bitmaps at 24 pixels and scales the rest by the user's
 * percentage. RunwayIconFor turns the strip's four corners about the symbol's centre by the
 * heading.
 */
#include "map/targeticons.h"

#include "ids/bitmapids.h"
#include "text/bytes.h"
#include "text/numbers.h"
#include "theater/target.h"
#include "theater/targetarea.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A bitmap in this list is drawn at full size. Any other id is taken as a target's and scaled.
constexpr int kFullSizeBitmaps[] = {
    BitmapId::AircraftEnemy,
    BitmapId::AircraftFriendly,
    BitmapId::GroundFriendly,
    BitmapId::GroundEnemy,
    BitmapId::AircraftSelected,
    BitmapId::WaypointMarshalFriendly,
    BitmapId::Waypoint,
    BitmapId::GroundSelected,
    BitmapId::ShipFriendly,
    BitmapId::ShipEnemy,
    BitmapId::ShipSelected,
    BitmapId::WaypointMarshalEnemy,
    BitmapId::WaypointInitialFriendly,
    BitmapId::WaypointObjectiveFriendly,
    BitmapId::WaypointObjectiveEnemy,
    BitmapId::WaypointInitialEnemy,
};

constexpr double kPi = 3.14; // as the symbol has always been drawn

// This is the usual rotation about the centre (16, 16). Because view y grows downward, a positive
// angle turns clockwise on screen. Example: at heading 90, (0, -16) lands at about (32, 16).
ViewPointF Turned(double x, double y, double radians) {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const double centre = RunwayIcon::kSide / 2;
    return {centre + x * c - y * s, centre + x * s + y * c};
}

} // namespace

bool IsMissionOrWaypointBitmap(int bitmapId) {
    return std::find(std::begin(kFullSizeBitmaps), std::end(kFullSizeBitmaps), bitmapId) !=
           std::end(kFullSizeBitmaps);
}

// Example: 150 percent gives 150 * 24 / 100 = 36. -20 percent gives -4, which is clamped to 0. The
// product is formed in long long, so INT_MAX percent cannot overflow.
int TargetIconSide(int targetsIconSizePercent) {
    // A negative or absurd percentage from the options file must not give a negative size.
    return static_cast<int>(
        std::clamp(static_cast<long long>(targetsIconSizePercent) * kIconBitmapSide / 100, 0LL,
                   static_cast<long long>(INT_MAX)));
}

int IconSide(int bitmapId, int targetsIconSizePercent) {
    return IsMissionOrWaypointBitmap(bitmapId) ? kIconBitmapSide
                                               : TargetIconSide(targetsIconSizePercent);
}

int TargetIconBitmap(std::string_view category, std::string_view areaAlignment) {
    return TargetBitmap(category, areaAlignment);
}

bool IsRunwayCategory(std::string_view category) {
    return category.find("RUNWAY") != std::string_view::npos;
}

TargetIcon ChooseTargetIcon(const CTarget& target, int targetsIconSizePercent) {
    if (IsRunwayCategory(target.category))
        return {0, RunwayIcon::kSide, RunwayIcon::kSide, true};
    // A target with no area passes an empty alignment, which falls in the "anything else" column.
    const std::string_view alignment = target.area ? target.area->alignment : std::string_view();
    const int bitmap = TargetIconBitmap(target.category, alignment);
    const int side = IconSide(bitmap, targetsIconSizePercent);
    return {bitmap, side, side, false};
}

RunwayIcon RunwayIconFor(std::string_view areaAlignment, std::string_view heading) {
    RunwayIcon icon;
    // In 0x00BBGGRR, 0x0000FF is red and 0xFF0000 is blue. The comparison is case-sensitive.
    icon.discColour = areaAlignment == "ENEMY" ? 0x0000FF : 0xFF0000;
    const double radians = text::AtoF(heading) * kPi / 180.0;
    icon.strip = {Turned(-4, -16, radians), Turned(4, -16, radians), Turned(4, 16, radians),
                  Turned(-4, 16, radians)};
    return icon;
}
