/*
 * Carries out the map's zoom commands on a MapGeometry. The steps move the scale by the amount
 * given, refuse to pass the limits, and keep the point under the window's centre in place. The
 * fixed zooms set the scale directly. Every path recomputes the scroll sizes for the new scale
 * before ClampScroll runs, because the clamp depends on them.
 */
#include "map/mapzoom.h"

namespace {

// The new scale with the window's centre kept: the scroll position scales about it.
void RescaleAboutCentre(MapGeometry& g, double newScale) {
    const int hx = g.clientWidth / 2;
    const int hy = g.clientHeight / 2;
    const double ratio = newScale / g.scale;
    g.scale = newScale;
    // The view pixel under the centre scales by the same ratio. Example: going from scale 1 to
    // 1.25 with a client width of 800 and scrollX 100 gives (100 + 400) * 1.25 - 400 = 225, so 225
    // + 400 = 625 is again the centre.
    g.scrollX = TruncatePixel((static_cast<double>(g.scrollX) + hx) * ratio - hx);
    g.scrollY = TruncatePixel((static_cast<double>(g.scrollY) + hy) * ratio - hy);
    g.scrollSizes = ScrollSizesFor(g, newScale);
}

void SetScale(MapGeometry& g, double scale) {
    g.scale = scale;
    g.scrollSizes = ScrollSizesFor(g, scale);
    ClampScroll(g);
}

} // namespace

bool ZoomStepIn(MapGeometry& g, double step) {
    const double newScale = g.scale + step;
    if (newScale > MapZoom::kMaximum)
        return false;
    RescaleAboutCentre(g, newScale);
    ClampScroll(g);
    return true;
}

bool ZoomStepOut(MapGeometry& g, double step) {
    const double newScale = g.scale - step;
    if (newScale < MapZoom::kMinimum)
        return false;
    RescaleAboutCentre(g, newScale);
    // The scroll sizes computed for the new scale are overridden after the rescale, so the clamp
    // that follows sees no scroll range on such an axis.
    if (g.scrollSizes.width < g.clientWidth)
        g.scrollSizes.width = 0;
    if (g.scrollSizes.height < g.clientHeight)
        g.scrollSizes.height = 0;
    ClampScroll(g);
    return true;
}

void ZoomOneToOne(MapGeometry& g) {
    // The scroll position is reset first so that the clamp inside SetScale keeps the top-left
    // corner.
    g.scrollX = 0;
    g.scrollY = 0;
    SetScale(g, 1.0);
}

void ZoomMaximum(MapGeometry& g) {
    SetScale(g, MapZoom::kMaximum);
}

void ZoomMinimum(MapGeometry& g) {
    SetScale(g, MapZoom::kMinimum);
}

double WheelZoomStep(bool ctrlIsTheOnlyKey) {
    return ctrlIsTheOnlyKey ? MapZoom::kLargeStep : MapZoom::kSmallStep;
}
