/*
 * Builds, resamples and interpolates square height grids taken from a Terrain. Sample evaluates
 * the terrain at every cell centre, with rows counted from the north. Reduced averages square
 * blocks into a coarser grid. Refined doubles the resolution by cubic interpolation of the
 * existing cells, then adds the terrain's fine detail at the new resolution. AtUV reads any grid
 * bilinearly, using the same north-up convention that Sample wrote.
 */
#include "heightfield.h"

#include "parallelrows.h"
#include "terrain.h"

#include <algorithm>
#include <cmath>
#include <utility>

HeightField::HeightField(int size, std::vector<float> heights)
    : size_(size), h_(std::move(heights)) {}

HeightField HeightField::Sample(const Terrain& terrain, int size) {
    std::vector<float> h(static_cast<size_t>(size) * size);
    ParallelRows(size, [&](int y) {
        // v is flipped because row 0 is the north edge: with size 4, row 0 samples v = 0.875 and
        // row 3 samples v = 0.125.
        const double v = 1.0 - (y + 0.5) / size;
        for (int x = 0; x < size; ++x)
            h[static_cast<size_t>(y) * size + x] =
                static_cast<float>(terrain.Height((x + 0.5) / size, v));
    });
    return HeightField(size, std::move(h));
}

double HeightField::AtUV(double u, double v) const {
    // Shifting by half a cell puts u onto cell-centre coordinates, and clamping holds edge points
    // on the outer centres. With size 4, u = 0.05 gives fx = -0.3, which is clamped to 0, so the
    // edge cell is returned unblended.
    const double fx = std::clamp(u * size_ - 0.5, 0.0, size_ - 1.0);
    const double fy = std::clamp((1.0 - v) * size_ - 0.5, 0.0, size_ - 1.0);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    // x1 and y1 stay in range when fx sits on the last centre; tx is then 0, so the repeated
    // neighbour gets no weight.
    const int x1 = std::min(x0 + 1, size_ - 1);
    const int y1 = std::min(y0 + 1, size_ - 1);
    const double tx = fx - x0;
    const double ty = fy - y0;
    const double top = At(x0, y0) + (At(x1, y0) - At(x0, y0)) * tx;
    const double bottom = At(x0, y1) + (At(x1, y1) - At(x0, y1)) * tx;
    return top + (bottom - top) * ty;
}

HeightField HeightField::Reduced(int factor) const {
    // Integer division drops leftover rows and columns: size 10 with factor 3 gives a 3 by 3 grid
    // that covers only the first 9 cells each way.
    const int n = size_ / factor;
    std::vector<float> h(static_cast<size_t>(n) * n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            double sum = 0.0;
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx)
                    sum += At(x * factor + dx, y * factor + dy);
            }
            h[static_cast<size_t>(y) * n + x] = static_cast<float>(sum / (factor * factor));
        }
    }
    return HeightField(n, std::move(h));
}

float HeightField::Clamped(int x, int y) const {
    // Repeats the edge cells outward, so the 4 by 4 cubic stencil reads the nearest edge value
    // beyond the border.
    return At(std::clamp(x, 0, size_ - 1), std::clamp(y, 0, size_ - 1));
}

namespace {

// Catmull-Rom weights for a point at fraction t between p1 and p2.
void CubicWeights(double t, double w[4]) {
    // The four weights sum to 1 for every t, so a flat grid interpolates to the same flat height
    // before detail is added.
    const double t2 = t * t;
    const double t3 = t2 * t;
    w[0] = 0.5 * (-t3 + 2.0 * t2 - t);
    w[1] = 0.5 * (3.0 * t3 - 5.0 * t2 + 2.0);
    w[2] = 0.5 * (-3.0 * t3 + 4.0 * t2 + t);
    w[3] = 0.5 * (t3 - t2);
}

} // namespace

HeightField HeightField::Refined(const Terrain& terrain) const {
    const int n = size_ * 2;
    std::vector<float> h(static_cast<size_t>(n) * n);
    // Fine cell centres fall a quarter of a coarse cell either side of a coarse centre.
    double wLow[4], wHigh[4];
    // A fine cell centre lies at y/2 - 0.25 in coarse units. For an even fine index that is three
    // quarters of the way past coarse centre cy; for an odd one it is a quarter past.
    CubicWeights(0.75, wLow);
    CubicWeights(0.25, wHigh);
    ParallelRows(n, [&](int y) {
        // C++ division truncates toward zero, so for y = 0 the expression (y - 1) / 2 is 0 and the
        // correction makes it -1. The stencil then spans rows -2 to 1, and Clamped folds the
        // negative rows onto row 0.
        const int cy = (y - 1) / 2 - ((y - 1) < 0 ? 1 : 0); // floor((y - 1) / 2)
        const double* wy = (y % 2 == 0) ? wLow : wHigh;
        const double v = 1.0 - (y + 0.5) / n;
        for (int x = 0; x < n; ++x) {
            const int cx = (x - 1) / 2 - ((x - 1) < 0 ? 1 : 0);
            const double* wx = (x % 2 == 0) ? wLow : wHigh;
            double sum = 0.0;
            for (int j = 0; j < 4; ++j) {
                double rowSum = 0.0;
                for (int i = 0; i < 4; ++i)
                    rowSum += wx[i] * Clamped(cx - 1 + i, cy - 1 + j);
                sum += wy[j] * rowSum;
            }
            const double u = (x + 0.5) / n;
            h[static_cast<size_t>(y) * n + x] =
                static_cast<float>(sum + terrain.FineDetail(u, v, sum, n / 3.0));
        }
    });
    return HeightField(n, std::move(h));
}
