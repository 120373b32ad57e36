#pragma once
// Everything the map painter draws, gathered by the theater builder. Positions are in the
// picture's space scaled to [0, 1]: x to the east, y down from the north edge.
#include "coveragemask.h"

#include <string>
#include <vector>

class HeightField;
class Hydrology;

struct Road {
    std::vector<PointF> points;
    int rank = 1; // 0 main road, 1 secondary road
};

struct Settlement {
    PointF centre;
    double radius = 0.0; // in the same [0, 1] space
    int blocks = 0;      // number of built-up blocks
    unsigned seed = 0;
};

struct RunwayMark {
    PointF centre;
    double headingDegrees = 0.0; // 0 north, 90 east
    double length = 0.0;         // in the same [0, 1] space
};

struct MapScene {
    const HeightField* field = nullptr; // at the picture's full resolution
    const Hydrology* hydrology = nullptr;
    std::vector<Road> roads;
    std::vector<Settlement> settlements;
    std::vector<RunwayMark> runways;
    std::vector<PointF> structures; // single buildings: hangars, radars, tanks, launchers
    std::string title;              // upper-case letters and digits
    double theaterMetres = 0.0;     // width (and height) of the theater
    double gridMetres = 50000.0;    // spacing of the grid lines
    unsigned seed = 1;
};
