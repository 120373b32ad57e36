#include "mission/missiontext.h"

#include "ids/stringids.h"
#include "io/fileio.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/missionmodel.h"
#include "mission/writtensections.h"
#include "prompter.h"
#include "text/multipatternfinder.h"
#include "text/numbers.h"
#include "text/readbudget.h"
#include "text/sections.h"
#include "text/stringtable.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
constexpr auto npos = std::string_view::npos;

std::string CommentLine() {
    return text::FormatString(StringId::FileComment, {text::LoadString(StringId::ProductName),
                                                      text::LoadString(StringId::ProductVersion)});
}

// 1-based place of each mission among the missions of its own kind, sorted by address: with
// thousands of missions, a hash map's nodes cost more to build and to reach.
class MissionNumbers {
public:
    void Add(const CMission* mission) {
        entries_.emplace_back(mission, static_cast<int>(entries_.size()) + 1);
    }
    void Sort() { std::sort(entries_.begin(), entries_.end(), Before); }
    // 0 for a mission that is not there; the first place of one that is there twice.
    int Find(const CMission* mission) const {
        const auto it =
            std::lower_bound(entries_.begin(), entries_.end(), Entry{mission, 0}, Before);
        return it != entries_.end() && it->first == mission ? it->second : 0;
    }

private:
    using Entry = std::pair<const CMission*, int>;
    static bool Before(const Entry& a, const Entry& b) {
        return std::less<const CMission*>()(a.first, b.first) ||
               (a.first == b.first && a.second < b.second);
    }
    std::vector<Entry> entries_;
};

void IndexMissions(const MissionModel& doc, MissionNumbers& air, MissionNumbers& ground) {
    for (const auto& m : doc.Missions) {
        if (m->AsFlight())
            air.Add(m.get());
        else if (m->AsGround())
            ground.Add(m.get());
    }
    air.Sort();
    ground.Sort();
}

// The objective as a section number: its place among the air missions, else among the ground
// missions. A missing objective is reported, dropped and written as 0; saving goes on.
int ObjectiveIndex(CAircraftMission& m, const MissionNumbers& air, const MissionNumbers& ground,
                   Prompter& prompter) {
    if (m.ObjectiveMission) {
        if (const int number = air.Find(m.ObjectiveMission))
            return number;
        if (const int number = ground.Find(m.ObjectiveMission))
            return number;
    }
    prompter.Message(StringId::ObjectiveLostOnSave, {MissionDisplayName(m)});
    m.ObjectiveMission = nullptr;
    return 0;
}

// The brackets of the text, in order, found in one pass: where "\n[" stands (every body ends
// at one and every section name but the first starts after one), and each "[" followed by the
// first letter of a section that is read (where a header the reader looks up may start).
struct Brackets {
    std::vector<size_t> lineStarts;
    std::vector<size_t> headerStarts;
};

// Every waypoint line holds a "[", so brackets come every few dozen bytes: the text is looked
// at sixteen bytes at a time, each block leaving a mask of its brackets, rather than searched
// once per bracket.
Brackets FindBrackets(std::string_view text) {
    Brackets found;
    const auto visit = [&](size_t p) {
        if (p > 0 && text[p - 1] == '\n')
            found.lineStarts.push_back(p - 1);
        const char next = p + 1 < text.size() ? text[p + 1] : '\0';
        if (next == 'A' || next == 'G' || next == 'M' || next == 'W')
            found.headerStarts.push_back(p);
    };
    size_t block = 0;
#if defined(__SSE2__)
    const __m128i open = _mm_set1_epi8('[');
    for (; text.size() - block >= 16; block += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + block));
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, open)));
             mask != 0; mask &= mask - 1)
            visit(block + static_cast<size_t>(std::countr_zero(mask)));
    }
#endif
    for (size_t p = text.find('[', block); p != npos; p = text.find('[', p + 1))
        visit(p);
    return found;
}

// The first position of "[name]" for each name, as a search for it through the whole text
// finds it: the header starts at one of `headerStarts`, and its "]" stands at the name's
// length after it. Names of many different lengths (never in a file the editor writes) are
// left to the multi-pattern search.
std::vector<size_t> FirstHeaders(std::string_view text, const std::vector<std::string_view>& names,
                                 const std::vector<size_t>& headerStarts) {
    std::unordered_map<std::string_view, size_t> index; // the first of equal names
    index.reserve(names.size());
    std::vector<size_t> lengths;
    for (size_t i = 0; i < names.size(); ++i) {
        index.emplace(names[i], i);
        if (std::find(lengths.begin(), lengths.end(), names[i].size()) == lengths.end())
            lengths.push_back(names[i].size());
    }
    if (lengths.size() > 16) {
        std::vector<std::string> tokens;
        for (std::string_view name : names)
            tokens.push_back(text::HeaderToken(name));
        return text::MultiPatternFinder(tokens).FirstOccurrences(text);
    }
    std::vector<size_t> first(names.size(), npos);
    for (size_t q : headerStarts) {
        for (size_t length : lengths) {
            if (text.size() - q <= length + 1 || text[q + 1 + length] != ']')
                continue;
            const auto found = index.find(text.substr(q + 1, length));
            if (found != index.end() && first[found->second] == npos)
                first[found->second] = q;
        }
    }
    std::vector<size_t> at(names.size());
    for (size_t i = 0; i < names.size(); ++i)
        at[i] = first[index.at(names[i])];
    return at;
}

// As SectionBodyRange: from the first CR at or after the header to the next "\n[".
std::string_view SectionBodyAt(std::string_view text, size_t tokenAt,
                               const std::vector<size_t>& lineStartBrackets) {
    const size_t begin = text.find('\r', tokenAt);
    if (begin == npos)
        return {};
    const auto next = std::lower_bound(lineStartBrackets.begin(), lineStartBrackets.end(), begin);
    const size_t end = next == lineStartBrackets.end() ? text.size() : *next;
    return text.substr(begin, end - begin);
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
std::vector<std::string_view> SectionNames(std::string_view text,
                                           const std::vector<size_t>& lineStartBrackets) {
    std::vector<std::string_view> names;
    size_t start = text.find('[');
    if (start == npos)
        return names;
    ++start;
    auto next = lineStartBrackets.begin();
    for (;;) {
        const size_t close = text.find("]\r\n", start);
        if (close == npos)
            break;
        names.push_back(text.substr(start, close - start));
        // The next "\r\n[" at or after close + 1: a "\n[" after a CR, from close + 2 on.
        while (next != lineStartBrackets.end() && (*next < close + 2 || text[*next - 1] != '\r'))
            ++next;
        if (next == lineStartBrackets.end())
            break;
        start = *next + 2;
    }
    return names;
}

} // namespace

std::string BuildMissionText(MissionModel& doc, Prompter& prompter) {
    std::string out = CommentLine();
    // Room for the usual length of every line, so that a large text is not moved as it grows.
    size_t waypoints = 0;
    for (const auto& m : doc.Missions)
        waypoints += m->Waypoints.size();
    io::ReserveText(out, 1024 + doc.Missions.size() * 512 + waypoints * 192);
    WrittenSections sections;
    // Each section is written straight into `out`, then noted.
    const auto append = [&out, &sections](const auto& write) {
        const size_t start = out.size();
        write(out);
        sections.Note(out, start);
    };
    append([&doc](std::string& o) { doc.Header.AppendText(o); });
    MissionNumbers air, ground;
    IndexMissions(doc, air, ground);
    const int player = air.Find(doc.PlayerFlight);
    doc.Data.PlayerMissionID = text::FormatInt(player == 0 ? -1 : player);
    append([&doc](std::string& o) { doc.Data.AppendText(o); });
    append([&doc](std::string& o) { doc.Weather.AppendText(o); });
    int airCount = 0;
    int groundCount = 0;
    for (auto& m : doc.Missions) {
        if (CAircraftMission* flight = m->AsFlight()) {
            if (!flight->TargetsArea())
                flight->ObjectiveID = ObjectiveIndex(*flight, air, ground, prompter);
            const int number = ++airCount;
            append([flight, number](std::string& o) { flight->AppendSectionText(o, number); });
        } else if (m->AsGround()) {
            const int number = ++groundCount;
            append([&m, number](std::string& o) { m->AppendSectionText(o, number); });
        }
    }
    // The text is written as it stands (the format has no escapes), but the user is told.
    if (const std::string misread = sections.FirstMisread(out); !misread.empty())
        prompter.Message(StringId::SectionHeaderInValue, {misread, misread});
    return out;
}

ParseOutcome ParseMissionText(MissionModel& doc, std::string_view text) {
    const Brackets brackets = FindBrackets(text);
    const std::vector<size_t>& lineStartBrackets = brackets.lineStarts;
    const std::vector<std::string_view> names = SectionNames(text, lineStartBrackets);
    // Only the sections that are read need their header looked up.
    std::vector<std::string_view> read;
    for (std::string_view name : names) {
        if (IsReadSection(name))
            read.push_back(name);
    }
    const std::vector<size_t> at = FirstHeaders(text, read, brackets.headerStarts);
    ReadBudget budget(text.size());
    for (size_t i = 0; i < read.size(); ++i) {
        if (at[i] == npos)
            continue;
        const std::string_view body = SectionBodyAt(text, at[i], lineStartBrackets);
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
        ReadBody(doc, name, SectionBodyAt(text, at, FindBrackets(text).lineStarts));
}
