#pragma once
// The whole theater map picture, and the drawing of its visible part into a view's back buffer
// at a zoom factor and scroll position.
//
// A map pixel (mx, my) covers the view pixels from (mx × scale − scrollX, my × scale − scrollY)
// to the next pixel's corner, the same mapping the overlays use, so that icons and routes stay on
// their place at every zoom. Magnified, the map is drawn nearest pixel (each map pixel a sharp
// block); reduced, from a smoothly resized copy made once per zoom and kept (the two most recent
// zooms). View pixels beyond the map get a plain background.
#include "platform/surface.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <vector>

class MapPicture {
public:
    // Reads the picture file; on failure the picture stays as it was and the reason is kept.
    bool Load(const QString& path);
    // Takes a picture already in memory (a null one empties the map).
    void SetPicture(const QImage& picture);

    bool IsNull() const { return picture_.IsNull(); }
    int Width() const { return picture_.Width(); }
    int Height() const { return picture_.Height(); }
    const Surface& Picture() const { return picture_; }
    const QString& LoadError() const { return loadError_; }

    // Draws the rectangle (0, 0, viewSize) of `backBuffer`: the map at `scale` (> 0), scrolled by
    // `scroll` view pixels, and `background` wherever the map is not. Nothing is drawn when the
    // view is empty or the scale is not a positive number.
    void Compose(Surface& backBuffer, QPoint scroll, double scale, QSize viewSize, QRgb background);

private:
    struct Reduced {
        double scale;
        Surface picture;
    };

    const Reduced& ReducedFor(double scale);

    Surface picture_;
    std::vector<Reduced> reduced_; // most recent first
    QString loadError_;
};
