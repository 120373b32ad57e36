/*
 * Answers placement queries on a coarse grid the size of the hydrology map, sampling the full
 * relief at each cell centre. Land, Shore, Sea and RiverCrossing each pass a test to the shared
 * Nearest search. Nearest scans a disc of cells around the start and keeps the closest cell that
 * passes the test and lies outside every reserved circle. Reserve adds to those circles, so the
 * order of queries and reservations decides what later calls return. Grid rows run south from the
 * top while v runs north, hence the 1 - v flips.
 */
#include "sitefinder.h"

#include "heightfield.h"
#include "hydrology.h"

#include <algorithm>
#include <cmath>

SiteFinder::SiteFinder(const HeightField& field, const Hydrology& hydrology, double theaterMetres)
    : field_(field), hydrology_(hydrology), n_(hydrology.Size()), metres_(theaterMetres) {}

float SiteFinder::Cell(int x, int y) const {
    // The coarse cell's height: the full-resolution height at its centre.
    const double u = (x + 0.5) / n_;
    // Row 0 is the northern edge: y = 0 with n = 100 gives v = 0.995.
    const double v = 1.0 - (y + 0.5) / n_;
    return static_cast<float>(field_.AtUV(u, v));
}

bool SiteFinder::Wet(int x, int y) const {
    return Cell(x, y) < 0.0f || hydrology_.IsLake(x, y);
}

bool SiteFinder::NearWater(int x, int y, int radius) const {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Neighbours off the grid are clamped to the edge cell, so edge cells may be tested
            // more than once rather than skipped.
            const int cx = std::clamp(x + dx, 0, n_ - 1);
            const int cy = std::clamp(y + dy, 0, n_ - 1);
            if (Wet(cx, cy) || hydrology_.IsRiver(cx, cy))
                return true;
        }
    }
    return false;
}

// Spread between the highest and lowest cell heights in a square of side 2 * radius + 1.
double SiteFinder::Relief(int x, int y, int radius) const {
    float lo = Cell(x, y);
    float hi = lo;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const float h = Cell(std::clamp(x + dx, 0, n_ - 1), std::clamp(y + dy, 0, n_ - 1));
            lo = std::min(lo, h);
            hi = std::max(hi, h);
        }
    }
    return hi - lo;
}

template <typename Accept>
std::optional<SpotUV> SiteFinder::Nearest(double u, double v, double reach, Accept accept) const {
    const int cx = std::clamp(static_cast<int>(u * n_), 0, n_ - 1);
    const int cy = std::clamp(static_cast<int>((1.0 - v) * n_), 0, n_ - 1);
    // reach is normalised: reach 0.05 on a 400-cell grid searches 20 cells out.
    const int r = static_cast<int>(std::ceil(reach * n_));
    std::optional<SpotUV> best;
    long bestD2 = 0;
    // Cells within two of the border are never candidates, so RiverCrossing's unclamped lookups
    // one cell away stay inside the grid.
    for (int y = std::max(cy - r, 2); y <= std::min(cy + r, n_ - 3); ++y) {
        for (int x = std::max(cx - r, 2); x <= std::min(cx + r, n_ - 3); ++x) {
            const long d2 =
                static_cast<long>(x - cx) * (x - cx) + static_cast<long>(y - cy) * (y - cy);
            // Cells outside the disc, or no nearer than the current best, are skipped before the
            // costlier test; on a tie the earlier cell in row-major order stays.
            if (d2 > static_cast<long>(r) * r || (best && d2 >= bestD2))
                continue;
            SpotUV spot{(x + 0.5) / n_, 1.0 - (y + 0.5) / n_};
            // accept may write into spot, as Shore does with its sea direction.
            if (!Taken(spot) && accept(x, y, spot)) {
                best = spot;
                bestD2 = d2;
            }
        }
    }
    return best;
}

std::optional<SpotUV> SiteFinder::Land(double u, double v, double reach, double maxRelief) const {
    // Window in cells covering about 2000 m each way: a 200 km theater on 400 cells gives 500 m
    // cells and a window of 4, so Relief spans 9 cells, 4.5 km.
    const int window = std::max(1, static_cast<int>(std::lround(2000.0 / (metres_ / n_))));
    return Nearest(u, v, reach, [&](int x, int y, SpotUV&) {
        const float h = Cell(x, y);
        // Height strictly between 8 and 1400, and no water or river in the 3 x 3 block around.
        return h > 8.0f && h < 1400.0f && !NearWater(x, y, 1) && Relief(x, y, window) <= maxRelief;
    });
}

std::optional<SpotUV> SiteFinder::Shore(double u, double v, double reach) const {
    return Nearest(u, v, reach, [&](int x, int y, SpotUV& spot) {
        const float h = Cell(x, y);
        if (h < 2.0f || h > 80.0f || hydrology_.IsLake(x, y))
            return false;
        // Open sea close by, on one side: the average direction to the sea cells around.
        double su = 0.0, sv = 0.0;
        int sea = 0;
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                if (Cell(std::clamp(x + dx, 0, n_ - 1), std::clamp(y + dy, 0, n_ - 1)) < -5.0f) {
                    su += dx;
                    // dy is negated because rows grow southward while seaV points north.
                    sv -= dy;
                    ++sea;
                }
            }
        }
        const double len = std::hypot(su, sv);
        // Refused if fewer than 6 or more than 30 of the 49 cells lie below -5, or if the sea
        // cells are spread so evenly that their summed direction vanishes.
        if (sea < 6 || sea > 30 || len < 1e-9)
            return false;
        spot.seaU = su / len;
        spot.seaV = sv / len;
        return true;
    });
}

std::optional<SpotUV> SiteFinder::Sea(double u, double v, double reach, double minDepth) const {
    return Nearest(u, v, reach, [&](int x, int y, SpotUV&) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                // Every cell of the 5 x 5 block must be at least minDepth deep: minDepth 10
                // refuses any cell above -10.
                if (Cell(std::clamp(x + dx, 0, n_ - 1), std::clamp(y + dy, 0, n_ - 1)) > -minDepth)
                    return false;
            }
        }
        return true;
    });
}

std::optional<SpotUV> SiteFinder::RiverCrossing(double u, double v, double reach) const {
    return Nearest(u, v, reach, [&](int x, int y, SpotUV&) {
        // All four direct neighbours must be dry, which refuses spots where the river meets sea or
        // lake.
        return hydrology_.IsRiver(x, y) && !hydrology_.IsLake(x, y) && Cell(x, y) > 5.0f &&
               !Wet(x + 1, y) && !Wet(x - 1, y) && !Wet(x, y + 1) && !Wet(x, y - 1);
    });
}

void SiteFinder::Reserve(double u, double v, double radius) {
    reserved_.push_back({u, v, radius});
}

bool SiteFinder::Taken(const SpotUV& spot) const {
    for (const Reserved& r : reserved_) {
        // Strict comparison: a spot exactly radius away is free.
        if (std::hypot(spot.u - r.u, spot.v - r.v) < r.radius)
            return true;
    }
    return false;
}

bool SiteFinder::IsWaterAt(double u, double v) const {
    // The coarse cell serves only the lake test; the height comes straight from the full relief.
    const int x = std::clamp(static_cast<int>(u * n_), 0, n_ - 1);
    const int y = std::clamp(static_cast<int>((1.0 - v) * n_), 0, n_ - 1);
    return field_.AtUV(u, v) < 0.0 || hydrology_.IsLake(x, y);
}

double SiteFinder::HeightAt(double u, double v) const {
    return field_.AtUV(u, v);
}
