#pragma once
// A mission's waypoints read in one walk over the lines of its body, for the layout this
// editor and the simulator write: from the first waypoint tag on, every line ends in CR LF,
// holds no "]" outside its tag, and a waypoint's lines start with the very bytes of its
// tag ("Waypoint[07]."). On such a body the walk sees what the general reading sees (the tags
// of NumberedTags, then the first occurrence of each key between one tag and the next, its
// value up to the next CR) without searching each stretch once per kind of byte. Any other
// layout is left to the general reading.
#include "mission/owned.h"

#include <string_view>
#include <vector>

class CWaypoint;

// What the walk saw of the lines from the first tag on, for a reader that looks for other keys
// in the same body: where the first tag stands (npos without waypoints) and where each line
// there starts that is not a waypoint's. Every line there ends in CR LF, the last one perhaps
// in CR alone, and every waypoint's line starts with a case of "W".
struct WaypointLineMap {
    size_t firstTag = std::string_view::npos;
    std::vector<size_t> otherLines;
};

// Appends the waypoints of `body` to `out` and returns true, with the lines described in `map`
// when one is given; returns false when the layout differs from the one above, after removing
// what it appended.
bool ReadWaypointLines(std::string_view body, std::vector<Owned<CWaypoint>>& out,
                       WaypointLineMap* map = nullptr);
