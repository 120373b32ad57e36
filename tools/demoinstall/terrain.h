#pragma once
// The relief of one demo theater as a function of the position: a coast running across
// the theater with a ragged, bay-cut line, rolling hills inland, mountain chains along
// given lines and isolated bumps (islands, massifs, basins). Coordinates are normalised:
// u grows to the east, v to the north, both from 0 to 1 over the theater. Heights are in
// metres, the sea below 0.
#include "noise.h"

#include <cstdint>
#include <vector>

struct TerrainStyle {
    struct Ridge {
        double au, av, bu, bv; // the chain's axis
        double width;          // normalised half-width
        double height;         // metres at the crest
    };
    struct Bump {
        double u, v;
        double radius; // normalised
        double height; // metres, negative for a basin
    };

    std::uint64_t seed = 1;
    double coastU = 0.3, coastV = 0.5;   // a point on the mean coast line
    double inlandU = 1.0, inlandV = 0.0; // unit vector pointing inland
    double raggedness = 0.08;            // how far bays and capes reach
    double lowlandHeight = 350.0;        // height reached well inland, before hills
    std::vector<Ridge> ridges;
    std::vector<Bump> bumps;
};

class Terrain {
public:
    explicit Terrain(TerrainStyle style);

    double Height(double u, double v) const;
    // How far inland (positive) or out at sea (negative) the warped coast model puts a
    // point, before hills and bumps; used to grade sea depth.
    double Inland(double u, double v) const;
    // Small-scale relief of about `frequency` waves across the theater, added when a coarse
    // sample is refined to a finer grid.
    double FineDetail(double u, double v, double height, double frequency) const;

private:
    double RidgeHeight(double u, double v) const;
    double BumpHeight(double u, double v) const;

    TerrainStyle style_;
    Noise warp_;
    Noise detail_;
    Noise hills_;
    Noise ridged_;
};
