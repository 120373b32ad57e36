#pragma once
// Waypoint symbols, centred in the 24 x 24 design box and smaller than the mission symbols so
// that the route line shows between them. One shape per waypoint kind, the side's colour on the
// special kinds.
#include <QPainter>

struct SideColours;

void PaintPlainWaypoint(QPainter& painter);
void PaintInitialPoint(QPainter& painter, const SideColours& side);
void PaintObjectivePoint(QPainter& painter, const SideColours& side);
void PaintMarshalPoint(QPainter& painter, const SideColours& side);
