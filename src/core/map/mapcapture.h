#pragma once
// Where the map capture puts things. The capture is a 768 x 512 picture: on the left a 512 x 512
// crop of the map view zoomed onto every mission, on the right a 256-pixel panel with an
// overview of the whole theater (the crop's centre marked on it), the theater's name and the
// air missions of each side. These functions only compute the zoom, the crop and the lines;
// the platform layer draws them.
#include "map/mapgeometry.h"
#include "mission/owned.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CAircraftMission;
class CMission;

namespace MapCapture {
inline constexpr int kCropSide = 512;
inline constexpr int kPanelWidth = 256;
inline constexpr int kWidth = kCropSide + kPanelWidth;
inline constexpr int kHeight = kCropSide;
// The larger side of the mission box spans about this many view pixels.
inline constexpr int kBoxSpan = 480;
// The mission lists start below the overview, one line every kLineHeight pixels.
inline constexpr int kListTop = 258;
inline constexpr int kLineHeight = 14;
inline constexpr int kTextLeft = 2; // from the panel's left edge
} // namespace MapCapture

// The smallest and largest X and Y of the missions' positions and of their waypoints (take-off
// waypoints excepted), each truncated to whole theater units.
struct MissionBox {
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
    bool operator==(const MissionBox&) const = default;

    long long Width() const { return static_cast<long long>(maxX) - minX; }
    long long Height() const { return static_cast<long long>(maxY) - minY; }
};

// The box of every mission, hidden ones included; none without a mission.
std::optional<MissionBox> MissionBoxOf(const std::vector<Owned<CMission>>& missions);

// Whether the window is large enough for the crop (512 pixels each way).
bool ClientHoldsCrop(const MapGeometry& g);

// The zoom that brings the box's larger side to about kBoxSpan view pixels: units per pixel
// over trunc(side / 480), on the axis of the larger side (Y when the sides are equal). A box
// that is flat on one axis gives 1. A side under 480 units gets the zoom that spans it over
// exactly 480 pixels. The result never passes the map's largest zoom, 128; it may be less than
// the smallest one, so that far-flung missions still fit in the crop.
double CaptureScale(const MissionBox& box, double unitsPerPixelX, double unitsPerPixelY);

struct CaptureFraming {
    double scale = 1.0;
    // The box's centre in picture pixels at scale 1, Y counted up from the bottom row.
    float centreX = 0.0f;
    float centreY = 0.0f;
    // The crop's top-left corner in the view.
    ViewPoint origin;
    // The crop's centre on the 256 x 256 overview of the whole picture.
    ViewPoint mark;
};

// Zooms and scrolls `g` (which must have a picture) so that the box's centre comes to the
// window's centre as far as the scroll range allows, and works out the crop.
CaptureFraming FrameMissionBox(MapGeometry& g, const MissionBox& box);

// The crop's top-left corner for the box centre (cx, cy) (picture pixels, cy from the bottom)
// at g's scale and scroll position: centred on the window, unless scrolling stopped at an edge
// of the map; then the crop follows the centre toward that edge, without leaving the window.
// On an axis where the whole map fits in the window, around the centre's place in the window.
ViewPoint CaptureOrigin(const MapGeometry& g, double cx, double cy);

// One line of the panel's mission lists, with its colour as 0x00BBGGRR.
struct CaptureLine {
    std::string text;
    std::uint32_t colorRef = 0;
    bool operator==(const CaptureLine&) const = default;
};

namespace MapCapture {
inline constexpr std::uint32_t kHeadingColour = 0xFFFFFF;
inline constexpr std::uint32_t kFriendlyColour = 0xFF5050;
inline constexpr std::uint32_t kEnemyColour = 0x5050FF;
inline constexpr std::uint32_t kClientColour = 0x50FFFF;
} // namespace MapCapture

// The friendly air missions under `friendlyHeading`, then the enemy ones under `enemyHeading`,
// each in document order as "name (size x type) role"; a side without air missions has no
// heading either. The client flight is yellow.
std::vector<CaptureLine> CaptureMissionLines(const std::vector<Owned<CMission>>& missions,
                                             const CAircraftMission* clientFlight,
                                             const std::string& friendlyHeading,
                                             const std::string& enemyHeading);
