/*
 * Lays roads on a coarse square grid. The constructor marks open water per cell, from negative
 * height or from any lake in the matching block of hydrology cells, and marks rivers the same way.
 * Connect picks site pairs with Links and finds each path with an A* search in Path, priced by
 * StepCost. It marks the found cells in road_, then simplifies the cell centres into a polyline.
 * Because road_ persists across links and across calls, later paths are cheaper where earlier ones
 * ran, so link order and repeated Connect calls change the result.
 */
#include "roadplanner.h"

#include "heightfield.h"
#include "hydrology.h"
#include "polyline.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <utility>

namespace {

// The four straight neighbours come first, then the four diagonals; Path relies on this order when
// it gives k < 4 a step length of 1.
constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
constexpr int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
constexpr double kReuse = 0.35; // cost factor on a cell that already has a road

double Distance(PointF a, PointF b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

RoadPlanner::RoadPlanner(const HeightField& grid, const Hydrology& hydrology, double theaterMetres)
    : grid_(grid), hydrology_(hydrology), n_(grid.Size()),
      cellMetres_(theaterMetres / grid.Size()) {
    const size_t cells = static_cast<size_t>(n_) * n_;
    road_.assign(cells, 0);
    water_.assign(cells, 0);
    river_.assign(cells, 0);
    // Integer ratio of the two grids: a 512-cell hydrology over a 256-cell grid gives f = 2, so
    // each road cell examines a 2 x 2 block. If the hydrology grid is coarser, f is 0 and only
    // height marks water.
    const int f = hydrology.Size() / n_; // hydrology cells per road cell
    for (int y = 0; y < n_; ++y) {
        for (int x = 0; x < n_; ++x) {
            const size_t i = static_cast<size_t>(y) * n_ + x;
            water_[i] = grid.At(x, y) < 0.0f;
            for (int dy = 0; dy < f; ++dy) {
                for (int dx = 0; dx < f; ++dx) {
                    if (hydrology.IsLake(x * f + dx, y * f + dy))
                        water_[i] = 1;
                    if (hydrology.IsRiver(x * f + dx, y * f + dy))
                        river_[i] = 1;
                }
            }
        }
    }
}

std::vector<RoadPlanner::Link> RoadPlanner::Links(const std::vector<RoadSite>& sites) const {
    // Prim's spanning tree, then each site's nearest neighbour outside the tree links.
    const int count = static_cast<int>(sites.size());
    std::vector<Link> links;
    std::vector<char> inTree(count, 0);
    std::vector<double> best(count, 1e30);
    std::vector<int> from(count, -1);
    // Site 0 starts the tree. Each step adds the closest site outside the tree and records the
    // edge from the tree site that was closest to it.
    best[0] = 0.0;
    for (int step = 0; step < count; ++step) {
        int next = -1;
        for (int i = 0; i < count; ++i) {
            if (!inTree[i] && (next < 0 || best[i] < best[next]))
                next = i;
        }
        inTree[next] = 1;
        if (from[next] >= 0)
            links.push_back({from[next], next});
        for (int i = 0; i < count; ++i) {
            const double d = Distance(sites[next].at, sites[i].at);
            if (!inTree[i] && d < best[i]) {
                best[i] = d;
                from[i] = next;
            }
        }
    }
    // Checks both orientations, since links are undirected.
    auto linked = [&](int a, int b) {
        return std::any_of(links.begin(), links.end(), [&](const Link& l) {
            return (l.a == a && l.b == b) || (l.a == b && l.b == a);
        });
    };
    // links grows inside this loop and linked scans all of it, so a pair added from one side is
    // not added again from the other.
    for (int i = 0; i < count; ++i) {
        int nearest = -1;
        for (int j = 0; j < count; ++j) {
            if (j != i && !linked(i, j) &&
                (nearest < 0 ||
                 Distance(sites[i].at, sites[j].at) < Distance(sites[i].at, sites[nearest].at)))
                nearest = j;
        }
        // The extra link is added only within 0.16 picture widths, which puts loops into the tree.
        if (nearest >= 0 && Distance(sites[i].at, sites[nearest].at) < 0.16)
            links.push_back({i, nearest});
    }
    // Long links between important places first: they become the trunk roads.
    std::stable_sort(links.begin(), links.end(), [&](const Link& l, const Link& r) {
        // The order uses only the summed importance of both ends; stable_sort keeps ties in their
        // earlier order, so the result is deterministic.
        const int il = sites[l.a].importance + sites[l.b].importance;
        const int ir = sites[r.a].importance + sites[r.b].importance;
        return il > ir;
    });
    return links;
}

bool RoadPlanner::Blocked(int cell) const {
    return water_[cell] != 0;
}

double RoadPlanner::StepCost(int from, int to, double length) const {
    const double h0 = grid_.At(from % n_, from / n_);
    const double h1 = grid_.At(to % n_, to / n_);
    // Rise over horizontal run: with 100 m cells, a diagonal step rising 14 m has slope about 0.1
    // and factor 1 + 400 * 0.01 = 5, cost about 7.07. Each 400 above 900 adds 1 to the factor.
    const double slope = std::fabs(h1 - h0) / (cellMetres_ * length);
    double cost = length * (1.0 + 400.0 * slope * slope + std::max(0.0, h1 - 900.0) / 400.0);
    // Entering a river cell costs a flat 6 extra, unless that cell already carries a road.
    if (river_[to] && !road_[to])
        cost += 6.0;
    // Reuse scales the whole cost by 0.35, which draws later paths onto earlier roads.
    return road_[to] ? cost * kReuse : cost;
}

std::vector<int> RoadPlanner::Path(int from, int to) {
    const size_t cells = static_cast<size_t>(n_) * n_;
    std::vector<double> g(cells, 1e30);
    std::vector<int> parent(cells, -1);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    const int tx = to % n_, ty = to / n_;
    // Euclidean cell distance times kReuse. No step costs less than its length times kReuse, so
    // the estimate never exceeds the true remaining cost.
    auto heuristic = [&](int c) { return kReuse * std::hypot(c % n_ - tx, c / n_ - ty); };
    g[from] = 0.0;
    open.push({heuristic(from), from});
    while (!open.empty()) {
        const auto [f, c] = open.top();
        open.pop();
        if (c == to)
            break;
        // Skips stale queue entries left when a cell's g later dropped; the epsilon absorbs
        // rounding in the recomputed sum.
        if (f > g[c] + heuristic(c) + 1e-9)
            continue;
        for (int k = 0; k < 8; ++k) {
            const int x = c % n_ + kDx[k];
            const int y = c / n_ + kDy[k];
            if (x < 0 || y < 0 || x >= n_ || y >= n_)
                continue;
            const int nb = y * n_ + x;
            // Water cells are closed except the destination itself, so a site lying on water can
            // still be reached.
            if (Blocked(nb) && nb != to)
                continue;
            const double cost = g[c] + StepCost(c, nb, k < 4 ? 1.0 : 1.41421356);
            if (cost < g[nb]) {
                g[nb] = cost;
                parent[nb] = c;
                open.push({cost + heuristic(nb), nb});
            }
        }
    }
    std::vector<int> path;
    // Returns empty when to was never reached; from == to gives the one-cell path, which Connect
    // then skips.
    if (parent[to] < 0 && to != from)
        return path;
    for (int c = to; c >= 0; c = parent[c])
        path.push_back(c);
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<Road> RoadPlanner::Connect(const std::vector<RoadSite>& sites) {
    std::vector<Road> roads;
    if (sites.size() < 2)
        return roads;
    // Maps a [0, 1] position to a cell index, clamping so that 1.0 falls in the last cell: with n
    // = 200, x = 1.0 becomes column 199.
    auto cellOf = [&](PointF p) {
        const int x = std::clamp(static_cast<int>(p.x * n_), 0, n_ - 1);
        const int y = std::clamp(static_cast<int>(p.y * n_), 0, n_ - 1);
        return y * n_ + x;
    };
    for (const Link& link : Links(sites)) {
        const std::vector<int> cells = Path(cellOf(sites[link.a].at), cellOf(sites[link.b].at));
        if (cells.size() < 2)
            continue; // across water: no road
        std::vector<PointF> pts;
        for (int c : cells) {
            // Marking the cells before the next link is routed is what lets later links reuse this
            // road.
            road_[c] = 1;
            pts.push_back({(c % n_ + 0.5) / n_, (c / n_ + 0.5) / n_});
        }
        // The ends move from cell centres to the exact site positions.
        pts.front() = sites[link.a].at;
        pts.back() = sites[link.b].at;
        std::vector<PointF> kept;
        // 0.6 / n_ is 0.6 cell widths expressed in picture units.
        for (size_t i : SimplifiedIndices(pts, 0.6 / n_))
            kept.push_back(pts[i]);
        // Road class 0 only when both ends have importance 2 or more, otherwise 1.
        const bool trunk = sites[link.a].importance >= 2 && sites[link.b].importance >= 2;
        roads.push_back({std::move(kept), trunk ? 0 : 1});
    }
    return roads;
}
