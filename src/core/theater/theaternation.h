#pragma once
// A nation of a theater: a LOCATION line of its Theater section, completed by the Nation
// section carrying the same three-digit number.
#include <string>

struct TheaterNation {
    std::string name;        // the location value
    std::string displayName; // as written
    std::string alignment;   // as written, e.g. "FRIENDLY" or "ENEMY"
    int number = 0;          // the three digits of its key
};
