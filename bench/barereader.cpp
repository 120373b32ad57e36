/*
 * Reads mission text line by line in one pass, with no validation. A bracketed line naming a known
 * section appends a new aircraft or ground mission and makes it current; lines under any other
 * section are ignored until the next known one. Waypoint lines fill the waypoint with that number,
 * and any other line with '=' gives its value to the mission's next text field. The current
 * mission, waypoint and field index carry over from line to line.
 */
#include "barereader.h"

#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/missionmodel.h"
#include "text/numbers.h"

#include <cstring>
#include <iterator>
#include <memory>

namespace {

// "x,y,z" at `p`, read with the real reader's conversion of short decimals.
void ReadPosition(const char* p, const char* end, Point3& at) {
    double* const axes[] = {&at.x, &at.y, &at.z};
    for (double* axis : axes) {
        // ReadShortDecimal advances p. A failed conversion or the end of the text stops here and
        // leaves the remaining axes unchanged.
        if (!text::ReadShortDecimal(p, end, *axis) || p == end)
            return;
        ++p; // the comma
    }
}

// The text fields every mission has, which take its values in turn.
constexpr std::string CMission::*kFields[] = {
    &CMission::UnitType,     &CMission::Name,      &CMission::FormationType,  &CMission::Size,
    &CMission::RandomChance, &CMission::Heading,   &CMission::Speed,          &CMission::Alignment,
    &CMission::Nation,       &CMission::StartTime, &CMission::AircraftNumber, &CMission::Texture};

} // namespace

size_t BareRead(std::string_view text, MissionModel& doc) {
    doc.DeleteAllMissions();
    const char* p = text.data();
    const char* const end = p + text.size();
    CMission* mission = nullptr;
    CWaypoint* waypoint = nullptr;
    size_t next = 0;
    size_t made = 0;
    while (p < end) {
        const auto* newline = static_cast<const char*>(std::memchr(p, '\n', end - p));
        if (newline == nullptr)
            newline = end;
        // A carriage return before the newline is dropped, so CRLF and LF text give the same
        // lines.
        const char* const lineEnd = newline > p && newline[-1] == '\r' ? newline - 1 : newline;
        const std::string_view line(p, static_cast<size_t>(lineEnd - p));
        if (line.starts_with('[')) {
            std::unique_ptr<CMission> section;
            if (line.starts_with("[AircraftMission"))
                section = std::make_unique<CAircraftMission>();
            else if (line.starts_with("[GroundMission"))
                section = std::make_unique<CGroundMission>();
            mission = section.get();
            waypoint = nullptr;
            if (mission) {
                mission->Waypoints.reserve(32); // as the real reader reserves room
                doc.Missions.emplace_back(std::move(section));
                // Restarting the field index makes each mission's first plain value land in
                // UnitType.
                next = 0;
            }
        } else if (mission && line.size() > 13 && line.starts_with("Waypoint[")) {
            // "Waypoint[NN].Key=value"
            const int number = (line[9] - '0') * 10 + (line[10] - '0');
            // Consecutive keys with one number share a waypoint: "Waypoint[01].Position" then
            // "Waypoint[01].Command" fill one, and "Waypoint[02].Speed" starts the next.
            if (waypoint == nullptr || waypoint->Number != number) {
                waypoint = &mission->AddWaypoint();
                ++made;
            }
            // 13 is the length of "Waypoint[NN].", so the key begins with its name, as in
            // "Command=WAYPOINT".
            const std::string_view key = line.substr(13);
            // value(n) skips an n-letter name and its '=': value(7) of "Command=WAYPOINT" gives
            // "WAYPOINT".
            const auto value = [&key](size_t name) { return key.substr(name + 1); };
            switch (key[0]) {
            case 'P': // Position
                // 9 skips "Position=".
                ReadPosition(key.data() + 9, lineEnd, waypoint->Position);
                break;
            case 'C': // Command
                waypoint->Command.assign(value(7));
                break;
            case 'O': // Objective
                waypoint->Objective.assign(value(9));
                break;
            default: // Speed or Size
                // The second letter tells Speed ('p') from Size.
                if (key[1] == 'p')
                    waypoint->Speed.assign(value(5));
                else
                    waypoint->Size.assign(value(4));
                break;
            }
        } else if (mission) {
            // The field index wraps over the twelve fields, so a thirteenth value goes back to
            // UnitType.
            if (const size_t equals = line.find('='); equals != std::string_view::npos)
                (mission->*kFields[next++ % std::size(kFields)]).assign(line.substr(equals + 1));
        }
        p = newline + 1;
    }
    return made;
}
