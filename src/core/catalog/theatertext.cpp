/*
 * Helpers for reading theater text: trimming blanks from both ends of a view, and splitting a
 * coordinate value at its first comma into two numbers.
 */
#include "catalog/theatertext.h"

#include "text/numbers.h"

namespace theatertext {

namespace {
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
}

std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    const size_t last = s.find_last_not_of(kWhiteSpace);
    return s.substr(first, last - first + 1);
}

// Without a comma, the whole value is read as the second number and the first is 0, so "12.5"
// gives {0, 12.5} and "3,4" gives {3, 4}.
Coordinates SplitCoordinates(std::string_view value) {
    const size_t comma = value.find(',');
    if (comma == std::string_view::npos)
        return {0.0, text::AtoF(value)};
    return {text::AtoF(value.substr(0, comma)), text::AtoF(value.substr(comma + 1))};
}

} // namespace theatertext
