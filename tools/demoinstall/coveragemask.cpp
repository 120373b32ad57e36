/*
 * Rasterises anti-aliased shapes into a float-per-pixel coverage buffer, stored row by row. Each
 * shape routine walks its bounding box, padded by at least one pixel. It measures the distance
 * from each pixel centre to the shape and turns it into coverage with a one-pixel ramp centred on
 * the edge. The value then goes to Cover, which drops pixels outside the buffer and keeps the
 * larger of the old and new values.
 */
#include "coveragemask.h"

#include <algorithm>
#include <cmath>

namespace {

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

} // namespace

// The size is multiplied as size_t, so large dimensions do not overflow an int product.
CoverageMask::CoverageMask(int width, int height)
    : width_(width), height_(height), cover_(static_cast<size_t>(width) * height, 0.0f) {}

void CoverageMask::Clear() {
    std::fill(cover_.begin(), cover_.end(), 0.0f);
}

void CoverageMask::Cover(int x, int y, double value) {
    // Because pixels off the buffer and zero coverage are discarded here, the shape loops may run
    // past the edges without harm.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || value <= 0.0)
        return;
    float& c = cover_[static_cast<size_t>(y) * width_ + x];
    // Values above 1 are capped at 1, and the max means a weaker stroke never lowers an existing
    // pixel.
    c = std::max(c, static_cast<float>(std::min(value, 1.0)));
}

void CoverageMask::StrokeSegment(PointF a, PointF b, double w0, double w1) {
    // Half the wider end plus one pixel, so the box also contains the fading edge.
    const double reach = std::max(w0, w1) / 2.0 + 1.0;
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - reach));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + reach));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - reach));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + reach));
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    for (int y = std::max(y0, 0); y <= std::min(y1, height_ - 1); ++y) {
        for (int x = std::max(x0, 0); x <= std::min(x1, width_ - 1); ++x) {
            const double px = x + 0.5 - a.x;
            const double py = y + 0.5 - a.y;
            // Here t is the pixel's projection onto the segment, clamped to [0, 1]. Past either
            // end, distance is measured to the endpoint, which gives the round caps. A zero-length
            // segment becomes a disc of width w0 around a.
            const double t = len2 > 0.0 ? Clamp01((px * dx + py * dy) / len2) : 0.0;
            const double ex = px - t * dx;
            const double ey = py - t * dy;
            const double d = std::sqrt(ex * ex + ey * ey);
            // The width is interpolated at t. Coverage is half - d + 0.5: for half = 2, a centre
            // at d = 1.5 gets 1, at d = 2 gets 0.5, and at d = 2.5 gets 0.
            const double half = (w0 + (w1 - w0) * t) / 2.0;
            Cover(x, y, Clamp01(half - d + 0.5));
        }
    }
}

void CoverageMask::StrokePolyline(const std::vector<PointF>& points,
                                  const std::vector<double>& widths) {
    // widths must have at least as many entries as points. Fewer than two points draws nothing.
    for (size_t i = 1; i < points.size(); ++i)
        StrokeSegment(points[i - 1], points[i], widths[i - 1], widths[i]);
}

void CoverageMask::StrokePolyline(const std::vector<PointF>& points, double width) {
    for (size_t i = 1; i < points.size(); ++i)
        StrokeSegment(points[i - 1], points[i], width, width);
}

void CoverageMask::FillRotatedRect(PointF c, double halfLength, double halfWidth, double angle) {
    const double ca = std::cos(angle);
    const double sa = std::sin(angle);
    const double reach = halfLength + halfWidth + 1.0;
    // The loop bounds are not clipped here; Cover drops the pixels outside the buffer.
    for (int y = static_cast<int>(c.y - reach); y <= static_cast<int>(c.y + reach); ++y) {
        for (int x = static_cast<int>(c.x - reach); x <= static_cast<int>(c.x + reach); ++x) {
            const double px = x + 0.5 - c.x;
            const double py = y + 0.5 - c.y;
            // along and across are the pixel centre's coordinates in the rectangle's rotated
            // frame, folded to their absolute values.
            const double along = std::fabs(px * ca + py * sa);
            const double across = std::fabs(-px * sa + py * ca);
            // The two edge ramps are multiplied, so the corners fade in both directions.
            Cover(x, y, Clamp01(halfLength - along + 0.5) * Clamp01(halfWidth - across + 0.5));
        }
    }
}

void CoverageMask::FillDisc(PointF c, double radius) {
    // One pixel beyond the radius covers the outer half of the ramp.
    const double reach = radius + 1.0;
    for (int y = static_cast<int>(c.y - reach); y <= static_cast<int>(c.y + reach); ++y) {
        for (int x = static_cast<int>(c.x - reach); x <= static_cast<int>(c.x + reach); ++x) {
            const double dx = x + 0.5 - c.x;
            const double dy = y + 0.5 - c.y;
            Cover(x, y, Clamp01(radius - std::sqrt(dx * dx + dy * dy) + 0.5));
        }
    }
}
