#pragma once
// The start date and time of the mission header as the file writes them: "M/D/YYYY" and
// "H:M:S", numbers without leading zeros when the editor writes them. Reading takes the
// pieces between the separators as C's atoi reads them (blanks, sign, digits up to anything
// else), so "05/15/1968" and "5/15/1968 x" are the same date.
#include <optional>
#include <string>
#include <string_view>

struct StartDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const StartDate&) const = default;
};

struct StartTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const StartTime&) const = default;
};

// The first three "/"-separated pieces, whatever follows them; none when they make no date of
// the Gregorian calendar from year 1 on (a missing piece reads 0, which is no month, day or
// year).
std::optional<StartDate> ParseStartDate(std::string_view text);
// "H:M:S", or "H:M" with no seconds; none when it is not a time of day. Hours alone, without a
// colon, are not taken for a time.
std::optional<StartTime> ParseStartTime(std::string_view text);

std::string FormatStartDate(const StartDate& date);
std::string FormatStartTime(const StartTime& time);
