#pragma once
// What the air-mission dialog offers for one aircraft type, read from the type's files.
#include <string>
#include <vector>

struct AircraftDetails {
    // An empty entry first (no particular scheme), then "Directory (Name - Nation)" per set.
    std::vector<std::string> textureSets;
    // The primary roles, then the secondary ones, each as written between the commas.
    std::vector<std::string> roles;
    // The section names of the loadout file, in file order.
    std::vector<std::string> loadouts;
};

// `ok` is false when the type is not properly installed: no main file, or a data or loadout
// file that is neither loose nor could be looked for in the shared archive.
struct AircraftDetailsResult {
    AircraftDetails details;
    bool ok = false;
};
