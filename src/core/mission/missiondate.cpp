/*
 * Splits date and time texts at their separator, reads each piece as an integer, and checks the
 * result against the Gregorian calendar or a 24-hour clock. Pieces feeds PieceAt, which feeds both
 * parsers. Formatting writes the numbers back without padding, so a read followed by a write need
 * not give back the same text.
 */
#include "mission/missiondate.h"

#include "text/numbers.h"

#include <vector>

namespace {

// Every separator ends one piece, and the text after the last separator is a piece too: "a//b"
// gives three pieces, and "" gives one empty piece.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Each search starts just past the previous separator, so two adjacent separators leave an
    // empty piece between them.
    for (size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// An absent piece reads 0.
int PieceAt(const std::vector<std::string_view>& parts, size_t index) {
    return index < parts.size() ? text::AtoI(parts[index]) : 0;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Callers must pass a month from 1 to 12, which ParseStartDate checks first. For example, 2000
    // is a leap year because it divides by 400, but February 1900 has 28 days.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

} // namespace

std::optional<StartDate> ParseStartDate(std::string_view text) {
    const auto parts = Pieces(text, '/');
    // The file order is month, day, year, while StartDate holds year, month, day. So "5/15/1968"
    // gives year 1968 from piece 2, month 5 from piece 0 and day 15 from piece 1.
    const StartDate d{PieceAt(parts, 2), PieceAt(parts, 0), PieceAt(parts, 1)};
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 ||
        d.day > DaysInMonth(d.year, d.month))
        return std::nullopt;
    return d;
}

std::optional<StartTime> ParseStartTime(std::string_view text) {
    const auto parts = Pieces(text, ':');
    // Fewer than two pieces means there is no colon. A missing third piece reads as 0 seconds, so
    // "10:30" gives 10:30:00.
    if (parts.size() < 2)
        return std::nullopt;
    const StartTime t{PieceAt(parts, 0), PieceAt(parts, 1), PieceAt(parts, 2)};
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    return t;
}

std::string FormatStartDate(const StartDate& date) {
    // There is no zero padding: {1968, 5, 15} gives "5/15/1968", even when the date was read from
    // "05/15/1968".
    return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
           std::to_string(date.year);
}

std::string FormatStartTime(const StartTime& time) {
    return std::to_string(time.hour) + ":" + std::to_string(time.minute) + ":" +
           std::to_string(time.second);
}
