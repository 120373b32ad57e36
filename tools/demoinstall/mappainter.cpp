/*
 * Paints a topographic picture of the scene's height grid: tinted and hill-shaded relief, woods,
 * rivers, lakes, roads, settlements, runways and structures, a lettered grid, and a title
 * cartouche with a scale bar. The constructor precomputes two coarse fields, blurred lake cells
 * and wood noise, which the layers later sample bilinearly per pixel. Paint runs the layers in a
 * fixed stacking order and passes one CoverageMask to those that need it; each of these clears the
 * mask before filling it. Line widths are given for a 2048-pixel picture and scaled by size /
 * 2048.
 */
#include "mappainter.h"

#include "heightfield.h"
#include "hydrology.h"
#include "noise.h"
#include "pixelfont.h"
#include "polyline.h"
#include "rng.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Ramp interpolates linearly between consecutive stops, so each table must be sorted by height.
struct Stop {
    double h;
    double r, g, b;
};

// Muted hypsometric tints, as on a printed topographic sheet.
constexpr Stop kSea[] = {
    {-2000, 30, 66, 120}, {-700, 44, 92, 150}, {-200, 70, 128, 180},
    {-40, 116, 170, 208}, {0, 150, 196, 224},
};
constexpr Stop kLand[] = {
    {0, 212, 206, 160},    {5, 158, 190, 118},    {120, 172, 200, 128},  {350, 198, 206, 146},
    {650, 216, 202, 148},  {1000, 198, 172, 126}, {1500, 170, 142, 112}, {2050, 152, 134, 122},
    {2500, 226, 224, 222}, {3200, 246, 246, 248},
};

// Heights below the first stop take its colour and heights above the last take the last one's.
// With kLand, h = 60 lies between 5 and 120, so t = 55 / 115 ≈ 0.478 and red is 158 + 14 × 0.478 ≈
// 164.7, rounded to 165.
template <size_t N> Rgb Ramp(const Stop (&stops)[N], double h) {
    if (h <= stops[0].h)
        return {static_cast<std::uint8_t>(stops[0].r), static_cast<std::uint8_t>(stops[0].g),
                static_cast<std::uint8_t>(stops[0].b)};
    for (size_t i = 1; i < N; ++i) {
        if (h <= stops[i].h) {
            const double t = (h - stops[i - 1].h) / (stops[i].h - stops[i - 1].h);
            auto mix = [&](double a, double b) {
                return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
            };
            return {mix(stops[i - 1].r, stops[i].r), mix(stops[i - 1].g, stops[i].g),
                    mix(stops[i - 1].b, stops[i].b)};
        }
    }
    const Stop& s = stops[N - 1];
    return {static_cast<std::uint8_t>(s.r), static_cast<std::uint8_t>(s.g),
            static_cast<std::uint8_t>(s.b)};
}

// A factor above 1 brightens the colour and one below 1 darkens it; each channel is clamped to 0
// to 255.
Rgb Scale(Rgb c, double f) {
    auto s = [&](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(v * f), 0L, 255L));
    };
    return {s(c.r), s(c.g), s(c.b)};
}

// Returns 0 at or below a and 1 at or above b, with zero slope at both ends.
double SmoothStep(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

constexpr Rgb kWater{112, 166, 208};
constexpr Rgb kRiver{64, 116, 184};
constexpr Rgb kRoadCasing{96, 72, 58};
constexpr Rgb kMainRoad{236, 170, 78};
constexpr Rgb kMinorRoad{250, 236, 196};
constexpr Rgb kBuilt{150, 88, 80};
constexpr Rgb kInk{40, 40, 46};
constexpr Rgb kPaper{250, 248, 240};

} // namespace

MapPainter::MapPainter(const MapScene& scene) : scene_(scene), size_(scene.field->Size()) {
    PrepareLakes();
    PrepareWoods();
}

// Layers go in stacking order: lakes are blended over rivers, roads and towns lie over water, and
// the grid and cartouche lie over everything.
RgbImage MapPainter::Paint() const {
    RgbImage image(size_, size_);
    CoverageMask mask(size_, size_);
    PaintRelief(image);
    PaintWoods(image);
    PaintRivers(image, mask);
    PaintLakes(image);
    PaintRoads(image, mask);
    PaintSettlements(image, mask);
    PaintRunways(image, mask);
    PaintGrid(image, mask);
    PaintCartouche(image, mask);
    return image;
}

double MapPainter::LakeCover(int x, int y) const {
    return SampleGrid(lakeField_, lakeSize_, x, y);
}

// Maps pixel centres onto coarse cell centres. With size 2048 and n 512, pixel 10 falls at 10.5 ×
// 0.25 − 0.5 = 2.125, between coarse cells 2 and 3.
double MapPainter::SampleGrid(const std::vector<float>& grid, int n, int x, int y) const {
    // Bilinear between the coarse cell centres.
    const double fx = std::clamp((x + 0.5) * n / size_ - 0.5, 0.0, n - 1.0);
    const double fy = std::clamp((y + 0.5) * n / size_ - 0.5, 0.0, n - 1.0);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, n - 1);
    const int y1 = std::min(y0 + 1, n - 1);
    const double tx = fx - x0;
    const double ty = fy - y0;
    auto at = [&](int cx, int cy) { return grid[static_cast<size_t>(cy) * n + cx]; };
    const double top = at(x0, y0) * (1.0 - tx) + at(x1, y0) * tx;
    const double bottom = at(x0, y1) * (1.0 - tx) + at(x1, y1) * tx;
    return top * (1.0 - ty) + bottom * ty;
}

void MapPainter::PrepareLakes() {
    // The lake cells blurred a little: the 0.5 contour becomes a smooth shore.
    const Hydrology& hy = *scene_.hydrology;
    lakeSize_ = hy.Size();
    const int n = lakeSize_;
    std::vector<float> rows(static_cast<size_t>(n) * n, 0.0f);
    lakeField_.assign(static_cast<size_t>(n) * n, 0.0f);
    // A separable binomial blur, run across rows and then down columns, with edge cells repeated.
    // An isolated lake cell keeps only 6/16 × 6/16 ≈ 0.14 at its centre, below the 0.5 shore, so
    // one-cell lakes do not appear.
    constexpr float kKernel[5] = {1.0f / 16, 4.0f / 16, 6.0f / 16, 4.0f / 16, 1.0f / 16};
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float sum = 0.0f;
            for (int k = -2; k <= 2; ++k)
                sum += kKernel[k + 2] * hy.IsLake(std::clamp(x + k, 0, n - 1), y);
            rows[static_cast<size_t>(y) * n + x] = sum;
        }
    }
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float sum = 0.0f;
            for (int k = -2; k <= 2; ++k)
                sum +=
                    kKernel[k + 2] * rows[static_cast<size_t>(std::clamp(y + k, 0, n - 1)) * n + x];
            lakeField_[static_cast<size_t>(y) * n + x] = sum;
        }
    }
}

void MapPainter::PrepareWoods() {
    // Wood density on a quarter-resolution grid; the painter interpolates it.
    woodsSize_ = std::max(size_ / 4, 1);
    const int n = woodsSize_;
    woodsField_.assign(static_cast<size_t>(n) * n, 0.0f);
    const Noise noise(scene_.seed * 31 + 5);
    for (int y = 0; y < n; ++y) {
        const double v = (y + 0.5) / n;
        for (int x = 0; x < n; ++x) {
            const double u = (x + 0.5) / n;
            woodsField_[static_cast<size_t>(y) * n + x] =
                static_cast<float>(noise.Fbm(u * 14.0, v * 14.0, 5));
        }
    }
}

bool MapPainter::IsWater(int x, int y) const {
    // Water is the sea below height 0, or a lake where the blurred field reaches the 0.5 shore.
    return scene_.field->At(x, y) < 0.0f || LakeCover(x, y) >= 0.5;
}

void MapPainter::PaintRelief(RgbImage& image) const {
    const HeightField& f = *scene_.field;
    // cell is the ground width of one pixel, so the slopes come out in metres per metre.
    const double cell = scene_.theaterMetres / size_;
    // Light from the north-west, 45 degrees up; relief exaggerated so hills read at once.
    const double lx = -0.5, ly = -0.5, lz = 0.70710678;
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const double h = f.At(x, y);
            // Land slopes are tripled, and sea slopes are left as they are.
            const double ex = h < 0.0 ? 1.0 : 3.0;
            const double dzdx =
                (f.At(std::min(x + 1, size_ - 1), y) - f.At(std::max(x - 1, 0), y)) / (2.0 * cell) *
                ex;
            const double dzdy =
                (f.At(x, std::min(y + 1, size_ - 1)) - f.At(x, std::max(y - 1, 0))) / (2.0 * cell) *
                ex;
            const double norm = std::sqrt(dzdx * dzdx + dzdy * dzdy + 1.0);
            // The light vector has unit length and the dot product is taken with the surface
            // normal. Flat ground gives exactly lz, so its shade is 1; slopes facing north-west
            // exceed lz and are brightened.
            const double lambert = (-dzdx * lx - dzdy * ly + lz) / norm;
            // Land contrast is 1.1 and sea contrast 0.5. A land lambert of 0.5 gives 1 + 1.1 ×
            // (0.5 − 0.707) ≈ 0.77.
            double shade = 1.0 + (h < 0.0 ? 0.5 : 1.1) * (lambert - lz);
            shade = std::clamp(shade, 0.45, 1.25);
            const Rgb base = h < 0.0 ? Ramp(kSea, h) : Ramp(kLand, h);
            image.Set(x, y, Scale(base, shade));
        }
    }
    // A fine dark line along the shore.
    for (int y = 1; y < size_ - 1; ++y) {
        for (int x = 1; x < size_ - 1; ++x) {
            if (f.At(x, y) >= 0.0f)
                continue;
            const bool shore = f.At(x + 1, y) >= 0.0f || f.At(x - 1, y) >= 0.0f ||
                               f.At(x, y + 1) >= 0.0f || f.At(x, y - 1) >= 0.0f;
            if (shore)
                image.Blend(x, y, {58, 96, 136}, 0.55);
        }
    }
}

void MapPainter::PaintWoods(RgbImage& image) const {
    const HeightField& f = *scene_.field;
    const Noise grain(scene_.seed * 31 + 6);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const double h = f.At(x, y);
            // Woods appear only between 12 and 1900 m; the smooth steps below fade them in up to
            // 60 m and out above 1500 m.
            if (h < 12.0 || h > 1900.0)
                continue;
            const double n = SampleGrid(woodsField_, woodsSize_, x, y);
            if (n < 0.02)
                continue;
            // Fine noise on pixel coordinates roughens the outline that the coarse field alone
            // would leave smooth.
            const double edge = 0.05 * grain.Gradient(x * 0.35, y * 0.35);
            // A density from 0.06 to 0.12 ramps the cover from none to full; n + edge = 0.09 gives
            // 0.5 before the height fades are applied.
            const double cover = SmoothStep(0.06, 0.12, n + edge) * SmoothStep(12.0, 60.0, h) *
                                 (1.0 - SmoothStep(1500.0, 1900.0, h));
            if (cover > 0.0)
                image.Blend(x, y, {84, 128, 78}, 0.42 * cover);
        }
    }
}

void MapPainter::PaintLakes(RgbImage& image) const {
    // sharpness turns lake-field units into roughly pixels across the blurred shore, so the edge
    // stays equally crisp at any resolution. A 2048-pixel picture over a 512-cell grid gives 10.
    const double sharpness = 2.5 * size_ / lakeSize_;
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            // Sea pixels keep their relief colour.
            if (scene_.field->At(x, y) < 0.0f)
                continue;
            const double c = LakeCover(x, y);
            if (c <= 0.3)
                continue;
            const double d = (c - 0.5) * sharpness; // about a pixel per unit
            // A darker shore tone reaches full strength just inside the 0.5 contour, and the lake
            // colour follows further in. With sharpness 10, c = 0.5 gives d = 0, so 0.9 of the
            // shore tone and no water; c = 0.7 gives d = 2, so both at full strength.
            image.Blend(x, y, {70, 116, 164}, std::clamp(d + 0.9, 0.0, 1.0));
            image.Blend(x, y, kWater, std::clamp(d - 0.6, 0.0, 1.0));
        }
    }
}

void MapPainter::PaintRivers(RgbImage& image, CoverageMask& mask) const {
    mask.Clear();
    const double threshold = scene_.hydrology->RiverThreshold();
    const double px = size_ / 2048.0;
    const double cell = 1.0 / scene_.hydrology->Size();
    const Noise meander(scene_.seed * 31 + 7);
    int index = 0;
    for (const River& r : scene_.hydrology->Rivers()) {
        std::vector<PointF> kept;
        std::vector<double> keptFlow;
        // Points and flows are thinned by the same kept indices, so each flow stays paired with
        // its point; the tolerance is 0.9 of a cell.
        for (size_t i : SimplifiedIndices(r.points, 0.9 * cell)) {
            kept.push_back(r.points[i]);
            keptFlow.push_back(r.flow[i]);
        }
        std::vector<PointF> pts = SmoothPolyline(kept, 3);
        std::vector<double> flow = SmoothValues(keptFlow, 3);
        Resample(pts, flow, 0.5 * cell);
        std::vector<double> widths(pts.size());
        for (size_t i = 0; i < pts.size(); ++i) {
            pts[i] = {pts[i].x * size_, pts[i].y * size_};
            // Width grows with the log of flow over the threshold and is capped at 5. At the
            // threshold it is 0.8, and at four times the threshold 0.8 + 1.8 = 2.6, both then
            // scaled by px.
            widths[i] = std::min(0.8 + 0.9 * std::log2(flow[i] / threshold), 5.0) * px;
        }
        // Each river gets its own index so that bends differ between rivers; meandering works in
        // pixel coordinates, after scaling.
        Meander(pts, widths, meander, ++index);
        mask.StrokePolyline(pts, widths);
    }
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const float m = mask.At(x, y);
            // River coverage is dropped over the sea, so mouths do not paint into it.
            if (m > 0.0f && scene_.field->At(x, y) >= 0.0f)
                image.Blend(x, y, kRiver, m);
        }
    }
}

void MapPainter::Meander(std::vector<PointF>& pts, const std::vector<double>& widths,
                         const Noise& noise, int index) const {
    // Bends displaced sideways along the course, calm at both ends so that tributaries still
    // meet their river and mouths stay put.
    if (pts.size() < 3)
        return;
    // along holds the running length in pixels; it serves as the noise coordinate and drives the
    // taper at both ends.
    std::vector<double> along(pts.size(), 0.0);
    for (size_t i = 1; i < pts.size(); ++i)
        along[i] = along[i - 1] + std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    const double total = along.back();
    const double px = size_ / 2048.0;
    // Offsets are computed from the unmoved points, so each point's normal uses undisturbed
    // neighbours.
    std::vector<PointF> out = pts;
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        const double dx = pts[i + 1].x - pts[i - 1].x;
        const double dy = pts[i + 1].y - pts[i - 1].y;
        const double len = std::hypot(dx, dy);
        if (len <= 0.0)
            continue;
        const double s = along[i] / px;
        // The offset fades linearly to 0 within 40 px (at 2048) of either end; 20 px from the
        // spring it is at half strength.
        const double calm =
            std::min({1.0, along[i] / (40.0 * px), (total - along[i]) / (40.0 * px)});
        const double wave = noise.Gradient(s / 90.0, index * 7.31) +
                            0.5 * noise.Gradient(s / 28.0, index * 3.7 + 50.0);
        // Amplitude is 10 px plus 1.5 widths, times the two-octave wave. The point moves along
        // (-dy, dx), the normal to the chord between its neighbours.
        const double offset = wave * (10.0 * px + 1.5 * widths[i]) * calm;
        out[i] = {pts[i].x - dy / len * offset, pts[i].y + dx / len * offset};
    }
    pts = std::move(out);
}

void MapPainter::PaintRoads(RgbImage& image, CoverageMask& mask) const {
    const double px = size_ / 2048.0;
    // Rank 1 is drawn before rank 0, so main roads cross over minor ones. Each rank gets a dark
    // casing 1.8 px wider than the road, then its fill.
    for (int rank = 1; rank >= 0; --rank) {
        const double width = (rank == 0 ? 2.8 : 1.7) * px;
        std::vector<std::vector<PointF>> lines;
        for (const Road& road : scene_.roads) {
            if (road.rank != rank)
                continue;
            std::vector<PointF> pts = SmoothPolyline(road.points, 2);
            for (PointF& p : pts)
                p = {p.x * size_, p.y * size_};
            lines.push_back(std::move(pts));
        }
        mask.Clear();
        for (const auto& pts : lines)
            mask.StrokePolyline(pts, width + 1.8 * px);
        // All casings of a rank go down before any fill, so roads of the same rank join at
        // crossings without dark seams.
        image.Composite(mask, kRoadCasing, 0.9);
        mask.Clear();
        for (const auto& pts : lines)
            mask.StrokePolyline(pts, width);
        image.Composite(mask, rank == 0 ? kMainRoad : kMinorRoad, 1.0);
    }
}

void MapPainter::PaintSettlements(RgbImage& image, CoverageMask& mask) const {
    const double px = size_ / 2048.0;
    // The built-up area first, a soft pale patch, then the blocks on it.
    mask.Clear();
    // The pale patch covers three quarters of each town's radius and is kept off water.
    for (const Settlement& s : scene_.settlements)
        mask.FillDisc({s.centre.x * size_, s.centre.y * size_}, s.radius * size_ * 0.75);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            if (mask.At(x, y) > 0.0f && !IsWater(x, y))
                image.Blend(x, y, {222, 206, 192}, 0.55 * mask.At(x, y));
        }
    }
    mask.Clear();
    for (const Settlement& s : scene_.settlements) {
        // A fresh generator per settlement means one town's blocks depend only on its own seed,
        // not on the other towns.
        Rng rng(s.seed * 977 + 13);
        const double angle = rng.Range(0.0, 3.14159265);
        const double r = s.radius * size_;
        for (int i = 0; i < s.blocks; ++i) {
            // Denser near the centre, blocks aligned on the town's street grid.
            const double d = r * std::pow(rng.Uniform(), 0.7);
            const double a = rng.Range(0.0, 6.2831853);
            const PointF c{s.centre.x * size_ + d * std::cos(a),
                           s.centre.y * size_ + d * std::sin(a)};
            const int cx = static_cast<int>(c.x);
            const int cy = static_cast<int>(c.y);
            // Blocks landing on the border pixels or on water are dropped, so towns by the coast
            // show fewer blocks than their count.
            if (cx < 1 || cy < 1 || cx >= size_ - 1 || cy >= size_ - 1 || IsWater(cx, cy))
                continue;
            mask.FillRotatedRect(c, rng.Range(1.1, 2.6) * px, rng.Range(0.8, 1.6) * px,
                                 angle + (rng.Uniform() < 0.5 ? 0.0 : 1.5707963));
        }
    }
    image.Composite(mask, kBuilt, 0.92);
}

void MapPainter::PaintRunways(RgbImage& image, CoverageMask& mask) const {
    mask.Clear();
    for (const RunwayMark& r : scene_.runways) {
        const double a = (r.headingDegrees - 90.0) * 3.14159265358979 / 180.0;
        const PointF c{r.centre.x * size_, r.centre.y * size_};
        // The pale apron is 1.3 times the strip's length and far wider. The dark strip has a width
        // floor of 0.9 px, and structure squares at least 1 px, so both stay visible on small
        // pictures.
        mask.FillRotatedRect(c, r.length * size_ * 0.65, r.length * size_ * 0.22, a);
    }
    image.Composite(mask, {196, 196, 188}, 0.8);
    mask.Clear();
    for (const RunwayMark& r : scene_.runways) {
        const double a = (r.headingDegrees - 90.0) * 3.14159265358979 / 180.0;
        const PointF c{r.centre.x * size_, r.centre.y * size_};
        mask.FillRotatedRect(c, r.length * size_ / 2.0, std::max(0.9, size_ / 2048.0 * 1.1), a);
    }
    image.Composite(mask, {70, 70, 74}, 1.0);
    mask.Clear();
    const double side = std::max(1.0, size_ / 2048.0 * 1.3);
    for (const PointF& p : scene_.structures)
        mask.FillRotatedRect({p.x * size_, p.y * size_}, side, side, 0.0);
    image.Composite(mask, {88, 84, 84}, 0.9);
}

void MapPainter::PaintGrid(RgbImage& image, CoverageMask& mask) const {
    mask.Clear();
    // step is one grid square in pixels: a 10 km grid over a 200 km theater on a 2048-pixel
    // picture gives 102.4 px.
    const double step = scene_.gridMetres / scene_.theaterMetres * size_;
    // Lines stop short of the far edge, so none lies on the border.
    for (int k = 1; k * step < size_ - 1; ++k) {
        const double p = k * step;
        mask.StrokeSegment({p, 0}, {p, static_cast<double>(size_)}, 1.0, 1.0);
        mask.StrokeSegment({0, p}, {static_cast<double>(size_), p}, 1.0, 1.0);
    }
    image.Composite(mask, kInk, 0.22);
    // Column letters along the top, row numbers down the left side, in every square.
    const int scale = std::max(1, size_ / 1024);
    mask.Clear();
    CoverageMask halo(size_, size_);
    // Every square gets a label, for example C4 for column 2 and row 3, drawn with a paper halo
    // under the ink so it reads over any ground.
    for (int col = 0; col * step < size_; ++col) {
        for (int row = 0; row * step < size_; ++row) {
            const std::string label =
                std::string(1, static_cast<char>('A' + col)) + std::to_string(row + 1);
            const int x = static_cast<int>(col * step) + 4 * scale;
            const int y = static_cast<int>(row * step) + 4 * scale;
            PixelFont::DrawHalo(halo, x, y, label, scale, scale);
            PixelFont::Draw(mask, x, y, label, scale);
        }
    }
    image.Composite(halo, kPaper, 0.55);
    image.Composite(mask, kInk, 0.75);
}

void MapPainter::CartoucheCorner(int boxW, int boxH, int margin, int& x0, int& y0) const {
    // The corner with the most open sea, where the cartouche hides nothing; bottom corners
    // first when it makes no difference.
    x0 = size_ - boxW - margin;
    y0 = size_ - boxH - margin;
    double bestWater = -1.0;
    // Corners 3 to 0 are bottom right, bottom left, top right and top left, with water counted on
    // every fourth pixel. A later corner wins only with more than 5 percentage points more sea, so
    // near ties keep a bottom corner.
    for (int corner = 3; corner >= 0; --corner) {
        const int cx = (corner & 1) ? size_ - boxW - margin : margin;
        const int cy = (corner & 2) ? size_ - boxH - margin : margin;
        int water = 0, total = 0;
        for (int y = cy; y < cy + boxH; y += 4) {
            for (int x = cx; x < cx + boxW; x += 4) {
                water += scene_.field->At(x, y) < 0.0f;
                ++total;
            }
        }
        const double share = static_cast<double>(water) / total;
        if (share > bestWater + 0.05) {
            bestWater = share;
            x0 = cx;
            y0 = cy;
        }
    }
}

void MapPainter::PaintCartouche(RgbImage& image, CoverageMask& mask) const {
    const int scale = std::max(1, size_ / 512);
    const int margin = 12 * scale;
    const int barKm = static_cast<int>(scene_.gridMetres / 1000.0);
    const double barPx = scene_.gridMetres / scene_.theaterMetres * size_;
    const std::string scaleText = "0   " + std::to_string(barKm) + " KM";
    const int textW =
        std::max(PixelFont::TextWidth(scene_.title, scale), static_cast<int>(barPx) + 2 * scale);
    const int boxW = textW + 2 * margin;
    const int boxH = 7 * scale * 2 + 3 * margin + 6 * scale;
    int x0 = 0, y0 = 0;
    CartoucheCorner(boxW, boxH, margin, x0, y0);
    for (int y = y0; y < y0 + boxH; ++y) {
        for (int x = x0; x < x0 + boxW; ++x) {
            const bool edge = x == x0 || y == y0 || x == x0 + boxW - 1 || y == y0 + boxH - 1;
            // The border is blended in ink at 0.8 and the interior in paper at 0.82, so the map
            // still shows faintly through the box.
            image.Blend(x, y, edge ? kInk : kPaper, edge ? 0.8 : 0.82);
        }
    }
    mask.Clear();
    PixelFont::Draw(mask, x0 + margin, y0 + margin, scene_.title, scale);
    const int barY = y0 + 2 * margin + 7 * scale;
    // The left half of the bar is solid, and the right half is only outlined by its top and bottom
    // rows.
    const int half = static_cast<int>(barPx / 2);
    for (int y = barY; y < barY + 2 * scale; ++y) {
        for (int x = x0 + margin; x < x0 + margin + static_cast<int>(barPx); ++x) {
            const bool dark = x - (x0 + margin) < half;
            mask.Cover(x, y, dark ? 1.0 : (y == barY || y == barY + 2 * scale - 1 ? 1.0 : 0.0));
        }
    }
    // The scale text is drawn at half the title scale, but never below 1.
    PixelFont::Draw(mask, x0 + margin, barY + 4 * scale, scaleText, std::max(1, scale / 2));
    image.Composite(mask, kInk, 0.9);
}
