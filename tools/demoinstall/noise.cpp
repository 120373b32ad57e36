/*
 * Gradient noise on an integer lattice, seeded by a shuffled permutation. Gradient blends the dot
 * products of four corner gradients. Fbm and Ridged call it once per octave while rotating and
 * scaling the coordinates.
 */
#include "noise.h"

#include "rng.h"

#include <cmath>
#include <utility>

namespace {

// Twelve evenly spread unit gradients.
constexpr double kGrad[12][2] = {
    {1.0, 0.0},  {0.866, 0.5},   {0.5, 0.866},   {0.0, 1.0},  {-0.5, 0.866}, {-0.866, 0.5},
    {-1.0, 0.0}, {-0.866, -0.5}, {-0.5, -0.866}, {0.0, -1.0}, {0.5, -0.866}, {0.866, -0.5},
};

double Fade(double t) {
    // 6t^5 - 15t^4 + 10t^3: it gives 0 at t=0 and 1 at t=1, with zero slope and curvature at both
    // ends, so cell borders do not show.
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

} // namespace

Noise::Noise(std::uint64_t seed) {
    // A shuffle of 0..255 driven by the seed, copied twice into 512 entries. The nested lookup
    // perm_[x & 255] + (y & 255) reaches at most 510, so it stays in range.
    std::array<std::uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i)
        p[i] = static_cast<std::uint8_t>(i);
    Rng rng(seed);
    for (int i = 255; i > 0; --i)
        std::swap(p[i], p[rng.Int(0, i)]);
    for (int i = 0; i < 512; ++i)
        perm_[i] = p[i & 255];
}

int Noise::Hash(int x, int y) const {
    // Masking wraps the lattice every 256 cells, negative coordinates included. The result picks
    // one of the twelve gradients.
    return perm_[perm_[x & 255] + (y & 255)] % 12;
}

double Noise::Gradient(double x, double y) const {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double dx = x - fx;
    const double dy = y - fy;
    auto dot = [&](int cx, int cy, double ox, double oy) {
        const double* g = kGrad[Hash(ix + cx, iy + cy)];
        return g[0] * ox + g[1] * oy;
    };
    const double u = Fade(dx);
    const double v = Fade(dy);
    const double a = Lerp(dot(0, 0, dx, dy), dot(1, 0, dx - 1.0, dy), u);
    const double b = Lerp(dot(0, 1, dx, dy - 1.0), dot(1, 1, dx - 1.0, dy - 1.0), u);
    return Lerp(a, b, v) * 1.45;
}

double Noise::Fbm(double x, double y, int octaves) const {
    double sum = 0.0;
    double amplitude = 0.5;
    double norm = 0.0;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * Gradient(x, y);
        norm += amplitude;
        // Rotate a little between octaves so that lattice lines never line up.
        const double nx = 1.6 * x + 1.2 * y + 17.3;
        const double ny = -1.2 * x + 1.6 * y + 5.9;
        x = nx;
        y = ny;
        amplitude *= 0.5;
    }
    // Dividing by the sum of the amplitudes keeps the result in the range of one octave.
    return sum / norm;
}

double Noise::Ridged(double x, double y, int octaves) const {
    double sum = 0.0;
    double amplitude = 0.5;
    double norm = 0.0;
    double weight = 1.0;
    for (int o = 0; o < octaves; ++o) {
        double r = 1.0 - std::fabs(Gradient(x, y));
        // r is 1 where the noise crosses zero. Squaring it and multiplying by the previous
        // octave's value keeps fine crests only on strong coarse ones.
        r *= r * weight;
        weight = r > 1.0 ? 1.0 : r;
        sum += amplitude * r;
        norm += amplitude;
        const double nx = 1.6 * x + 1.2 * y + 7.1;
        const double ny = -1.2 * x + 1.6 * y + 11.3;
        x = nx;
        y = ny;
        amplitude *= 0.5;
    }
    return sum / norm;
}
