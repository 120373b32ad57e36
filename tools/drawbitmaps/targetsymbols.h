#pragma once
// Target symbols: a frame by side (a rectangle for friendly areas, a diamond for the others) with
// a glyph by category family. They are shrunk on the map with the target icon size option, so
// the frame colour carries the side even at a few pixels.
#include <QPainter>

enum class TargetFamily { General, Radar, Sam };

void PaintTarget(QPainter& painter, bool friendly, TargetFamily family);
