#pragma once
// A floor for reading, kept beside the benchmarks only: what any reader that builds this model
// must at least do with a file laid out as the editor writes it. One pass over the lines; a
// mission object per mission section and a waypoint object per waypoint, each value copied
// once (the mission's own values into its text fields in turn, whatever their keys, the
// positions converted as the real reader converts them). No checks at all: a different case, an
// unusual layout or a broken file gives a wrong model. Never use it to read a file.
#include <cstddef>
#include <string_view>

class MissionModel;

// Replaces the missions of `doc` by those of `text`; returns the number of waypoints made.
size_t BareRead(std::string_view text, MissionModel& doc);
