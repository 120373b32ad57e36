#pragma once
// The demo theaters' target types (each with its category: the twenty general categories
// and two custom ones) and the make-up of each kind of target area: which targets stand
// where, how big the area is and since when it is active.
#include "theaterplan.h"

#include <string>
#include <vector>

class Rng;

struct TargetTypeDef {
    std::string name;
    std::string category;
    std::string fullName;
};

class TargetKit {
public:
    static const std::vector<TargetTypeDef>& Types();
    // The categories of Types(), each once, in order of first use.
    static std::vector<std::string> Categories();

    // Fills radius, active year and targets of `area` for its kind. `rng` places the
    // buildings; runway headings come from it too.
    static void Compose(PlannedArea& area, Rng& rng);

    // Nominal runway length in metres of a runway type, 0 for other types.
    static double RunwayLength(const std::string& type);
};
