#pragma once
// The 24 x 24 map symbols: missions (normal and selected), waypoints and targets, flattened onto
// white, their transparent colour.
#include "bitmap.h"

#include <QPainter>
#include <QPainterPath>

struct SideColours;

BitmapList DrawMapSymbols();

// Fills `path` with `fill` inside a casing of `casing` colour and `width` (half of it shows).
void FillCased(QPainter& painter, const QPainterPath& path, const QColor& fill,
               const QColor& casing, double width);

// The mission silhouettes, also used on the toolbar and in the large pictures.
void PaintAircraft(QPainter& painter, const SideColours& side);
void PaintTank(QPainter& painter, const SideColours& side);
void PaintShip(QPainter& painter, const SideColours& side);
