#pragma once
// Lays roads between the places of a theater: a spanning tree of the places plus links to
// near neighbours, each road found by a least-cost path over the relief that shuns steep
// slopes, high ground and river crossings, cannot cross open water, and prefers roads already
// built, so that roads merge into trunks. Positions in the [0, 1] picture space.
#include "mapscene.h"

#include <vector>

class HeightField;
class Hydrology;

struct RoadSite {
    PointF at;
    int importance = 1; // 1 village or military site, 2 town or airfield, 3 city
};

class RoadPlanner {
public:
    // `grid` is a coarse relief (a few hundred cells across), `hydrology` the water map; both
    // must outlive the planner.
    RoadPlanner(const HeightField& grid, const Hydrology& hydrology, double theaterMetres);

    std::vector<Road> Connect(const std::vector<RoadSite>& sites);

private:
    struct Link {
        int a, b;
    };
    std::vector<Link> Links(const std::vector<RoadSite>& sites) const;
    std::vector<int> Path(int from, int to);
    bool Blocked(int cell) const;
    double StepCost(int from, int to, double length) const;

    const HeightField& grid_;
    const Hydrology& hydrology_;
    int n_;
    double cellMetres_;
    std::vector<char> road_;  // cells already carrying a road
    std::vector<char> water_; // impassable cells
    std::vector<char> river_; // cells a river runs through
};
