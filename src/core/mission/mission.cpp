/*
 * Holds the part of mission reading and writing that air and ground missions share: the common key
 * block, the position and the numbered waypoints. It also covers deep copying and icon refresh. A
 * subclass reader builds its KeyFinder with AddCommonPatterns first, calls ReadWaypointsAndFind to
 * fill Waypoints and locate every key, and then calls ReadCommon. A subclass writer calls
 * AppendCommonBlock and AppendWaypoints at their places in the section.
 */
#include "mission/mission.h"

#include "mission/position.h"
#include "mission/waypointlines.h"
#include "text/numbers.h"

#include <iterator>

namespace {
// In the order of the patterns a reader's KeyFinder starts with; the position follows.
constexpr TextField<CMission> kCommonFields[] = {
    {"Name=", &CMission::Name},           {"FormationType=", &CMission::FormationType},
    {"Size=", &CMission::Size},           {"RandomChance=", &CMission::RandomChance},
    {"Heading=", &CMission::Heading},     {"Speed=", &CMission::Speed},
    {"Alignment=", &CMission::Alignment}, {"Nation=", &CMission::Nation},
    {"Texture=", &CMission::Texture},     {"StartTime=", &CMission::StartTime},
};

} // namespace

// Waypoints stay out of the initialiser list. The body copies each one into a new CWaypoint, so
// the clone and the original never share a waypoint.
CMission::CMission(const CMission& other)
    : CGraphicObject(other), UnitType(other.UnitType), Name(other.Name),
      FormationType(other.FormationType), Size(other.Size), RandomChance(other.RandomChance),
      Heading(other.Heading), Speed(other.Speed), Alignment(other.Alignment), Nation(other.Nation),
      StartTime(other.StartTime), AircraftNumber(other.AircraftNumber), Texture(other.Texture),
      Visible(other.Visible), Position(other.Position) {
    Waypoints.reserve(other.Waypoints.size());
    for (const auto& w : other.Waypoints)
        Waypoints.emplace_back(std::make_unique<CWaypoint>(*w));
}

std::unique_ptr<CMission> CMission::Clone() const {
    return std::make_unique<CMission>(*this);
}

void CMission::RenumberWaypoints() {
    // Example: after the second of three waypoints is removed, the numbers 1 and 3 become 1 and 2.
    int number = 0;
    for (auto& w : Waypoints)
        w->Number = ++number;
}

std::string CMission::SectionText(int number) const {
    std::string out;
    AppendSectionText(out, number);
    return out;
}

// The base class writes nothing, so its SectionText is empty.
void CMission::AppendSectionText(std::string&, int) const {}

void CMission::UpdateIcons() {
    UpdateIcon();
    UpdateWaypointIcons();
}

void CMission::UpdateWaypointIcons() {
    // The side is worked out once from Alignment and then passed to every waypoint.
    const CWaypoint::Side side = CWaypoint::SideOf(Alignment);
    for (auto& w : Waypoints)
        w->UpdateIcon(side);
}

CWaypoint& CMission::AddWaypoint() {
    // With three waypoints, the new one is numbered 4. This holds only if the existing numbers
    // have no gaps.
    Waypoints.push_back(std::make_unique<CWaypoint>(static_cast<int>(Waypoints.size()) + 1));
    return *Waypoints.back();
}

void CMission::AppendCommonBlock(std::string& out) const {
    AppendKeyLine(out, "Name=", Name);
    AppendKeyLine(out, "Alignment=", Alignment);
    AppendKeyLine(out, "FormationType=", FormationType);
    AppendKeyLine(out, "Heading=", Heading);
    // Position is not a text field, so it is written here between Heading and RandomChance. The
    // writing order is the file's, not the order of kCommonFields.
    out += "Position=";
    AppendPosition(out, Position);
    out += "\r\n";
    AppendKeyLine(out, "RandomChance=", RandomChance);
    AppendKeyLine(out, "Size=", Size);
    AppendKeyLine(out, "Speed=", Speed);
    AppendKeyLine(out, "Nation=", Nation);
    AppendKeyLine(out, "Texture=", Texture);
    AppendKeyLine(out, "StartTime=", StartTime);
}

void CMission::AppendWaypoints(std::string& out) const {
    for (const auto& wp : Waypoints)
        wp->AppendText(out);
}

void CMission::AddCommonPatterns(std::vector<std::string>& patterns) {
    // The 10 text fields plus the position give the 11 patterns that subclasses count from.
    static_assert(std::size(kCommonFields) + 1 == kCommonPatterns);
    AddKeyPatterns(patterns, kCommonFields, "\r\n");
    // The position pattern must come last, at index 10, which is where ReadCommon looks for it.
    patterns.emplace_back("\r\nPOSITION=");
}

void CMission::ReadCommon(const KeyFinder::Found& found) {
    ReadTextFields(*this, kCommonFields, found, 0);
    // Without a Position key, the mission keeps the position it already had.
    if (const auto position = found.Value(std::size(kCommonFields)))
        Position = ParsePosition(*position);
    // This call needs Alignment from just above and needs the waypoints to be read already, which
    // is why readers call ReadWaypointsAndFind before ReadCommon.
    UpdateWaypointIcons();
}

// Waypoints are numbered from 1 without gaps; the first missing number ends the list. Each
// waypoint's keys are looked up in the stretch from its own tag to the next number's tag.
KeyFinder::Found CMission::ReadWaypointsAndFind(const KeyFinder& keys, const BodyView& body) {
    WaypointLineMap lines;
    // When ReadWaypointLines succeeds, it has already filled Waypoints. With no first tag
    // recorded, the whole body is searched as it is.
    if (ReadWaypointLines(body.raw, Waypoints, &lines)) {
        if (lines.firstTag == std::string_view::npos)
            return keys.Find(body.raw);
        return keys.FindWithLines(body.raw, lines.firstTag, lines.otherLines, 'W');
    }
    // Otherwise each waypoint reads the stretch from its own tag to the next tag or to the body's
    // end. Example: tags at 100 and 400 in a 900-byte body give the stretches [100, 400) and [400,
    // 900).
    const std::vector<size_t> tags = NumberedTags(body.raw, "WAYPOINT", 2);
    Waypoints.reserve(Waypoints.size() + tags.size());
    for (size_t n = 0; n < tags.size(); ++n) {
        const size_t end = n + 1 < tags.size() ? tags[n + 1] : body.raw.size();
        auto wp = std::make_unique<CWaypoint>(static_cast<int>(n) + 1);
        wp->Read(body.Slice(tags[n], end));
        Waypoints.push_back(std::move(wp));
    }
    // This path searches the whole body, waypoint lines included.
    return keys.Find(body.raw);
}

std::string MissionDisplayName(const CMission& mission) {
    // Example: Name "Blue", Size "4" and UnitType "TANK" give "Blue (4 x TANK)".
    return mission.Name + " (" + mission.Size + " x " + mission.UnitType + ")";
}
