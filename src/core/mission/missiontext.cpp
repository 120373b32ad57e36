#include "mission/missiontext.h"

#include "mission/missionmodel.h"
#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/writtensections.h"
#include "prompter.h"
#include "text/multipatternfinder.h"
#include "text/numbers.h"
#include "text/readbudget.h"
#include "text/sections.h"
#include "text/stringtable.h"

#include <unordered_map>
#include <vector>

namespace {
constexpr auto npos = std::string_view::npos;

std::string CommentLine() {
    return text::FormatString(StringId::FileComment, {text::LoadString(StringId::ProductName),
                                                      text::LoadString(StringId::ProductVersion)});
}

// 1-based place of each mission among the missions of its own kind.
using IndexMap = std::unordered_map<const CMission*, int>;

void IndexMissions(const MissionModel& doc, IndexMap& air, IndexMap& ground) {
    for (const auto& m : doc.Missions) {
        if (dynamic_cast<const CAircraftMission*>(m.get()))
            air.emplace(m.get(), static_cast<int>(air.size()) + 1);
        else if (dynamic_cast<const CGroundMission*>(m.get()))
            ground.emplace(m.get(), static_cast<int>(ground.size()) + 1);
    }
}

// The objective as a section number: its place among the air missions, else among the ground
// missions. A missing objective is reported, dropped and written as 0; saving goes on.
int ObjectiveIndex(CAircraftMission& m, const IndexMap& air, const IndexMap& ground,
                   Prompter& prompter) {
    if (m.ObjectiveMission) {
        if (const auto it = air.find(m.ObjectiveMission); it != air.end())
            return it->second;
        if (const auto it = ground.find(m.ObjectiveMission); it != ground.end())
            return it->second;
    }
    prompter.Message(StringId::ObjectiveLostOnSave, {MissionDisplayName(m)});
    m.ObjectiveMission = nullptr;
    return 0;
}

std::string_view SectionBodyAt(std::string_view text, size_t tokenAt) {
    const text::SectionRange range = text::SectionBodyRange(text, tokenAt);
    return text.substr(range.begin, range.end - range.begin);
}

bool IsReadSection(std::string_view name) {
    return name.substr(0, 15) == "AircraftMission" || name.substr(0, 13) == "GroundMission" ||
           name == "MissionHeader" || name == "MissionData" || name == "Weather";
}

// What a mission read costs in memory, beyond the values it copies from its body.
template <class Mission> size_t MissionCost(const Mission& mission) {
    return sizeof(Mission) + sizeof(Owned<CMission>) +
           mission.Waypoints.size() * (sizeof(CWaypoint) + sizeof(Owned<CWaypoint>));
}

// Reads one section; returns the size of the objects it made.
size_t ReadBody(MissionModel& doc, std::string_view name, std::string_view raw) {
    const SectionBody body(raw);
    size_t made = 0;
    if (name.substr(0, 15) == "AircraftMission") {
        auto mission = std::make_unique<CAircraftMission>();
        mission->Read(body.View());
        made = MissionCost(*mission);
        doc.Missions.emplace_back(std::move(mission));
    } else if (name.substr(0, 13) == "GroundMission") {
        auto mission = std::make_unique<CGroundMission>();
        mission->Read(body.View(), doc.GroundCatalog());
        made = MissionCost(*mission);
        doc.Missions.emplace_back(std::move(mission));
    } else if (name == "MissionHeader") {
        doc.Header.Read(body.View());
    } else if (name == "MissionData") {
        doc.Data.Read(body.View());
    } else if (name == "Weather") {
        doc.Weather.Read(body.View());
    }
    return made;
}

// Section names in file order: after the first "[", up to the next "]\r\n"; each following
// name starts after the next "\r\n[".
std::vector<std::string_view> SectionNames(std::string_view text) {
    std::vector<std::string_view> names;
    size_t start = text.find('[');
    if (start == npos)
        return names;
    ++start;
    for (;;) {
        const size_t close = text.find("]\r\n", start);
        if (close == npos)
            break;
        names.push_back(text.substr(start, close - start));
        const size_t next = text.find("\r\n[", close + 1);
        if (next == npos)
            break;
        start = next + 3;
    }
    return names;
}

} // namespace

std::string BuildMissionText(MissionModel& doc, Prompter& prompter) {
    std::string out = CommentLine();
    WrittenSections sections;
    const auto append = [&out, &sections](const std::string& piece) {
        const size_t start = out.size();
        out += piece;
        sections.Note(out, start);
    };
    append(doc.Header.Text());
    IndexMap air, ground;
    IndexMissions(doc, air, ground);
    const auto player = doc.PlayerFlight ? air.find(doc.PlayerFlight) : air.end();
    doc.Data.PlayerMissionID = text::FormatInt(player == air.end() ? -1 : player->second);
    append(doc.Data.Text());
    append(doc.Weather.Text());
    int airCount = 0;
    int groundCount = 0;
    for (auto& m : doc.Missions) {
        if (auto* flight = dynamic_cast<CAircraftMission*>(m.get())) {
            if (!flight->TargetsArea())
                flight->ObjectiveID = ObjectiveIndex(*flight, air, ground, prompter);
            append(flight->SectionText(++airCount));
        } else if (dynamic_cast<const CGroundMission*>(m.get())) {
            append(m->SectionText(++groundCount));
        }
    }
    // The text is written as it stands (the format has no escapes), but the user is told.
    if (const std::string misread = sections.FirstMisread(out); !misread.empty())
        prompter.Message(StringId::SectionHeaderInValue, {misread, misread});
    return out;
}

ParseOutcome ParseMissionText(MissionModel& doc, std::string_view text) {
    const std::vector<std::string_view> names = SectionNames(text);
    // Only the sections that are read need their header looked up.
    std::vector<std::string_view> read;
    std::vector<std::string> tokens;
    for (std::string_view name : names) {
        if (IsReadSection(name)) {
            read.push_back(name);
            tokens.push_back(text::HeaderToken(name));
        }
    }
    const std::vector<size_t> at = text::MultiPatternFinder(tokens).FirstOccurrences(text);
    ReadBudget budget(text.size());
    for (size_t i = 0; i < read.size(); ++i) {
        if (at[i] == npos)
            continue;
        const std::string_view body = SectionBodyAt(text, at[i]);
        if (!budget.Spend(body.size()))
            return {false, std::string(read[i])};
        budget.Spend(ReadBody(doc, read[i], body));
    }
    return {};
}

void ReportIncompleteRead(const ParseOutcome& outcome, Prompter& prompter) {
    if (!outcome.complete)
        prompter.Message(StringId::RepeatedSections, {outcome.stoppedAt});
}

void ReadSection(MissionModel& doc, std::string_view name, std::string_view text) {
    const size_t at = text.find(text::HeaderToken(name));
    if (at != npos && IsReadSection(name))
        ReadBody(doc, name, SectionBodyAt(text, at));
}
