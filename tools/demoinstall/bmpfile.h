#pragma once
// Encodes a picture as an uncompressed 24-bit Windows bitmap, the format the simulator's map
// images use (the layout is io::EncodeBmp24's).
#include <string>

class RgbImage;

std::string EncodeBmp24(const RgbImage& image);
