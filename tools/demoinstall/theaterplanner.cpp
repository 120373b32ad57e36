/*
 * Lays out each design place on the relief through a shared SiteFinder and fills in its targets.
 * Plan copies the design into the result, then calls Place for each place in design order. Each
 * Place finds a spot suited to the place's kind, converts it to metres, composes the targets with
 * an Rng seeded from the place index, and then reserves the surroundings in the finder. Because of
 * that reservation, later places search around earlier ones, so the order of places changes where
 * they land.
 */
#include "theaterplanner.h"

#include "rng.h"
#include "sitefinder.h"
#include "targetkit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Search reach handed to every finder call, in the same u,v units as a place's rough position; for
// example, 0.07 in a 200000 m theater is 14000 m.
constexpr double kReach = 0.07;

// Every finder call shares the same reach; only the search kind and, for land, the last argument
// vary with the place kind.
std::optional<SpotUV> FindSpot(const PlaceDef& def, const SiteFinder& finder) {
    switch (def.kind) {
    case PlaceKind::LargeAirfield:
        return finder.Land(def.u, def.v, kReach, 50.0);
    case PlaceKind::MediumAirfield:
        return finder.Land(def.u, def.v, kReach, 70.0);
    case PlaceKind::SmallAirfield:
        return finder.Land(def.u, def.v, kReach, 110.0);
    case PlaceKind::EwRadar:
    case PlaceKind::SamSite:
        return finder.Land(def.u, def.v, kReach, 600.0);
    case PlaceKind::Port:
        return finder.Shore(def.u, def.v, kReach);
    case PlaceKind::Bridge:
        return finder.RiverCrossing(def.u, def.v, kReach);
    default:
        return finder.Land(def.u, def.v, kReach, 160.0);
    }
}

} // namespace

TheaterPlanner::TheaterPlanner(const TheaterDesign& design, SiteFinder& finder)
    : design_(design), finder_(finder) {}

TheaterPlan TheaterPlanner::Plan() const {
    TheaterPlan plan;
    plan.design = design_;
    for (size_t i = 0; i < design_.places.size(); ++i)
        plan.areas.push_back(Place(design_.places[i], static_cast<int>(i)));
    return plan;
}

PlannedArea TheaterPlanner::Place(const PlaceDef& def, int index) const {
    const std::optional<SpotUV> spot = FindSpot(def, finder_);
    // One place without a spot aborts the whole Plan, so no partial plan is returned.
    if (!spot)
        throw std::runtime_error("no suitable spot for " + def.name + " in " + design_.name);
    PlannedArea area;
    area.kind = def.kind;
    area.name = def.name;
    area.nation = def.nation;
    // Spot u,v are scaled by the theater side in metres and rounded to whole metres; for example,
    // u 0.25 in a 200000 m theater gives x 50000.
    area.x = std::round(spot->u * design_.metres);
    area.y = std::round(spot->v * design_.metres);
    area.seaX = spot->seaU;
    area.seaY = spot->seaV;
    // The seed mixes the style seed with the place index in wrapping unsigned 64-bit arithmetic,
    // so each place gets its own repeatable target layout for a given design.
    Rng rng(design_.style.seed * 1000003ull + static_cast<unsigned>(index) * 7919ull);
    TargetKit::Compose(area, rng);
    // Keep the next places clear of this one and of its surroundings.
    const double keep = (std::max(area.radius, 1250.0) + 5000.0) / design_.metres;
    finder_.Reserve(spot->u, spot->v, keep);
    return area;
}
