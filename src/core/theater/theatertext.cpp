/*
 * Splits "x,y" coordinate text at its first comma and converts each side to a number.
 */
#include "theater/theatertext.h"

#include "text/numbers.h"

namespace theatertext {

Coordinates SplitCoordinates(std::string_view value) {
    const size_t comma = value.find(',');
    if (comma == std::string_view::npos)
        return {0.0, text::AtoF(value)};
    return {text::AtoF(value.substr(0, comma)), text::AtoF(value.substr(comma + 1))};
}

} // namespace theatertext
