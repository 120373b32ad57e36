/*
 * Checks how mission start dates and times are parsed and written. ParseStartDate and
 * ParseStartTime return an empty optional for any text that does not name a real calendar date or
 * clock time. FormatStartDate and FormatStartTime write fields without leading zeros, and the
 * parsers read that form back to the same value. Each table row runs in a loop, and its text is
 * attached to any failure message.
 */
#include "mission/missiondate.h"

#include <gtest/gtest.h>

// Each piece is read as C's atoi reads it; only a date or time that does not exist is refused.
TEST(MissionDate, ReadsDatesLikeTheSimulator) {
    // Each row pairs an input with its expected result, where nullopt means refused. 1900 is not a
    // leap year because it divides by 100 but not by 400, so 02/29/1900 is refused, while
    // 02/29/2000 and 02/29/1968 are accepted. Text after the year is ignored, and so is a time
    // after it.
    const struct {
        const char* text;
        std::optional<StartDate> expected;
    } cases[] = {
        {"05/15/1968", StartDate{1968, 5, 15}},
        {" 05/15/1968", StartDate{1968, 5, 15}},
        {"05/15/1968/", StartDate{1968, 5, 15}},
        {"5/15/1968 12:00", StartDate{1968, 5, 15}},
        {"01/01/1700", StartDate{1700, 1, 1}},
        {"02/29/2000", StartDate{2000, 2, 29}},
        {"02/29/1900", std::nullopt},
        {"02/29/1968", StartDate{1968, 2, 29}},
        {"13/01/1968", std::nullopt},
        {"02/30/1968", std::nullopt},
        {"x5/15/1968", std::nullopt},
        {"05/15", std::nullopt},
        {"05/15/0", std::nullopt},
        {"05/15/-4", std::nullopt},
        {"04/31/1968", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseStartDate(c.text), c.expected) << c.text;
}

// A fourth field after the seconds is dropped. Hour 24 and a minute or second of 60 or -1 are
// refused, and so is a lone hour with no minutes.
TEST(MissionDate, ReadsTimesLikeTheSimulator) {
    const struct {
        const char* text;
        std::optional<StartTime> expected;
    } cases[] = {
        {"08:30", StartTime{8, 30, 0}},
        {"08:30:", StartTime{8, 30, 0}},
        {" 7:5:9x", StartTime{7, 5, 9}},
        {"23:59:59:1", StartTime{23, 59, 59}},
        {"0:0:0", StartTime{0, 0, 0}},
        {"24:00:00", std::nullopt},
        {"10:60", std::nullopt},
        {"10:-1", std::nullopt},
        {"10:00:60", std::nullopt},
        {"10", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseStartTime(c.text), c.expected) << c.text;
}

// Written without leading zeros, and read back the same.
TEST(MissionDate, WritesWithoutLeadingZeros) {
    // The date is written month/day/year, so June 1st becomes "6/1/1968".
    EXPECT_EQ(FormatStartDate({1968, 6, 1}), "6/1/1968");
    EXPECT_EQ(FormatStartTime({8, 5, 0}), "8:5:0");
    EXPECT_EQ(ParseStartDate(FormatStartDate({1970, 12, 24})), (StartDate{1970, 12, 24}));
    EXPECT_EQ(ParseStartTime(FormatStartTime({23, 59, 58})), (StartTime{23, 59, 58}));
}
