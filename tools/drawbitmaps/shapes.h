#pragma once
// Outlines shared by the map symbols, the toolbar images and the large pictures. Every path is
// drawn in a 24 x 24 design box (the size of a map symbol); callers scale or translate it.
#include <QPainterPath>

// A swept-wing jet seen from above, nose up.
QPainterPath AircraftPath();
// A battle tank seen from the side, gun to the right: hull and tracks as one outline.
QPainterPath TankPath();
QPainterPath TankTurretPath();
// A warship seen from the side, bow to the right.
QPainterPath ShipHullPath();
QPainterPath ShipSuperstructurePath();

// A closed polygon through (x, y) pairs.
QPainterPath Polygon(std::initializer_list<double> coordinates);
// The same polygon mirrored about x = 12, joined to itself: for symmetric outlines given by
// their right half from top to bottom.
QPainterPath MirroredPolygon(std::initializer_list<double> rightHalf);
