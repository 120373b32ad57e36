#pragma once
// Small text rules shared by the theater, target area and target readers.
#include <string_view>

namespace theatertext {

struct Coordinates {
    double x = 0.0;
    double y = 0.0;
};

// "x,y" split at the first ","; each piece converted as atof does. Without a "," x is 0 and
// y is the whole value.
Coordinates SplitCoordinates(std::string_view value);

// True when `s` starts with `prefix`, letters compared exactly.
inline bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

} // namespace theatertext
