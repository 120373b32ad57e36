#pragma once
// A demo theater laid out on its relief: every target area at its exact place with its
// targets, ready to be written to the target file, drawn on the map and used by the demo
// missions. Positions and offsets in theater metres (x east, y north).
#include "theaterdesign.h"

#include <string>
#include <vector>

struct PlannedTarget {
    std::string type; // a target type name of the theater
    double offsetX = 0.0, offsetY = 0.0;
    int heading = 0; // degrees, 0 north, 90 east
    int activeYear = 0;
};

struct PlannedArea {
    PlaceKind kind = PlaceKind::Town;
    std::string name;
    int nation = 0;
    double x = 0.0, y = 0.0;
    double radius = 0.0;
    int activeYear = 0;
    std::vector<PlannedTarget> targets;
    // For ports: unit vector towards the open sea (x east, y north).
    double seaX = 0.0, seaY = 0.0;
};

struct TheaterPlan {
    TheaterDesign design;
    std::vector<PlannedArea> areas;

    const PlannedArea* Find(const std::string& name) const;
    const std::string& Alignment(const PlannedArea& area) const;
    const NationDef& Nation(const PlannedArea& area) const;
};
