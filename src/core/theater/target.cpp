/*
 * Fills a target from its key lines, classifies its category for display and picks its map symbol.
 * Parse finds all four keys in one search of the fragment. AssignIcon reads the category and the
 * owning area's alignment, and may mark that area as an airfield.
 */
#include "theater/target.h"

#include "ids/bitmapids.h"
#include "text/bytes.h"
#include "theater/targetarea.h"
#include "theater/theatertext.h"

#include <algorithm>
#include <climits>

CTarget::CTarget(int number) : number(number) {}

void CTarget::Parse(std::string_view fragment) {
    const SectionBody body(fragment);
    Parse(body.View());
}

void CTarget::Parse(const BodyView& fragment) {
    enum Key : size_t { kType, kOffset, kHeading, kActiveYear };
    // Every pattern starts with "]." because the keys are written straight after the closing
    // bracket of the target's marker.
    static const KeyFinder keys{"].TYPE=", "].OFFSET=", "].HEADING=", "].ACTIVEYEAR="};
    const KeyFinder::Found found = keys.Find(fragment.raw);
    ReadKey(found, kType, type);
    // OFFSET holds both coordinates in one value, which is split by the shared theater helper.
    // Without the key, both offsets keep their values.
    if (const auto offset = found.Value(kOffset)) {
        const auto xy = theatertext::SplitCoordinates(*offset);
        offsetX = xy.x;
        offsetY = xy.y;
    }
    ReadKey(found, kHeading, heading);
    ReadKey(found, kActiveYear, activeYear);
}

bool CTarget::IsRunwayCategory() const {
    return text::ToUpper(category).find("RUNWAY") != std::string::npos;
}

int TargetBitmap(std::string_view category, std::string_view alignment) {
    const bool enemy = alignment == "ENEMY";
    const bool friendly = alignment == "FRIENDLY";
    // Any other alignment, including the empty one passed for a target with no area, falls back to
    // the enemy symbol.
    if (!enemy && !friendly)
        return BitmapId::TargetEnemy;
    if (text::EqualsNoCase(category, "EW_RADAR") || text::EqualsNoCase(category, "RADAR") ||
        text::EqualsNoCase(category, "SAM_RADAR"))
        return enemy ? BitmapId::TargetRadarEnemy : BitmapId::TargetRadarFriendly;
    if (text::EqualsNoCase(category, "SAM_LAUNCHER"))
        return enemy ? BitmapId::TargetSamEnemy : BitmapId::TargetSamFriendly;
    return enemy ? BitmapId::TargetEnemy : BitmapId::TargetFriendly;
}

void CTarget::AssignIcon(int iconSizePercent) {
    // The runway test comes first, so a runway never takes its size from the percentage.
    if (category.find("RUNWAY") != std::string::npos) {
        IconId = 0;
        IconWidth = IconHeight = 32;
        if (area)
            area->isAirfield = 1;
        return;
    }
    IconId = TargetBitmap(category, area ? std::string_view(area->alignment) : std::string_view());
    // A negative or absurd percentage from the options file must not give a negative size.
    const long long side = std::clamp(static_cast<long long>(iconSizePercent) * 24 / 100, 0LL,
                                      static_cast<long long>(INT_MAX));
    // Example: 50 percent gives 50 * 24 / 100 = 12 pixels. The product is taken in long long, so
    // even INT_MAX percent cannot overflow before the clamp.
    IconWidth = IconHeight = static_cast<int>(side);
}
