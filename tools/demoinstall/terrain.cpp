#include "terrain.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double SmoothStep(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double SegmentDistance(double u, double v, double au, double av, double bu, double bv) {
    const double du = bu - au;
    const double dv = bv - av;
    const double len2 = du * du + dv * dv;
    double t = len2 > 0.0 ? ((u - au) * du + (v - av) * dv) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double pu = au + t * du - u;
    const double pv = av + t * dv - v;
    return std::sqrt(pu * pu + pv * pv);
}

} // namespace

Terrain::Terrain(TerrainStyle style)
    : style_(std::move(style)), warp_(style_.seed * 7 + 1), detail_(style_.seed * 7 + 2),
      hills_(style_.seed * 7 + 3), ridged_(style_.seed * 7 + 4) {}

double Terrain::Inland(double u, double v) const {
    // Two scales of warping: broad capes and gulfs, then ragged bays and headlands.
    const double r = style_.raggedness;
    const double bu = u + 2.2 * r * warp_.Fbm(u * 1.4 + 13.1, v * 1.4 + 7.7, 3);
    const double bv = v + 2.2 * r * warp_.Fbm(u * 1.4 + 31.7, v * 1.4 + 3.3, 3);
    const double wu = bu + r * warp_.Fbm(bu * 3.4 + 5.3, bv * 3.4 + 1.1, 4);
    const double wv = bv + r * warp_.Fbm(bu * 3.4 + 9.9, bv * 3.4 + 6.2, 4);
    return (wu - style_.coastU) * style_.inlandU + (wv - style_.coastV) * style_.inlandV;
}

double Terrain::RidgeHeight(double u, double v) const {
    double h = 0.0;
    double crest = -1.0; // the shared crest noise, computed once when needed
    for (const TerrainStyle::Ridge& r : style_.ridges) {
        const double d = SegmentDistance(u, v, r.au, r.av, r.bu, r.bv) / r.width;
        if (d > 3.0)
            continue;
        if (crest < 0.0) {
            crest = ridged_.Ridged(u * 9.0, v * 9.0, 6);
            crest *= crest;
        }
        h += r.height * std::exp(-d * d) * (0.25 + 0.75 * crest);
    }
    return h;
}

double Terrain::BumpHeight(double u, double v) const {
    double h = 0.0;
    for (const TerrainStyle::Bump& b : style_.bumps) {
        double du = (u - b.u) / b.radius;
        double dv = (v - b.v) / b.radius;
        if (du * du + dv * dv > 16.0)
            continue;
        // Warped at the bump's own scale: an island or massif gets capes, coves and spurs
        // rather than a round cone; a basin stays a smooth hollow.
        const bool raised = b.height > 0.0;
        const double su = du * 0.8 + b.u * 37.0;
        const double sv = dv * 0.8 + b.v * 37.0;
        const double reach = raised ? 1.1 : 0.35;
        du += reach * warp_.Fbm(su + 5.5, sv + 2.5, 4);
        dv += reach * warp_.Fbm(su + 1.5, sv + 8.5, 4);
        const double crest = raised ? 0.7 + 0.6 * ridged_.Ridged(su * 1.5, sv * 1.5, 4) : 1.0;
        h += b.height * std::exp(-(du * du + dv * dv)) * crest;
    }
    return h;
}

double Terrain::Height(double u, double v) const {
    const double t = Inland(u, v);
    double h;
    if (t < 0.0) // a shallow shelf, then the slope down to deep water
        h = -30.0 - 160.0 * SmoothStep(0.0, 0.05, -t) - 1500.0 * SmoothStep(0.05, 0.3, -t);
    else
        h = 6.0 + style_.lowlandHeight * std::min(t, 1.2) / 0.6; // a steady rise drains well
    const double land = SmoothStep(-0.02, 0.12, t);
    h += 70.0 * detail_.Fbm(u * 11.0, v * 11.0, 4);
    const double rolling = 0.5 + 0.5 * hills_.Fbm(u * 5.0 + 3.1, v * 5.0 + 9.4, 5);
    h += land * 520.0 * rolling * rolling * rolling;
    h += RidgeHeight(u, v) * SmoothStep(-0.05, 0.1, t + 0.05);
    h += BumpHeight(u, v);
    return h;
}

double Terrain::FineDetail(double u, double v, double height, double frequency) const {
    // Grain below the sampling grid, stronger in the mountains, faint at sea. Halving
    // amplitude per doubling of frequency continues the coarse relief's spectrum.
    const double amplitude =
        (height < 0.0 ? 1.5 : 1.5 + std::min(height, 2500.0) * 0.03) * (350.0 / frequency);
    return amplitude * detail_.Gradient(u * frequency + 3.7, v * frequency + 1.9);
}
