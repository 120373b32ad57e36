#pragma once
// Lays a theater design out on its relief: finds each place a spot that suits its kind,
// keeps places apart, and composes its targets. Throws std::runtime_error when a place
// finds no spot, which means the design needs another rough position.
#include "theaterplan.h"

class SiteFinder;

class TheaterPlanner {
public:
    TheaterPlanner(const TheaterDesign& design, SiteFinder& finder);

    TheaterPlan Plan() const;

private:
    PlannedArea Place(const PlaceDef& def, int index) const;

    const TheaterDesign& design_;
    SiteFinder& finder_;
};
