#pragma once
// The symbols of the map: which bitmap stands for a target, how large icons are drawn, and
// the shape of the hand-drawn runway symbol. Numbers only; the view makes the pictures.
#include "map/mapgeometry.h"

#include <array>
#include <cstdint>
#include <string_view>

class CTarget;

// Bitmaps are 24 pixels square.
inline constexpr int kIconBitmapSide = 24;

// Mission and waypoint bitmaps always show at full size; every other bitmap (the targets')
// at the user's percentage: side = percent * 24 / 100, whole pixels, never negative.
bool IsMissionOrWaypointBitmap(int bitmapId);
int IconSide(int bitmapId, int targetsIconSizePercent);
// The side of a target bitmap at that percentage.
int TargetIconSide(int targetsIconSizePercent);

// By category and the target area's side ("ENEMY", "FRIENDLY", anything else):
//   radars (EW_RADAR, RADAR, SAM_RADAR): 148 / 149 / 162
//   SAM_LAUNCHER: 210 / 209 / 162
//   any other: 162 / 163 / 162
// Categories are compared without regard to case. Runways are not in this table.
int TargetIconBitmap(std::string_view category, std::string_view areaAlignment);

// A category holding "RUNWAY" (as written, like the theater's airfield marking) is drawn by
// hand rather than from a bitmap.
bool IsRunwayCategory(std::string_view category);

struct TargetIcon {
    int bitmapId = 0; // 0 for a runway
    int width = 0;
    int height = 0;
    bool runway = false;
};

// The symbol of one target: a runway's is 32 x 32 whatever the percentage.
TargetIcon ChooseTargetIcon(const CTarget& target, int targetsIconSizePercent);

// The runway symbol, in its own pixels (origin top-left, 32 square, white background): a
// filled disc in the bounding box from (7, 7) to (26, 26), blue unless the area is "ENEMY"
// (red), under a light grey strip, the rectangle from (-4, -16) to (4, 16) about the centre
// (16, 16) turned clockwise by the runway's heading in degrees (pi taken as 3.14, so the
// strip points up at heading 0 and right at heading 90). Colours are 0x00BBGGRR.
struct RunwayIcon {
    static constexpr int kSide = 32;
    static constexpr std::uint32_t kBackground = 0xFFFFFF;
    static constexpr std::uint32_t kStripColour = 0xF0F0F0;
    ViewRect disc{7, 7, 26, 26};
    std::uint32_t discColour = 0xFF0000;
    std::array<ViewPointF, 4> strip{};
};

// `heading` is the target's heading text, read as a decimal number.
RunwayIcon RunwayIconFor(std::string_view areaAlignment, std::string_view heading);
