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

// Appends the waypoints of `body` to `out` and returns true; returns false when the layout
// differs from the one above, after removing what it appended.
bool ReadWaypointLines(std::string_view body, std::vector<Owned<CWaypoint>>& out);
