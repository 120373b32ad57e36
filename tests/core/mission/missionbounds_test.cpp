// The mission reader's cost on hostile texts, measured through what it made, and what the
// writer does with values the reader would not read back the same.
#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/missionmodel.h"
#include "mission/missiontext.h"
#include "missionroundtrip.h"
#include "msntext.h"
#include "recordingprompter.h"
#include "text/readbudget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

std::string Repeat(std::string_view piece, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Memory of what a read made, beyond the values copied from the bodies.
size_t MadeBytes(const MissionModel& doc) {
    size_t bytes = 0;
    for (const auto& m : doc.Missions) {
        bytes += dynamic_cast<const CAircraftMission*>(m.get()) ? sizeof(CAircraftMission)
                                                                : sizeof(CGroundMission);
        bytes += sizeof(m) + m->Waypoints.size() * (sizeof(CWaypoint) + sizeof(m->Waypoints[0]));
    }
    return bytes;
}

} // namespace

// One empty header repeated: each copy costs a few bytes of text and would make a whole
// mission. The missions made stay within four times the text plus 1 MiB (and one mission).
TEST(MissionBounds, RepeatedEmptyHeadersStopAtTheBudget) {
    const std::string text =
        Repeat("[AircraftMission001]\r\n", 20000) + Crlf({"[Weather]", "FogAmount=4"});
    MissionModel doc;
    const ParseOutcome outcome = doc.ReadMissionText(text);
    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(outcome.stoppedAt, "AircraftMission001");
    EXPECT_GT(doc.Missions.size(), 100u);
    EXPECT_LT(doc.Missions.size(), 20000u);
    EXPECT_LE(MadeBytes(doc), ReadBudget(text.size()).Limit() + sizeof(CAircraftMission));

    // The same number of distinct, written missions reads whole.
    MissionModel many;
    for (int i = 0; i < 2000; ++i)
        many.AppendMission(std::make_unique<CGroundMission>()).Name = "G" + std::to_string(i);
    RecordingPrompter p;
    const std::string written = BuildMissionText(many, p);
    MissionModel read;
    EXPECT_TRUE(read.ReadMissionText(written).complete);
    EXPECT_EQ(read.Missions.size(), 2000u);
}

// A value holding a section header or a line end is written as it stands (the format has no
// escapes) and the save says which section will not read back as written.
TEST(MissionBounds, ValuesThatWouldBeMisreadAreReported) {
    struct Case {
        const char* what;
        void (*breakIt)(MissionModel&);
        const char* section; // nullptr: nothing to report
    } cases[] = {
        {"clean", [](MissionModel&) {}, nullptr},
        {"brackets that are no header", [](MissionModel& d) { d.Data.MissionNumber = "[7] x=[y]"; },
         nullptr},
        {"header in the mission number",
         [](MissionModel& d) { d.Data.MissionNumber = "[Weather]"; }, "Weather"},
        {"header of a later mission",
         [](MissionModel& d) { d.Missions[0]->Name = "see [GroundMission001]"; },
         "GroundMission001"},
        {"line end in a name", [](MissionModel& d) { d.Missions[1]->Name = "two\nlines"; },
         "GroundMission001"},
        {"line end then bracket",
         [](MissionModel& d) { d.Weather.FogAmount = "3\n[AircraftMission009]"; }, "Weather"},
    };
    for (const Case& c : cases) {
        MissionModel doc;
        doc.AppendMission(std::make_unique<CAircraftMission>()).Name = "A";
        doc.AppendMission(std::make_unique<CGroundMission>()).Name = "G";
        c.breakIt(doc);
        RecordingPrompter p;
        const std::string text = BuildMissionText(doc, p);
        std::vector<int> reported;
        for (const auto& s : p.shown) {
            if (s.id == StringId::SectionHeaderInValue)
                reported.push_back(s.id);
        }
        if (!c.section) {
            EXPECT_TRUE(reported.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(reported.size(), 1u) << c.what;
        for (const auto& s : p.shown) {
            if (s.id == StringId::SectionHeaderInValue) {
                EXPECT_NE(s.text.find("[" + std::string(c.section) + "]"), std::string::npos)
                    << c.what << ": " << s.text;
            }
        }
    }
}

// Random models written, read back and written again give the same bytes; numbers that have
// no finite text (infinities, NaN) included.
TEST(MissionBounds, RandomModelsRoundTrip) {
    std::mt19937 rng(2006);
    const std::string alphabet = "abcXYZ019 _-.,;:=[]/\\'\xE9\xE8";
    const auto value = [&] {
        std::string v(1, alphabet[rng() % 10]); // never empty: an empty value reads as absent
        for (size_t n = rng() % 12; n > 0; --n)
            v += alphabet[rng() % alphabet.size()];
        return v;
    };
    const double specials[] = {std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               1e300,
                               -0.0,
                               12500.5};
    const auto number = [&] {
        if (rng() % 4 == 0)
            return specials[rng() % std::size(specials)];
        return std::ldexp(static_cast<double>(rng()) - 2147483648.0,
                          static_cast<int>(rng() % 40) - 20);
    };
    for (int round = 0; round < 30; ++round) {
        MissionModel doc;
        doc.Header.MissionMap = value();
        doc.Header.StartDate = value();
        doc.Data.MissionNumber = value();
        doc.Weather.FogAmount = value();
        for (int m = static_cast<int>(rng() % 6); m > 0; --m) {
            CMission& mission = rng() % 2 ? doc.AppendMission(std::make_unique<CAircraftMission>())
                                          : doc.AppendMission(std::make_unique<CGroundMission>());
            mission.Name = value();
            mission.Speed = value();
            mission.Alignment = rng() % 2 ? "FRIENDLY" : "ENEMY";
            mission.Position = {number(), number(), number()};
            for (int w = static_cast<int>(rng() % 4); w > 0; --w) {
                CWaypoint& wp = mission.AddWaypoint();
                wp.Speed = value();
                wp.Command = value();
                wp.Position = {number(), number(), number()};
            }
        }
        RecordingPrompter p;
        const std::string first = BuildMissionText(doc, p);
        EXPECT_EQ(first.find("inf"), std::string::npos) << first;
        EXPECT_EQ(first.find("nan"), std::string::npos) << first;
        EXPECT_EQ(Reopen(first), first) << "round " << round;
    }
}
