#pragma once
// Where water goes on a height grid: every depression is filled up to its spill level
// (priority flood from the sea and the map edges), each cell drains to the neighbour that
// flooded it, and the rain gathered along the way gives the rivers; large filled
// depressions become lakes. Positions are in the grid's picture space scaled to [0, 1]
// (x to the east, y down from the north edge).
#include "coveragemask.h"

#include <cstddef>
#include <vector>

class HeightField;

struct River {
    std::vector<PointF> points; // from the spring downstream
    std::vector<double> flow;   // gathered rain at each point, in cells
};

class Hydrology {
public:
    // Cells that gather at least `riverThreshold` cells of rain carry a river; filled
    // depressions of at least `minLakeCells` cells are lakes.
    Hydrology(const HeightField& field, double riverThreshold, int minLakeCells);

    int Size() const { return size_; }
    const std::vector<River>& Rivers() const { return rivers_; }
    bool IsLake(int x, int y) const { return lake_[Index(x, y)] != 0; }
    bool IsRiver(int x, int y) const { return river_[Index(x, y)] != 0; }
    // The water surface of a lake cell (metres).
    float LakeLevel(int x, int y) const { return filled_[Index(x, y)]; }
    double RiverThreshold() const { return threshold_; }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * size_ + x; }
    void Flood(const HeightField& field);
    void Accumulate(const HeightField& field);
    void FindLakes(const HeightField& field, int minLakeCells);
    void TraceRivers(const HeightField& field);

    int size_;
    double threshold_;
    std::vector<float> filled_;
    std::vector<int> parent_; // the cell each cell drains into, -1 at outlets
    std::vector<int> order_;  // cells from the lowest filled level up
    std::vector<double> flow_;
    std::vector<char> lake_;
    std::vector<char> river_;
    std::vector<River> rivers_;
};
