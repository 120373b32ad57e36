/*
 * Computes the zoom and scroll that centre the window on a target area, target, mission or
 * waypoint. Each locate function converts its theater point to picture pixels counted from the
 * bottom-left and hands it to CenterMapOn. CenterMapOn sets the scale and scroll sizes before the
 * scroll, so that ClampScroll works with the new range. Without a picture, the geometry is left
 * unchanged.
 */
#include "map/maplocate.h"

#include "mission/mission.h"
#include "mission/waypoint.h"
#include "theater/target.h"
#include "theater/targetarea.h"

namespace {

// A theater point in picture pixels at scale 1, counted from the bottom-left corner.
float PictureX(const MapGeometry& g, double x) {
    return static_cast<float>(x / g.UnitsPerPixelX());
}

float PictureY(const MapGeometry& g, double y) {
    return static_cast<float>(y / g.UnitsPerPixelY());
}

} // namespace

void CenterMapOn(MapGeometry& g, float mapX, float mapY, double newScale) {
    g.scale = newScale;
    g.scrollSizes = ScrollSizesFor(g, newScale);
    // The vertical range runs from 0 to the scroll height less one.
    const int verticalMax = g.scrollSizes.height - 1;
    // The client halves use integer division.
    g.scrollX = TruncatePixel(mapX * newScale - g.clientWidth / 2);
    // This flips Y to rows counted from the top. For example, a 1000-row picture at scale 16 gives
    // scroll height 16000 and verticalMax 15999. Then mapY 500 with client height 600 gives 15999
    // - 8000 - 300 = 7699.
    g.scrollY = TruncatePixel(verticalMax - mapY * newScale - g.clientHeight / 2);
    ClampScroll(g);
}

void LocateArea(MapGeometry& g, const CTargetArea& area) {
    if (!g.HasMap())
        return;
    CenterMapOn(g, PictureX(g, area.positionX), PictureY(g, area.positionY), MapLocate::kAreaScale);
}

void LocateTarget(MapGeometry& g, const CTarget& target) {
    if (!g.HasMap())
        return;
    double x = target.offsetX;
    double y = target.offsetY;
    // Without an area, the offset alone is used as the theater position.
    if (target.area) {
        x += target.area->positionX;
        y += target.area->positionY;
    }
    CenterMapOn(g, PictureX(g, x), PictureY(g, y), MapLocate::kObjectScale);
}

void LocateMission(MapGeometry& g, const CMission& mission) {
    if (!g.HasMap())
        return;
    const Point3& p = mission.Position;
    // Unlike the other locate functions, this one truncates the point to whole picture pixels
    // before centring.
    CenterMapOn(g, static_cast<float>(TruncatePixel(p.x / g.UnitsPerPixelX())),
                static_cast<float>(TruncatePixel(p.y / g.UnitsPerPixelY())),
                MapLocate::kObjectScale);
}

void LocateWaypoint(MapGeometry& g, const CWaypoint& waypoint) {
    if (!g.HasMap())
        return;
    CenterMapOn(g, PictureX(g, waypoint.Position.x), PictureY(g, waypoint.Position.y),
                MapLocate::kObjectScale);
}
