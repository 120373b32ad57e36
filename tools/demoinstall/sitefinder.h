#pragma once
// Finds spots on a generated relief that suit a kind of place: flat dry land for an
// airfield, a shore for a port, open water for ships, a river for a bridge. Searches the
// hydrology grid around a rough position; the nearest suitable cell wins, ties broken by
// grid order, so results are deterministic. Positions are normalised, v to the north.
#include <optional>
#include <vector>

class HeightField;
class Hydrology;

struct SpotUV {
    double u = 0.0, v = 0.0;
    // For shores: unit vector from the spot towards the open sea (u east, v north).
    double seaU = 0.0, seaV = 0.0;
};

class SiteFinder {
public:
    // `field` is the full-resolution relief, `hydrology` its coarse water map; both must
    // outlive the finder.
    SiteFinder(const HeightField& field, const Hydrology& hydrology, double theaterMetres);

    // Dry land within `reach` whose height varies by at most `maxRelief` metres over about
    // four kilometres around it.
    std::optional<SpotUV> Land(double u, double v, double reach, double maxRelief) const;
    std::optional<SpotUV> Shore(double u, double v, double reach) const;
    std::optional<SpotUV> Sea(double u, double v, double reach, double minDepth) const;
    std::optional<SpotUV> RiverCrossing(double u, double v, double reach) const;

    // Keeps later searches at least `radius` (normalised) away from (u, v).
    void Reserve(double u, double v, double radius);

    bool IsWaterAt(double u, double v) const;
    double HeightAt(double u, double v) const;

private:
    template <typename Accept>
    std::optional<SpotUV> Nearest(double u, double v, double reach, Accept accept) const;
    float Cell(int x, int y) const;
    bool Taken(const SpotUV& spot) const;
    bool Wet(int x, int y) const;
    bool NearWater(int x, int y, int radius) const;
    double Relief(int x, int y, int radius) const;

    const HeightField& field_;
    const Hydrology& hydrology_;
    int n_;
    double metres_;
    struct Reserved {
        double u, v, radius;
    };
    std::vector<Reserved> reserved_;
};
