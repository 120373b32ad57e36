#pragma once
// Drawing surfaces of the generator and the conversion to the white colour key used by the
// map symbols and the small strips.
#include <QImage>
#include <QPainter>

// A transparent premultiplied ARGB image of the given size.
QImage NewCanvas(int width, int height);

// A painter on `image` with antialiasing on, scaled so that one design unit is `unit` pixels.
void BeginPainter(QPainter& painter, QImage& image, double unit = 1.0);

// Flattens a transparent drawing onto white, the transparent colour of the map symbols: pixels
// covered less than half become pure white, the others keep their own colour, fully opaque, and
// an opaque pixel that happens to be pure white is nudged off white so it stays visible.
QImage ToWhiteKey(const QImage& drawing);
