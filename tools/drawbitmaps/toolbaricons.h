#pragma once
// The toolbar images, one function per button, each painting a 24 x 24 image in full colour on a
// transparent background. The strips assemble them in button order.
#include <QPainter>

// Main toolbar, in button order.
void PaintNewIcon(QPainter& painter);
void PaintOpenIcon(QPainter& painter);
void PaintSaveIcon(QPainter& painter);
void PaintUndoIcon(QPainter& painter);
void PaintRedoIcon(QPainter& painter);
void PaintForumIcon(QPainter& painter);
void PaintInfoIcon(QPainter& painter);
void PaintWeatherIcon(QPainter& painter);
void PaintMapIcon(QPainter& painter);
void PaintObjectivesIcon(QPainter& painter);
void PaintAboutIcon(QPainter& painter);

// Map toolbar, in button order.
void PaintZoomMaxIcon(QPainter& painter);
void PaintZoomInIcon(QPainter& painter);
void PaintZoomOneIcon(QPainter& painter);
void PaintZoomOutIcon(QPainter& painter);
void PaintZoomMinIcon(QPainter& painter);
void PaintNewAirIcon(QPainter& painter);
void PaintNewGroundIcon(QPainter& painter);
void PaintNewNavalIcon(QPainter& painter);
void PaintDeleteMissionIcon(QPainter& painter);
void PaintAddWaypointsIcon(QPainter& painter);
void PaintUnitsIcon(QPainter& painter);
void PaintDistancesIcon(QPainter& painter);
void PaintDurationsIcon(QPainter& painter);
void PaintAirbaseNamesIcon(QPainter& painter);

// Pieces shared by several icons.
QPen OutlinePen(double width = 1.0);
void PaintBadge(QPainter& painter, bool add);
