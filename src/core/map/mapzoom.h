#pragma once
// The zoom rules of the map: scales from 0.5 to 128 view pixels per picture pixel (both
// reachable), steps of 0.25 or 4 that keep the window's centre in place, and the three fixed
// zooms. Each function updates scale, scroll sizes and scroll position of the geometry it is
// given; the view then sets its scroll bars from it, redraws and shows the zoom.
#include "map/mapgeometry.h"

namespace MapZoom {
inline constexpr double kMinimum = 0.5;
inline constexpr double kMaximum = 128.0;
inline constexpr double kSmallStep = 0.25; // zoom commands, plain wheel
inline constexpr double kLargeStep = 4.0;  // wheel with Ctrl alone
} // namespace MapZoom

// Steps in by `step`, keeping the point under the window's centre there. Refused (false, the
// geometry unchanged) when the scale would pass the maximum.
bool ZoomStepIn(MapGeometry& g, double step);
// Steps out likewise; refused below the minimum. An axis on which the scaled picture becomes
// smaller than the window gets a scroll size of 0 (nothing to scroll there).
bool ZoomStepOut(MapGeometry& g, double step);

// Scale 1, back to the top-left corner of the picture.
void ZoomOneToOne(MapGeometry& g);
// Scale 128 or 0.5; the scroll position stays where it was as far as the new sizes allow.
void ZoomMaximum(MapGeometry& g);
void ZoomMinimum(MapGeometry& g);

// The wheel's step: large only when Ctrl is the one key held (no Shift, no mouse button).
double WheelZoomStep(bool ctrlIsTheOnlyKey);
