#pragma once
// An invented stretch of coast for the large pictures: smooth noise from integer hashing (no
// random generator, so the picture is the same on every run), coloured by height with hill
// shading and contour lines.
#include <QImage>

struct TerrainStyle {
    unsigned seed = 1;
    double featureSize = 140.0; // pixels per broadest noise cell
    double seaLevel = 0.48;     // share of the height range under water
    QPointF landBias;           // direction in which the land rises, per pixel
};

QImage RenderTerrain(QSize size, const TerrainStyle& style);

// Height in [0, 1] at pixel (x, y) for `style`, the same that RenderTerrain colours.
double TerrainHeight(double x, double y, const TerrainStyle& style);
