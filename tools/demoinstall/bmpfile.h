#pragma once
// Encodes a picture as an uncompressed 24-bit Windows bitmap (BITMAPFILEHEADER,
// BITMAPINFOHEADER, bottom-up rows in blue-green-red order padded to four bytes), the
// format the simulator's map images use.
#include <string>

class RgbImage;

std::string EncodeBmp24(const RgbImage& image);
