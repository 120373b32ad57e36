/*
 * Turns one waypoint to and from its five key lines and picks its map icon. Position goes through
 * the position helpers, and the four text keys go through a table of member pointers. That table's
 * order must match kKeyPatterns from index 1 on, which a compile-time check enforces. Read finds
 * the keys in a slice and hands each value to Assign by key number, the same numbering AppendText
 * writes in.
 */
#include "mission/waypoint.h"

#include "ids/bitmapids.h"
#include "mission/position.h"
#include "text/bytes.h"
#include "text/numbers.h"

CWaypoint::CWaypoint(int number) : Number(number) {
    IconId = BitmapId::Waypoint;
}

namespace {
// The keys after Position, in the order they are written and numbered (1 to 4).
struct TextKey {
    std::string_view name;
    std::string CWaypoint::*field;
};
// The order fixes the key numbers Assign uses: Speed is 1 and Objective is 4.
constexpr TextKey kTextKeys[] = {{"Speed=", &CWaypoint::Speed},
                                 {"Size=", &CWaypoint::Size},
                                 {"Command=", &CWaypoint::Command},
                                 {"Objective=", &CWaypoint::Objective}};

// Key n + 1 is read by the pattern "]." + the upper case of key n's name.
constexpr bool NamesMatchPatterns() {
    for (size_t k = 0; k < std::size(kTextKeys); ++k) {
        const std::string_view name = kTextKeys[k].name;
        const std::string_view pattern = CWaypoint::kKeyPatterns[k + 1];
        // For example, "Speed=" has 6 bytes, so its pattern "].SPEED=" must have 8.
        if (pattern.size() != name.size() + 2)
            return false;
        for (size_t i = 0; i < name.size(); ++i) {
            const char c = name[i];
            if (pattern[i + 2] != (c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c))
                return false;
        }
    }
    // This also requires exactly one more pattern than text keys, the extra one being Position's.
    return std::size(kTextKeys) + 1 == CWaypoint::kKeyPatterns.size();
}
static_assert(NamesMatchPatterns());
} // namespace

std::string CWaypoint::Text() const {
    std::string out;
    AppendText(out);
    return out;
}

void CWaypoint::AppendText(std::string& out) const {
    // "Waypoint[07]." once for the five keys.
    std::string prefix = "Waypoint[";
    text::AppendPadded(prefix, Number, 2);
    prefix += "].";
    out += prefix;
    out += "Position=";
    AppendPosition(out, Position);
    out += "\r\n";
    for (const auto& [name, field] : kTextKeys) {
        out += prefix;
        out += name;
        out += this->*field;
        out += "\r\n";
    }
}

void CWaypoint::Assign(size_t key, std::string_view value) {
    // Key numbers past 4 fall through both branches and change nothing.
    if (key == 0)
        Position = ParsePosition(value);
    else if (key <= std::size(kTextKeys))
        (this->*kTextKeys[key - 1].field).assign(value);
}

void CWaypoint::Read(const BodyView& slice) {
    // Built once and shared by all waypoints, from the patterns in their own order, so found keys
    // carry the numbers Assign expects.
    static const KeyFinder keys{kKeyPatterns[0], kKeyPatterns[1], kKeyPatterns[2], kKeyPatterns[3],
                                kKeyPatterns[4]};
    const KeyFinder::Found found = keys.Find(slice.raw);
    for (size_t key = 0; key < kKeyPatterns.size(); ++key) {
        if (const auto value = found.Value(key))
            Assign(key, *value);
    }
}

void CWaypoint::UpdateIcon(std::string_view alignment) {
    UpdateIcon(SideOf(alignment));
}

CWaypoint::Side CWaypoint::SideOf(std::string_view alignment) {
    if (text::EqualsNoCase(alignment, "FRIENDLY"))
        return Side::Friendly;
    if (text::EqualsNoCase(alignment, "ENEMY"))
        return Side::Enemy;
    return Side::Other;
}

// The size and the plain icon are reset first, so a waypoint on side Other, or one whose command
// matches none below, drops any earlier special icon.
void CWaypoint::UpdateIcon(Side side) {
    IconWidth = 24;
    IconHeight = 24;
    IconId = BitmapId::Waypoint;
    if (side == Side::Other)
        return;
    const bool friendly = side == Side::Friendly;
    if (text::EqualsNoCase(Command, "INITIAL_POINT"))
        IconId = friendly ? BitmapId::WaypointInitialFriendly : BitmapId::WaypointInitialEnemy;
    else if (text::EqualsNoCase(Command, "OBJECTIVE_POINT"))
        IconId = friendly ? BitmapId::WaypointObjectiveFriendly : BitmapId::WaypointObjectiveEnemy;
    else if (text::EqualsNoCase(Command, "MARSHAL_POINT"))
        IconId = friendly ? BitmapId::WaypointMarshalFriendly : BitmapId::WaypointMarshalEnemy;
}
