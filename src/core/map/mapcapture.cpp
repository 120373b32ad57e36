#include "map/mapcapture.h"

#include "map/maplocate.h"
#include "map/mapzoom.h"
#include "mission/aircraftmission.h"
#include "mission/mission.h"
#include "mission/waypoint.h"
#include "text/bytes.h"

#include <algorithm>

namespace {

using namespace MapCapture;

constexpr int kHalfCrop = kCropSide / 2;

void Include(std::optional<MissionBox>& box, const Point3& p) {
    const int x = TruncatePixel(p.x);
    const int y = TruncatePixel(p.y);
    if (!box) {
        box = MissionBox{x, y, x, y};
        return;
    }
    box->minX = std::min(box->minX, x);
    box->minY = std::min(box->minY, y);
    box->maxX = std::max(box->maxX, x);
    box->maxY = std::max(box->maxY, y);
}

// A side's heading and its air missions, or nothing when it has none.
void AppendSide(std::vector<CaptureLine>& lines, const std::vector<Owned<CMission>>& missions,
                const CAircraftMission* clientFlight, const char* side, const std::string& heading,
                std::uint32_t colour) {
    bool first = true;
    for (const auto& mission : missions) {
        const auto* flight = dynamic_cast<const CAircraftMission*>(mission.get());
        if (!flight || flight->Alignment != side)
            continue;
        if (first)
            lines.push_back({heading, kHeadingColour});
        first = false;
        lines.push_back({MissionDisplayName(*flight) + " " + flight->MissionType,
                         flight == clientFlight ? kClientColour : colour});
    }
}

} // namespace

std::optional<MissionBox> MissionBoxOf(const std::vector<Owned<CMission>>& missions) {
    std::optional<MissionBox> box;
    for (const auto& mission : missions) {
        Include(box, mission->Position);
        for (const auto& waypoint : mission->Waypoints) {
            if (!text::EqualsNoCase(waypoint->Command, "TAKEOFF"))
                Include(box, waypoint->Position);
        }
    }
    return box;
}

bool ClientHoldsCrop(const MapGeometry& g) {
    return g.clientWidth >= kCropSide && g.clientHeight >= kCropSide;
}

double CaptureScale(const MissionBox& box, double unitsPerPixelX, double unitsPerPixelY) {
    const long long w = box.Width();
    const long long h = box.Height();
    if (w <= 0 || h <= 0)
        return 1.0;
    const bool wide = w > h;
    const long long side = wide ? w : h;
    const double unitsPerPixel = wide ? unitsPerPixelX : unitsPerPixelY;
    const long long divisor = side / kBoxSpan;
    const double scale = divisor > 0 ? unitsPerPixel / static_cast<double>(divisor)
                                     : std::max(MapZoom::kMinimum, unitsPerPixel * kBoxSpan / side);
    return std::min(scale, MapZoom::kMaximum);
}

CaptureFraming FrameMissionBox(MapGeometry& g, const MissionBox& box) {
    CaptureFraming f;
    f.scale = CaptureScale(box, g.UnitsPerPixelX(), g.UnitsPerPixelY());
    // The centre in whole units: the halves are integer halves.
    const double midX = static_cast<double>(box.minX + box.Width() / 2);
    const double midY = static_cast<double>(box.minY + box.Height() / 2);
    f.centreX = static_cast<float>(midX / g.UnitsPerPixelX());
    f.centreY = static_cast<float>(midY / g.UnitsPerPixelY());
    CenterMapOn(g, f.centreX, f.centreY, f.scale);
    f.origin = CaptureOrigin(g, f.centreX, f.centreY);
    // The crop's centre in picture pixels (from the top), then on the overview.
    const double cropX = (f.origin.x + kHalfCrop + g.scrollX) / g.scale;
    const double cropY = (f.origin.y + kHalfCrop + g.scrollY) / g.scale;
    f.mark = {TruncatePixel(cropX * kPanelWidth / g.mapWidthPixels),
              TruncatePixel(cropY * kPanelWidth / g.mapHeightPixels)};
    return f;
}

// The crop around a view coordinate, kept inside a window `client` pixels wide (or high).
int CropAround(double at, int client) {
    return std::clamp(TruncatePixel(at) - kHalfCrop, 0, client - kCropSide);
}

// The edge rules run in this order, a later one overriding an earlier one: right edge, top
// edge, left edge, bottom edge. Each distance is from the centre to that edge of the map, in
// view pixels. They place the crop where scrolling stopped at an edge, which supposes a map
// larger than the window: on an axis where the whole map fits in the window it does not
// scroll, and the crop goes around the centre's place in the window instead (the edge rules
// would put it beside the map there).
ViewPoint CaptureOrigin(const MapGeometry& g, double cx, double cy) {
    const int w = g.clientWidth;
    const int h = g.clientHeight;
    const double right = (g.mapWidthPixels - cx) * g.scale;
    const double top = (g.mapHeightPixels - cy) * g.scale;
    const double left = cx * g.scale;
    const double bottom = cy * g.scale;
    ViewPoint o{w / 2 - kHalfCrop, h / 2 - kHalfCrop};
    if (w / 2 > right)
        o.x = right < kHalfCrop ? w - kCropSide : TruncatePixel(w - right - kHalfCrop);
    if (h / 2 > top)
        o.y = top < kHalfCrop ? 0 : TruncatePixel(top - kHalfCrop);
    if (w / 2 > left)
        o.x = std::max(0, TruncatePixel(left - kHalfCrop));
    if (h / 2 > bottom)
        o.y = bottom < kHalfCrop ? h - kCropSide : TruncatePixel(h - bottom - kHalfCrop);
    if (g.mapWidthPixels * g.scale <= w)
        o.x = CropAround(left - g.scrollX, w);
    if (g.mapHeightPixels * g.scale <= h)
        o.y = CropAround(top - g.scrollY, h);
    return o;
}

std::vector<CaptureLine> CaptureMissionLines(const std::vector<Owned<CMission>>& missions,
                                             const CAircraftMission* clientFlight,
                                             const std::string& friendlyHeading,
                                             const std::string& enemyHeading) {
    std::vector<CaptureLine> lines;
    AppendSide(lines, missions, clientFlight, "FRIENDLY", friendlyHeading, kFriendlyColour);
    AppendSide(lines, missions, clientFlight, "ENEMY", enemyHeading, kEnemyColour);
    return lines;
}
