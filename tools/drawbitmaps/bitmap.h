#pragma once
// One generated picture and the resource number it is saved under.
#include <QImage>
#include <vector>

struct Bitmap {
    int id;
    QImage image;
};

using BitmapList = std::vector<Bitmap>;
