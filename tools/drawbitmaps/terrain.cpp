/*
 * Generates a repeatable height field and colours it as terrain. Lattice hashes integer grid
 * corners to values in [0, 1], ValueNoise blends the four corners around a point, and
 * TerrainHeight sums five octaves of that noise plus a linear tilt. RenderTerrain then asks
 * TerrainHeight for three heights per pixel: its own, the one diagonally below-right for hill
 * shading, and the one to its right for contour lines. BandColour maps each height to a colour
 * band after moving the coast to the style's sea level.
 */
#include "terrain.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
double Lattice(int x, int y, unsigned seed) {
    // The same (x, y, seed) always gives the same value, since it only multiplies and xor-shifts
    // in unsigned 32-bit arithmetic, where overflow wraps.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits divided by their maximum give a value in [0, 1], both ends included.
    return (h & 0xFFFFFFu) / double(0xFFFFFF);
}

double Smooth(double t) {
    // Smoothstep: 0 at 0, 1 at 1, with zero slope at both ends, so the noise shows no creases
    // along cell edges.
    return t * t * (3.0 - 2.0 * t);
}

double ValueNoise(double x, double y, unsigned seed) {
    // floor rather than truncation keeps negative coordinates in the right cell.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = Smooth(x - x0);
    const double fy = Smooth(y - y0);
    // Neighbouring cells share their corner values, so the blend is continuous from one cell to
    // the next.
    const double top = Lattice(x0, y0, seed) * (1 - fx) + Lattice(x0 + 1, y0, seed) * fx;
    const double bottom = Lattice(x0, y0 + 1, seed) * (1 - fx) + Lattice(x0 + 1, y0 + 1, seed) * fx;
    return top * (1 - fy) + bottom * fy;
}

struct Band {
    double top;
    QColor colour;
};

// Hypsometric tints from the sea floor to the peaks.
const Band kBands[] = {
    {0.30, QColor(22, 58, 104)},   {0.44, QColor(40, 92, 148)},  {0.48, QColor(70, 130, 178)},
    {0.50, QColor(214, 204, 156)}, {0.58, QColor(118, 160, 88)}, {0.66, QColor(150, 170, 98)},
    {0.76, QColor(176, 160, 104)}, {0.88, QColor(150, 120, 86)}, {1.01, QColor(236, 234, 228)},
};

QColor BandColour(double h, double seaLevel) {
    // Move the coast to the style's sea level by stretching the height around it.
    const double shifted =
        h < seaLevel ? h / seaLevel * 0.49 : 0.49 + (h - seaLevel) / (1 - seaLevel) * 0.51;
    // Bands are in rising order of top, so the first top above the shifted height wins. Shifted
    // heights from 0.48 to 0.50 fall in the coast band, including some just under water.
    for (const Band& band : kBands) {
        if (shifted < band.top) {
            return band.colour;
        }
    }
    // Reached only when no top exceeds the shifted height. The last top, 1.01, lies above any
    // shifted value from a height in [0, 1].
    return kBands[std::size(kBands) - 1].colour;
}

QColor Shade(QColor colour, double light) {
    // Each channel is scaled and clamped to 0..255. The result is opaque, since the input's alpha
    // is not carried over.
    const auto scale = [light](int v) { return std::clamp(static_cast<int>(v * light), 0, 255); };
    return QColor(scale(colour.red()), scale(colour.green()), scale(colour.blue()));
}
} // namespace

double TerrainHeight(double x, double y, const TerrainStyle& style) {
    double sum = 0.0;
    double amplitude = 1.0;
    double total = 0.0;
    // With featureSize 140, the first octave spans 140 pixels per cell and the fifth spans 8.75
    // (frequency doubles four times).
    double frequency = 1.0 / style.featureSize;
    for (int octave = 0; octave < 5; ++octave) {
        // Each octave gets its own seed, so the octaves do not repeat one another's pattern.
        sum += amplitude * ValueNoise(x * frequency, y * frequency, style.seed + octave * 17u);
        total += amplitude;
        amplitude *= 0.5;
        frequency *= 2.0;
    }
    const double bias = x * style.landBias.x() + y * style.landBias.y();
    // The amplitudes add up to 1.9375, so dividing by total brings the noise back into [0, 1]
    // before the tilt. The clamp holds the result in range.
    return std::clamp(sum / total + bias, 0.0, 1.0);
}

QImage RenderTerrain(QSize size, const TerrainStyle& style) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double h = TerrainHeight(x, y, style);
            const QColor band = BandColour(h, style.seaLevel);
            // Positive when the ground rises toward the lower right, which darkens the pixel, so
            // the light seems to come from the upper left.
            const double slope = TerrainHeight(x + 1, y + 1, style) - h;
            const bool land = h >= style.seaLevel;
            // Sea stays unshaded. On land, a slope of 0.005 gives 1 - 0.2 = 0.8, and the clamp
            // keeps the light between 0.7 and 1.25.
            const double light = land ? std::clamp(1.0 - slope * 40.0, 0.7, 1.25) : 1.0;
            const bool contour =
                land && BandColour(TerrainHeight(x + 1, y, style), style.seaLevel) != band;
            line[x] = Shade(band, contour ? light * 0.82 : light).rgb();
        }
    }
    return image;
}
