#pragma once
// A review sheet of generated pictures: each small one at 1:1 on white, keyed over two map
// colours, and enlarged; large ones at 1:1 below.
#include "bitmap.h"

QImage ContactSheet(const BitmapList& bitmaps);

// The small pictures only, enlarged `zoom` times with white keyed out, six to a row.
QImage ZoomSheet(const BitmapList& bitmaps, int zoom);

// The wide strips (toolbars, folder icons), at 1:1 and enlarged `zoom` times.
QImage StripSheet(const BitmapList& bitmaps, int zoom);

// The map symbols on `ground` as the map draws them (route lines over the icons), enlarged
// `zoom` times.
QImage MapPreview(const BitmapList& bitmaps, const QImage& ground, int zoom);
