#pragma once
// Builds one demo theater from its design: the relief, its rivers and lakes, the places
// laid out on it, the roads between them and the map pictures at every zoom level.
// Building takes the better part of a second; the result is deterministic.
#include "theaterplan.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class HeightField;
class Hydrology;
class SiteFinder;
class Terrain;
struct MapScene;
struct SpotUV;

class TheaterBuilder {
public:
    explicit TheaterBuilder(TheaterDesign design);
    ~TheaterBuilder();

    const TheaterPlan& Plan() const { return plan_; }
    // The map pictures as BMP files, index 0 for level 1 (the smallest).
    const std::vector<std::string>& MapImages() const { return mapImages_; }
    // A few kilometres-wide stretch of open water near (u, v) deeper than `depth` metres, in
    // theater metres; none when the sea is too far.
    std::optional<std::pair<double, double>> SeaSpot(double u, double v, double depth) const;
    // A terrain data block for the theater's archive: a coarse grid of heights.
    std::string TerrainData() const;

private:
    void LayOutRoads(MapScene& scene) const;
    void AddSettlements(MapScene& scene) const;
    void AddVillages(MapScene& scene) const;
    void AddAirfields(MapScene& scene) const;
    void PaintMaps();

    TheaterDesign design_;
    std::unique_ptr<Terrain> terrain_;
    std::unique_ptr<HeightField> field_;
    std::unique_ptr<HeightField> waterGrid_;
    std::unique_ptr<Hydrology> hydrology_;
    std::unique_ptr<SiteFinder> finder_;
    TheaterPlan plan_;
    std::vector<std::string> mapImages_;
};
