/*
 * Builds a whole theater in its constructor, in a fixed order. The stages are: relief from the
 * design's style, a height field sampled at 512 and refined twice, a reduced copy for water,
 * hydrology, a site finder, the place plan, then the maps. Each stage reads the earlier ones
 * through the owned pointers, so the steps cannot be reordered. The map stage gathers roads,
 * settlements, structures and runways into a MapScene in normalised coordinates, with y flipped to
 * grow downward. It then paints the scene and encodes one BMP per zoom level.
 */
#include "theaterbuilder.h"

#include "bmpfile.h"
#include "heightfield.h"
#include "hydrology.h"
#include "mappainter.h"
#include "rng.h"
#include "roadplanner.h"
#include "sitefinder.h"
#include "targetkit.h"
#include "terrain.h"
#include "theaterplanner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kMapSize = 2048;   // the largest map level
constexpr int kSampleSize = 512; // the relief is sampled here, then refined twice

// Weight of a place for the road planner: cities 3; towns, ports and the two larger airfield kinds
// 2; everything else 1.
int Importance(PlaceKind kind) {
    switch (kind) {
    case PlaceKind::City:
        return 3;
    case PlaceKind::Town:
    case PlaceKind::Port:
    case PlaceKind::LargeAirfield:
    case PlaceKind::MediumAirfield:
        return 2;
    default:
        return 1;
    }
}

bool IsTownLike(PlaceKind kind) {
    return kind == PlaceKind::City || kind == PlaceKind::Town || kind == PlaceKind::Port;
}

} // namespace

TheaterBuilder::TheaterBuilder(TheaterDesign design) : design_(std::move(design)) {
    terrain_ = std::make_unique<Terrain>(design_.style);
    field_ = std::make_unique<HeightField>(
        HeightField::Sample(*terrain_, kSampleSize).Refined(*terrain_).Refined(*terrain_));
    // The field is reduced by kMapSize / 512 = 4. riverThreshold counts cells of rain on this
    // grid.
    waterGrid_ = std::make_unique<HeightField>(field_->Reduced(kMapSize / 512));
    hydrology_ = std::make_unique<Hydrology>(*waterGrid_, design_.riverThreshold, 150);
    finder_ = std::make_unique<SiteFinder>(*field_, *hydrology_, design_.metres);
    plan_ = TheaterPlanner(design_, *finder_).Plan();
    PaintMaps();
}

TheaterBuilder::~TheaterBuilder() = default;

std::optional<std::pair<double, double>> TheaterBuilder::SeaSpot(double u, double v,
                                                                 double depth) const {
    // Searches within 0.08 of the theater's width, which is 32 km on a 400 km theater. The result
    // is then converted to whole metres, with v left unflipped.
    const std::optional<SpotUV> spot = finder_->Sea(u, v, 0.08, depth);
    if (!spot)
        return std::nullopt;
    return std::make_pair(std::round(spot->u * design_.metres),
                          std::round(spot->v * design_.metres));
}

std::string TheaterBuilder::TerrainData() const {
    // "TFD1", the grid size, then 64 x 64 heights in metres as little-endian 16-bit values.
    constexpr int kCells = 64;
    // The header is the tag, then the grid size 64 as a 16-bit little-endian value.
    std::string out = "TFD1";
    out += static_cast<char>(kCells);
    out += static_cast<char>(0);
    for (int y = 0; y < kCells; ++y) {
        for (int x = 0; x < kCells; ++x) {
            // Row 0 is sampled at v = 1 - 0.5/64, so rows run from north to south, with each
            // sample at a cell centre.
            const double h = field_->AtUV((x + 0.5) / kCells, 1.0 - (y + 0.5) / kCells);
            // Heights are clamped inside the int16 range. For example, -1234.6 becomes -1235,
            // stored as bytes 0x2D then 0xFB. The whole block is 4 + 2 + 64 * 64 * 2 = 8198 bytes.
            const auto v = static_cast<std::int16_t>(std::clamp(std::lround(h), -32000L, 32000L));
            out += static_cast<char>(v & 0xFF);
            out += static_cast<char>((v >> 8) & 0xFF);
        }
    }
    return out;
}

void TheaterBuilder::LayOutRoads(MapScene& scene) const {
    // The road planner gets a coarser grid, reduced by kMapSize / 256 = 8.
    const HeightField roadGrid = field_->Reduced(kMapSize / 256);
    std::vector<RoadSite> sites;
    for (const PlannedArea& a : plan_.areas)
        sites.push_back({{a.x / design_.metres, 1.0 - a.y / design_.metres}, Importance(a.kind)});
    RoadPlanner planner(roadGrid, *hydrology_, design_.metres);
    scene.roads = planner.Connect(sites);
}

void TheaterBuilder::AddSettlements(MapScene& scene) const {
    // Each settlement gets its own seed by pre-increment from a base tied to the style seed, so
    // the same design repeats the same layout.
    unsigned seed = static_cast<unsigned>(design_.style.seed) * 101u;
    for (const PlannedArea& a : plan_.areas) {
        const PointF centre{a.x / design_.metres, 1.0 - a.y / design_.metres};
        double radius = 0.0;
        int blocks = 0;
        switch (a.kind) {
        case PlaceKind::City:
            radius = 5200.0, blocks = 190;
            break;
        case PlaceKind::Town:
            radius = 2800.0, blocks = 75;
            break;
        case PlaceKind::Port:
            radius = 2400.0, blocks = 60;
            break;
        case PlaceKind::Factory:
        case PlaceKind::ChemicalPlant:
        case PlaceKind::Refinery:
        case PlaceKind::PowerPlant:
        case PlaceKind::Depot:
            radius = 1200.0, blocks = 18;
            break;
        default:
            break;
        }
        if (blocks > 0)
            scene.settlements.push_back({centre, radius / design_.metres, blocks, ++seed});
        // Town-like places are drawn as settlements only. Other areas mark each non-runway target
        // as a structure; runways are left to AddAirfields.
        if (IsTownLike(a.kind))
            continue;
        for (const PlannedTarget& t : a.targets) {
            if (TargetKit::RunwayLength(t.type) == 0.0)
                scene.structures.push_back(
                    {(a.x + t.offsetX) / design_.metres, 1.0 - (a.y + t.offsetY) / design_.metres});
        }
    }
}

void TheaterBuilder::AddVillages(MapScene& scene) const {
    // Hamlets strung along the roads, clear of the named places.
    Rng rng(design_.style.seed * 17 + 3);
    // Distances are in normalised map units: 15 km is 0.0375 on a 400 km theater.
    const double spacing = 15000.0 / design_.metres;
    unsigned seed = static_cast<unsigned>(design_.style.seed) * 7919u;
    for (const Road& road : scene.roads) {
        double walked = 0.0;
        for (size_t i = 1; i < road.points.size(); ++i) {
            const PointF a = road.points[i - 1];
            const PointF b = road.points[i];
            walked += std::hypot(b.x - a.x, b.y - a.y);
            // walked resets to 0 at each chosen spot rather than carrying the excess over. Hamlets
            // are therefore at least one spacing apart along a road, measured at segment ends.
            if (walked < spacing)
                continue;
            walked = 0.0;
            // A draw above 0.6 skips this spot, so not every spacing gets a hamlet.
            if (rng.Uniform() > 0.6)
                continue;
            const double side = rng.Range(-1.0, 1.0) * 900.0 / design_.metres;
            // The same offset is added to x and subtracted from y, shifting the hamlet diagonally
            // by up to 900 m on each axis.
            const PointF at{b.x + side, b.y - side};
            const bool clear =
                std::all_of(plan_.areas.begin(), plan_.areas.end(), [&](const PlannedArea& p) {
                    return std::hypot(p.x / design_.metres - at.x,
                                      1.0 - p.y / design_.metres - at.y) >
                           (p.radius + 2500.0) / design_.metres;
                });
            if (clear && !finder_->IsWaterAt(at.x, 1.0 - at.y))
                scene.settlements.push_back(
                    {at, rng.Range(500.0, 900.0) / design_.metres, rng.Int(5, 12), ++seed});
        }
    }
}

void TheaterBuilder::AddAirfields(MapScene& scene) const {
    for (const PlannedArea& a : plan_.areas) {
        for (const PlannedTarget& t : a.targets) {
            const double length = TargetKit::RunwayLength(t.type);
            if (length > 0.0)
                scene.runways.push_back(
                    {{(a.x + t.offsetX) / design_.metres, 1.0 - (a.y + t.offsetY) / design_.metres},
                     static_cast<double>(t.heading),
                     length / design_.metres});
        }
    }
}

void TheaterBuilder::PaintMaps() {
    MapScene scene;
    scene.field = field_.get();
    scene.hydrology = hydrology_.get();
    scene.title = design_.title;
    scene.theaterMetres = design_.metres;
    // Valmerie, at 400 km, gets 50 km squares. Ostrande, at exactly 300 km, is not above the limit
    // and gets 25 km.
    scene.gridMetres = design_.metres > 300000.0 ? 50000.0 : 25000.0;
    scene.seed = static_cast<unsigned>(design_.style.seed);
    // Roads must come first because AddVillages walks scene.roads.
    LayOutRoads(scene);
    AddSettlements(scene);
    AddVillages(scene);
    AddAirfields(scene);
    RgbImage image = MapPainter(scene).Paint();
    mapImages_.assign(static_cast<size_t>(design_.mapLevels), std::string());
    // The painted picture fills the highest index, and each lower level gets a halved copy. With 3
    // levels, index 2 is full size, index 1 half and index 0 a quarter.
    for (int level = design_.mapLevels; level >= 1; --level) {
        mapImages_[static_cast<size_t>(level - 1)] = EncodeBmp24(image);
        if (level > 1)
            image = image.HalfSize();
    }
}
