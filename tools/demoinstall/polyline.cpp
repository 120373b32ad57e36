/*
 * Geometry helpers for polylines: Chaikin smoothing of points and of a per-point value,
 * Douglas-Peucker simplification that returns kept indices, and resampling that subdivides
 * segments while interpolating a value along them. Called with equal lengths and equal iteration
 * counts, SmoothPolyline and SmoothValues return vectors of equal length, so each value stays
 * paired with its point.
 */
#include "polyline.h"

#include <algorithm>
#include <cmath>

std::vector<PointF> SmoothPolyline(const std::vector<PointF>& points, int iterations) {
    std::vector<PointF> cur = points;
    // Each pass turns n points into 2(n - 1) + 2 = 2n: 4 points become 8, then 16. Lines of two or
    // fewer points come back unchanged.
    for (int it = 0; it < iterations && cur.size() > 2; ++it) {
        std::vector<PointF> next;
        next.reserve(cur.size() * 2);
        next.push_back(cur.front());
        for (size_t i = 0; i + 1 < cur.size(); ++i) {
            const PointF a = cur[i];
            const PointF b = cur[i + 1];
            // New points sit one quarter and three quarters along each segment; the inner corner
            // points themselves are dropped, which rounds the corners.
            next.push_back({0.75 * a.x + 0.25 * b.x, 0.75 * a.y + 0.25 * b.y});
            next.push_back({0.25 * a.x + 0.75 * b.x, 0.25 * a.y + 0.75 * b.y});
        }
        next.push_back(cur.back());
        cur = std::move(next);
    }
    return cur;
}

std::vector<double> SmoothValues(const std::vector<double>& values, int iterations) {
    std::vector<double> cur = values;
    for (int it = 0; it < iterations && cur.size() > 2; ++it) {
        std::vector<double> next;
        next.reserve(cur.size() * 2);
        next.push_back(cur.front());
        for (size_t i = 0; i + 1 < cur.size(); ++i) {
            next.push_back(0.75 * cur[i] + 0.25 * cur[i + 1]);
            next.push_back(0.25 * cur[i] + 0.75 * cur[i + 1]);
        }
        next.push_back(cur.back());
        cur = std::move(next);
    }
    return cur;
}

namespace {

double DistanceToSegment(PointF p, PointF a, PointF b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // t is p's projection onto the segment, clamped to [0, 1] so the distance is to the nearest
    // point of the segment, not of the infinite line; a zero-length segment measures to a.
    double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Marks the point farthest from the chord first-last when it lies beyond tolerance, then recurses
// on each half. Points within tolerance of their chord stay unmarked.
void Simplify(const std::vector<PointF>& pts, size_t first, size_t last, double tolerance,
              std::vector<char>& keep) {
    double worst = 0.0;
    size_t index = first;
    // When last == first + 1 the loop is empty, worst stays 0 and the recursion stops.
    for (size_t i = first + 1; i < last; ++i) {
        const double d = DistanceToSegment(pts[i], pts[first], pts[last]);
        if (d > worst) {
            worst = d;
            index = i;
        }
    }
    // Strict comparison: a point exactly at tolerance is dropped.
    if (worst > tolerance) {
        keep[index] = 1;
        Simplify(pts, first, index, tolerance, keep);
        Simplify(pts, index, last, tolerance, keep);
    }
}

} // namespace

std::vector<size_t> SimplifiedIndices(const std::vector<PointF>& points, double tolerance) {
    std::vector<size_t> out;
    // Fewer than three points: every index is kept.
    if (points.size() < 3) {
        for (size_t i = 0; i < points.size(); ++i)
            out.push_back(i);
        return out;
    }
    std::vector<char> keep(points.size(), 0);
    // Both end points are always kept.
    keep.front() = keep.back() = 1;
    Simplify(points, 0, points.size() - 1, tolerance, keep);
    for (size_t i = 0; i < points.size(); ++i) {
        if (keep[i])
            out.push_back(i);
    }
    return out;
}

void Resample(std::vector<PointF>& points, std::vector<double>& values, double spacing) {
    if (points.size() < 2 || spacing <= 0.0)
        return;
    std::vector<PointF> outPts{points.front()};
    std::vector<double> outValues{values.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        const PointF a = points[i - 1];
        const PointF b = points[i];
        // Each segment is cut into ceil(length / spacing) equal steps, at least one: length 2.5
        // with spacing 1 gives 3 steps of about 0.83. Step k = steps lands exactly on b, so the
        // original vertices survive.
        const int steps =
            std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / spacing)));
        for (int k = 1; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            outPts.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            // Values are interpolated with the same t as the points.
            outValues.push_back(values[i - 1] + (values[i] - values[i - 1]) * t);
        }
    }
    points = std::move(outPts);
    values = std::move(outValues);
}
