// Surface's lines: solid, without smoothing, the width laid across the line's main direction,
// as the map's routes and area boxes are drawn. Segments are clipped before they are walked, so
// a route far outside the view costs nothing per pixel.
#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct Segment {
    double x0, y0, x1, y1;
};

// Liang-Barsky: the part of `s` inside the rectangle, or false when there is none.
bool ClipSegment(Segment& s, double left, double top, double right, double bottom) {
    const double dx = s.x1 - s.x0;
    const double dy = s.y1 - s.y0;
    double enter = 0.0;
    double leave = 1.0;
    const auto edge = [&](double p, double q) {
        if (p == 0.0) {
            return q >= 0.0;
        }
        const double u = q / p;
        if (p < 0.0) {
            enter = std::max(enter, u);
        } else {
            leave = std::min(leave, u);
        }
        return enter <= leave;
    };
    if (!edge(-dx, s.x0 - left) || !edge(dx, right - s.x0) || !edge(-dy, s.y0 - top) ||
        !edge(dy, bottom - s.y0)) {
        return false;
    }
    s = {s.x0 + enter * dx, s.y0 + enter * dy, s.x0 + leave * dx, s.y0 + leave * dy};
    return true;
}

} // namespace

// A line `width` pixels thick: across a mostly horizontal line the pixels run from
// (width − 1) / 2 above it to width / 2 below it, and likewise left to right across a mostly
// vertical one. Inner points get a square of the width, so that joins have no notches.
void Surface::DrawPolyline(const QPoint* points, int count, QRgb colour, int width,
                           const QRect& clip) {
    const QRect bounds = clip & Rect();
    if (points == nullptr || count < 1 || width < 1 || bounds.isEmpty()) {
        return;
    }
    colour |= 0xFF000000u;
    for (int i = 1; i < count; ++i) {
        DrawSegment(points[i - 1], points[i], colour, width, bounds);
    }
    if (count == 1 || width > 1) {
        for (int i = 0; i < count; ++i) {
            const QRect dot(points[i].x() - (width - 1) / 2, points[i].y() - (width - 1) / 2, width,
                            width);
            Fill(dot & bounds, colour);
        }
    }
}

void Surface::DrawSegment(QPoint from, QPoint to, QRgb colour, int width, const QRect& bounds) {
    const double margin = width / 2 + 1;
    Segment s{double(from.x()), double(from.y()), double(to.x()), double(to.y())};
    if (!ClipSegment(s, bounds.left() - margin, bounds.top() - margin, bounds.right() + margin,
                     bounds.bottom() + margin)) {
        return;
    }
    int x = static_cast<int>(std::lround(s.x0));
    int y = static_cast<int>(std::lround(s.y0));
    const int xEnd = static_cast<int>(std::lround(s.x1));
    const int yEnd = static_cast<int>(std::lround(s.y1));
    const int dx = std::abs(xEnd - x);
    const int dy = -std::abs(yEnd - y);
    const int stepX = x < xEnd ? 1 : -1;
    const int stepY = y < yEnd ? 1 : -1;
    const bool mostlyHorizontal = dx >= -dy;
    const int before = (width - 1) / 2;
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const auto row = [bits, stride](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    int error = dx + dy;
    for (;;) {
        if (mostlyHorizontal) {
            if (x >= bounds.left() && x <= bounds.right()) {
                const int top = std::max(y - before, bounds.top());
                const int bottom = std::min(y - before + width - 1, bounds.bottom());
                for (int r = top; r <= bottom; ++r) {
                    row(r)[x] = colour;
                }
            }
        } else if (y >= bounds.top() && y <= bounds.bottom()) {
            const int left = std::max(x - before, bounds.left());
            const int right = std::min(x - before + width - 1, bounds.right());
            QRgb* line = row(y);
            std::fill(line + std::min(left, right + 1), line + right + 1, colour);
        }
        if (x == xEnd && y == yEnd) {
            break;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}
