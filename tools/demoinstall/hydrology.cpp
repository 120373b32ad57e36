/*
 * Computes drainage on a height grid in four passes that the constructor runs in a fixed order,
 * each pass reading what the previous one stored. Flood fills depressions by a priority flood from
 * sea cells and the border, recording the neighbour each cell drains into and the order in which
 * cells left the queue. Accumulate sums rain down that tree in reverse order. FindLakes marks deep
 * filled basins of suitable size. TraceRivers follows each river cell that no river cell feeds,
 * down to the point where it reaches a traced river or leaves the river cells.
 */
#include "hydrology.h"

#include "heightfield.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <queue>
#include <utility>

namespace {

// The first four offsets are the orthogonal neighbours, which FindLakes uses alone; Flood uses all
// eight.
constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
constexpr int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};

// A fixed pseudo-random value in [0, 1) per cell.
float CellJitter(int i) {
    // Hashes the cell index, so a cell's jitter depends only on its index and not on the order
    // cells are visited. The low 16 bits divided by 65536 always give a value below 1.
    std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFF) / 65536.0f;
}

} // namespace

Hydrology::Hydrology(const HeightField& field, double riverThreshold, int minLakeCells)
    : size_(field.Size()), threshold_(riverThreshold) {
    // The order matters: Accumulate walks order_ and parent_ from Flood, FindLakes reads filled_,
    // and TraceRivers needs flow_ and parent_.
    Flood(field);
    Accumulate(field);
    FindLakes(field, minLakeCells);
    TraceRivers(field);
}

void Hydrology::Flood(const HeightField& field) {
    const size_t n = static_cast<size_t>(size_) * size_;
    filled_.assign(n, 0.0f);
    parent_.assign(n, -1);
    order_.clear();
    order_.reserve(n);
    std::vector<char> seen(n, 0);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    // Every sea cell (height below 0) and every border cell starts at its own height with no
    // parent; these cells are the outlets.
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const bool edge = x == 0 || y == 0 || x == size_ - 1 || y == size_ - 1;
            if (field.At(x, y) < 0.0f || edge) {
                const int i = static_cast<int>(Index(x, y));
                seen[i] = 1;
                filled_[i] = field.At(x, y);
                open.push({filled_[i], i});
            }
        }
    }
    // The min-heap pops the lowest filled level first, so each cell is reached from the lowest
    // neighbour that can spill into it. Because a child is always pushed strictly above the cell
    // it came from, order_ comes out in non-decreasing filled level.
    while (!open.empty()) {
        const int c = open.top().second;
        open.pop();
        order_.push_back(c);
        const int cx = c % size_;
        const int cy = c / size_;
        for (int k = 0; k < 8; ++k) {
            const int x = cx + kDx[k];
            const int y = cy + kDy[k];
            if (x < 0 || y < 0 || x >= size_ || y >= size_ || seen[Index(x, y)])
                continue;
            const int i = static_cast<int>(Index(x, y));
            seen[i] = 1;
            // A jittered rise across filled flats, so that the streams crossing them wander
            // instead of running in straight rays from the outlet.
            filled_[i] = std::max(field.At(x, y), filled_[c] + 0.002f + 0.02f * CellJitter(i));
            parent_[i] = c;
            open.push({filled_[i], i});
        }
    }
}

void Hydrology::Accumulate(const HeightField& field) {
    flow_.assign(filled_.size(), 0.0);
    for (size_t i = 0; i < flow_.size(); ++i) {
        const float h = field.At(static_cast<int>(i % size_), static_cast<int>(i / size_));
        // Mountains catch more rain than the lowlands.
        flow_[i] = h < 0.0f ? 0.0 : 1.0 + std::min(h, 2500.0f) / 900.0;
    }
    // Every child sits strictly above its parent in order_, so walking in reverse visits each cell
    // after all the cells that drain into it. Each total is therefore complete before it is passed
    // downstream.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        if (parent_[*it] >= 0)
            flow_[parent_[*it]] += flow_[*it];
    }
}

void Hydrology::FindLakes(const HeightField& field, int minLakeCells) {
    // A lake is a filled depression, whole, that is large and deep somewhere; its shallow
    // rim belongs to it, so shores come out smooth rather than speckled.
    lake_.assign(filled_.size(), 0);
    std::vector<char> done(filled_.size(), 0);
    // Sea cells return -1 so they never join a lake; for land cells, depth is how much water the
    // filled cell holds above the ground.
    auto depth = [&](int x, int y) {
        const float h = field.At(x, y);
        return h < 0.0f ? -1.0f : filled_[Index(x, y)] - h;
    };
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            // Only cells filled by more than 0.5 m start or join a region. A region is gathered by
            // a 4-connected breadth-first search, and done ensures each cell is claimed once.
            if (done[Index(x, y)] || depth(x, y) <= 0.5f)
                continue;
            std::vector<int> cells;
            float deepest = 0.0f;
            std::deque<int> todo{static_cast<int>(Index(x, y))};
            done[Index(x, y)] = 1;
            while (!todo.empty()) {
                const int c = todo.front();
                todo.pop_front();
                cells.push_back(c);
                deepest = std::max(deepest, depth(c % size_, c / size_));
                for (int k = 0; k < 4; ++k) {
                    const int nx = c % size_ + kDx[k];
                    const int ny = c / size_ + kDy[k];
                    if (nx < 0 || ny < 0 || nx >= size_ || ny >= size_)
                        continue;
                    if (!done[Index(nx, ny)] && depth(nx, ny) > 0.5f) {
                        done[Index(nx, ny)] = 1;
                        todo.push_back(static_cast<int>(Index(nx, ny)));
                    }
                }
            }
            // Vast basins stay dry: a map covered by one lake is no use to anybody.
            const int size = static_cast<int>(cells.size());
            // With minLakeCells 20, regions of 20 to 240 cells whose deepest point holds over 12 m
            // become lakes; smaller, shallower or larger regions are left unmarked.
            if (size >= minLakeCells && size <= 12 * minLakeCells && deepest > 12.0f) {
                for (int c : cells)
                    lake_[c] = 1;
            }
        }
    }
}

void Hydrology::TraceRivers(const HeightField& field) {
    const size_t n = filled_.size();
    river_.assign(n, 0);
    std::vector<char> fed(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const bool land = field.At(static_cast<int>(i % size_), static_cast<int>(i / size_)) >= 0;
        // Sea cells never carry a river, whatever flow reaches them. Each river cell marks its
        // downstream cell as fed, so only river cells with no river upstream remain as springs.
        if (land && flow_[i] >= threshold_) {
            river_[i] = 1;
            if (parent_[i] >= 0)
                fed[parent_[i]] = 1;
        }
    }
    std::vector<char> traced(n, 0);
    const double scale = 1.0 / size_;
    auto point = [&](int c) {
        return PointF{(c % size_ + 0.5) * scale, (c / size_ + 0.5) * scale};
    };
    // Springs are taken in index order, from the north row down. Each trace ends at the first
    // downstream cell that is already traced or carries no river, so a later river ends on the
    // junction point of an earlier one.
    for (size_t head = 0; head < n; ++head) {
        if (!river_[head] || fed[head])
            continue;
        River r;
        int c = static_cast<int>(head);
        traced[c] = 1;
        r.points.push_back(point(c));
        r.flow.push_back(flow_[c]);
        while (parent_[c] >= 0) {
            const int p = parent_[c];
            r.points.push_back(point(p));
            // Using the larger flow means a junction or mouth point is never thinner than the
            // branch that reaches it.
            r.flow.push_back(std::max(flow_[p], flow_[c]));
            if (traced[p] || !river_[p])
                break;
            traced[p] = 1;
            c = p;
        }
        // Traces of fewer than three points are dropped, though their cells stay marked in river_.
        if (r.points.size() >= 3)
            rivers_.push_back(std::move(r));
    }
}
