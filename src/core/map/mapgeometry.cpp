/*
 * Implements the conversions and scroll bookkeeping behind MapGeometry. Each conversion goes
 * through the picture's units per pixel and the current scale and scroll. The conversions and
 * ScrollSizesFor first check HasMap, so a geometry without a picture never divides by its -1 size.
 * Pixel values computed in double pass through TruncatePixel before becoming ints.
 */
#include "map/mapgeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPixelLimit = 1 << 30;

} // namespace

MapGeometry LoadedMapGeometry(int mapWidthPixels, int mapHeightPixels, double theaterWidth,
                              double theaterHeight, int clientWidth, int clientHeight) {
    MapGeometry g;
    g.mapWidthPixels = mapWidthPixels;
    g.mapHeightPixels = mapHeightPixels;
    g.theaterWidth = theaterWidth;
    g.theaterHeight = theaterHeight;
    g.clientWidth = clientWidth;
    g.clientHeight = clientHeight;
    // These are the scroll sizes at the default scale 1, that is, the picture's own size.
    g.scrollSizes = ScrollSizesFor(g, g.scale);
    return g;
}

int TruncatePixel(double value) {
    // NaN must be caught first, because std::clamp returns it unchanged and casting NaN to int is
    // undefined.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(value, -kPixelLimit, kPixelLimit));
}

ViewPointF TheaterToView(const MapGeometry& g, double x, double y) {
    if (!g.HasMap())
        return {};
    // Y is flipped. With a theater height of 100000 over 1000 picture rows (100 units per pixel),
    // Y = 100000 lands on view row 0 at scale 1 with no scroll.
    return {x / g.UnitsPerPixelX() * g.scale - g.scrollX,
            (g.theaterHeight - y) / g.UnitsPerPixelY() * g.scale - g.scrollY};
}

ViewPoint TheaterToViewPixel(const MapGeometry& g, double x, double y) {
    const ViewPointF p = TheaterToView(g, x, y);
    return {TruncatePixel(p.x), TruncatePixel(p.y)};
}

TheaterPoint ViewToTheater(const MapGeometry& g, int px, int py) {
    if (!g.HasMap())
        return {};
    return {(static_cast<double>(px) + g.scrollX) / g.scale * g.UnitsPerPixelX(),
            g.theaterHeight - (static_cast<double>(py) + g.scrollY) / g.scale * g.UnitsPerPixelY()};
}

ScrollSizes ScrollSizesFor(const MapGeometry& g, double scale) {
    if (!g.HasMap())
        return {};
    return {TruncatePixel(g.mapWidthPixels * scale), TruncatePixel(g.mapHeightPixels * scale)};
}

void ClampScroll(MapGeometry& g) {
    // The max(0, ...) keeps the upper bound from going negative when the window is wider or taller
    // than the scaled picture, which pins the scroll to 0.
    g.scrollX = std::clamp(g.scrollX, 0, std::max(0, g.scrollSizes.width - g.clientWidth));
    g.scrollY = std::clamp(g.scrollY, 0, std::max(0, g.scrollSizes.height - g.clientHeight));
}

ViewRect MapSourceRect(const MapGeometry& g) {
    const auto edge = [&](int client, int scroll) {
        // For example, scale 2, scrollX 100 and client width 800 give left 50 and right 900 / 2 -
        // 1 = 449.
        return TruncatePixel((static_cast<double>(client) + scroll) / g.scale);
    };
    return {edge(0, g.scrollX), edge(0, g.scrollY), edge(g.clientWidth, g.scrollX) - 1,
            edge(g.clientHeight, g.scrollY) - 1};
}

ViewPoint IconTopLeft(ViewPoint centre, int w, int h) {
    return {centre.x - w / 2, centre.y - h / 2};
}

bool InClient(const MapGeometry& g, ViewPoint p) {
    return p.x >= 0 && p.x < g.clientWidth && p.y >= 0 && p.y < g.clientHeight;
}
