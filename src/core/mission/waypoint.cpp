#include "mission/waypoint.h"

#include "ids/bitmapids.h"
#include "mission/position.h"
#include "text/bytes.h"
#include "text/numbers.h"

CWaypoint::CWaypoint(int number) : Number(number) {
    IconId = BitmapId::Waypoint;
}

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
    const std::pair<std::string_view, const std::string*> lines[] = {
        {"Speed=", &Speed}, {"Size=", &Size}, {"Command=", &Command}, {"Objective=", &Objective}};
    for (const auto& [name, value] : lines) {
        out += prefix;
        out += name;
        out += *value;
        out += "\r\n";
    }
}

namespace {
enum WaypointKey : size_t { kPosition, kSpeed, kSize, kCommand, kObjective };
} // namespace

void CWaypoint::Assign(size_t key, std::string_view value) {
    switch (key) {
    case kPosition:
        Position = ParsePosition(value);
        break;
    case kSpeed:
        Speed.assign(value);
        break;
    case kSize:
        Size.assign(value);
        break;
    case kCommand:
        Command.assign(value);
        break;
    case kObjective:
        Objective.assign(value);
        break;
    default:
        break;
    }
}

void CWaypoint::Read(const BodyView& slice) {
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
