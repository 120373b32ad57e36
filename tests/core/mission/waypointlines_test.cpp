#include "mission/waypoint.h"
#include "mission/waypointlines.h"
#include "text/keyfinder.h"
#include "text/keyvalue.h"
#include "text/numbers.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// The general reading, kept as the reference: the tags, then each stretch from one tag to the
// next looked up key by key.
std::vector<Owned<CWaypoint>> GeneralReading(std::string_view body) {
    std::vector<Owned<CWaypoint>> out;
    const std::vector<size_t> tags = NumberedTags(body, "WAYPOINT", 2);
    for (size_t n = 0; n < tags.size(); ++n) {
        const size_t end = n + 1 < tags.size() ? tags[n + 1] : body.size();
        auto wp = std::make_unique<CWaypoint>(static_cast<int>(n) + 1);
        wp->Read(BodyView{body.substr(tags[n], end - tags[n])});
        out.push_back(std::move(wp));
    }
    return out;
}

std::string Describe(const CWaypoint& w) {
    return std::to_string(w.Number) + " " + text::FormatFixed6(w.Position.x) + "," +
           text::FormatFixed6(w.Position.y) + "," + text::FormatFixed6(w.Position.z) + " [" +
           w.Speed + "] [" + w.Size + "] [" + w.Command + "] [" + w.Objective + "]";
}

std::vector<std::string> Describe(const std::vector<Owned<CWaypoint>>& list, size_t from) {
    std::vector<std::string> out;
    for (size_t n = from; n < list.size(); ++n)
        out.push_back(Describe(*list[n]));
    return out;
}

// Mission bodies mostly laid out as written, with now and then what the walk must leave to the
// general reading (brackets in values, lone CR or LF, a tag in another case, a missing number)
// and what it must read itself (duplicate, unknown and empty keys, lines without a tag).
std::string RandomBody(std::mt19937& rng) {
    const auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[rng() % from.size()];
    };
    const std::vector<std::string> keys = {
        "Position=", "Speed=", "Size=", "Command=", "Objective=", "POSITION=",
        "speed=",    "Sizes=", "Foo=",  "Position", "Command"};
    const std::vector<std::string> values = {
        "", "250", "0.000000,1.500000,-3", "WAYPOINT", "TRUE", "a=b", "1e3,2,3", " 7", "\xE9t\xE9"};
    const std::vector<std::string> oddities = {"x]y", "[", "a\rb", "a\nb", "Waypoint[03].Speed=9",
                                               "]",   "\r"};
    std::string body = chance(50) ? "Name=Bob\r\nPosition=1,2,3\r\n" : "";
    if (chance(5))
        body += "Note=[x]\r\n";
    const int count = static_cast<int>(rng() % 8);
    for (int n = 1; n <= count; ++n) {
        if (chance(3))
            continue; // a missing number
        std::string tag = "Waypoint[" + text::FormatPadded(n, 2) + "].";
        if (chance(3))
            tag = "WAYPOINT[" + text::FormatPadded(n, 2) + "].";
        const int lines = static_cast<int>(rng() % 7);
        for (int l = 0; l < lines; ++l) {
            if (chance(6)) {
                body +=
                    pick({"\r\n", "Other=1\r\n", "name=Late\r\n", "Speed=9\r\n", "\nNote=2\r\n"});
                continue;
            }
            std::string line = tag;
            if (chance(3))
                line = chance(50) ? "waypoint[" + text::FormatPadded(n, 2) + "]." : "X" + tag;
            line += pick(keys);
            line += chance(4) ? pick(oddities) : pick(values);
            body += line;
            body += chance(97) ? "\r\n" : pick({"\n", "\r", ""});
        }
    }
    if (chance(10))
        body += chance(50) ? "Trailer=1\r\n" : "NAME=Last\r\n";
    // A body read from a file stops at the next section's "[", after the CR of its last line.
    if (chance(50) && body.ends_with("\r\n"))
        body.pop_back();
    return body;
}

} // namespace

// Thousands of random bodies: wherever the walk reads the waypoints, it reads what the general
// reading reads; where it gives up, it leaves the list as it found it.
TEST(WaypointLines, ReadWhatTheGeneralReadingReads) {
    std::mt19937 rng(1213);
    int walked = 0;
    int leftToTheGeneralReading = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::string body = RandomBody(rng);
        std::vector<Owned<CWaypoint>> walk;
        walk.push_back(std::make_unique<CWaypoint>(42)); // already in the list
        const bool read = ReadWaypointLines(body, walk);
        ASSERT_FALSE(walk.empty());
        ASSERT_EQ(walk.front()->Number, 42);
        if (!read) {
            ASSERT_EQ(walk.size(), 1u) << testing::PrintToString(body);
            ++leftToTheGeneralReading;
            continue;
        }
        ++walked;
        ASSERT_EQ(Describe(walk, 1), Describe(GeneralReading(body), 0))
            << testing::PrintToString(body);
    }
    // Both ways are taken often enough for the comparison to mean something.
    EXPECT_GT(walked, 4000);
    EXPECT_GT(leftToTheGeneralReading, 2000);
}

// Past 99 the tags grow a digit, as the writer writes them.
TEST(WaypointLines, ReadThreeDigitNumbers) {
    std::string body;
    for (int n = 1; n <= 101; ++n) {
        const std::string tag = "Waypoint[" + text::FormatPadded(n, 2) + "].";
        body += tag + "Position=" + std::to_string(n) + ",0,0\r\n" + tag +
                "Speed=" + std::to_string(2 * n) + "\r\n";
    }
    std::vector<Owned<CWaypoint>> walk;
    ASSERT_TRUE(ReadWaypointLines(body, walk));
    ASSERT_EQ(walk.size(), 101u);
    EXPECT_EQ(walk[100]->Number, 101);
    EXPECT_EQ(walk[100]->Position.x, 101.0);
    EXPECT_EQ(walk[100]->Speed, "202");
    EXPECT_EQ(Describe(walk, 0), Describe(GeneralReading(body), 0));
}

// A mission's own keys, looked for over the waypoints' lines only where a line is not a
// waypoint's, are found where the search of the whole body finds them. The second set has a
// key that could go on a waypoint's line and the third a bare line end: both must take the
// whole search.
TEST(WaypointLines, LeaveTheMissionKeysWhereTheWholeSearchFindsThem) {
    const KeyFinder mission{
        "\r\nNAME=", "\r\nSPEED=", "\nNOTE=", "\r\nTRAILER=", "\r\nOTHER=", "\r\nPOSITION="};
    const KeyFinder withW{"\r\nNAME=", "\r\nWAYPOINT[02].SPEED=", "\r\nSPEED="};
    const KeyFinder lineEnd{"\r\nNAME=", "\r\n"};
    std::mt19937 rng(2026);
    int compared = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::string body = RandomBody(rng);
        std::vector<Owned<CWaypoint>> walk;
        WaypointLineMap lines;
        if (!ReadWaypointLines(body, walk, &lines) || lines.firstTag == std::string_view::npos)
            continue;
        ++compared;
        for (const KeyFinder* keys : {&mission, &withW, &lineEnd}) {
            const KeyFinder::Found all = keys->Find(body);
            const KeyFinder::Found some =
                keys->FindWithLines(body, lines.firstTag, lines.otherLines, 'W');
            for (size_t i = 0; i < keys->size(); ++i) {
                ASSERT_EQ(some.Has(i), all.Has(i)) << testing::PrintToString(body) << " " << i;
                ASSERT_EQ(some.Value(i), all.Value(i)) << testing::PrintToString(body) << " " << i;
            }
        }
    }
    EXPECT_GT(compared, 4000);
}
