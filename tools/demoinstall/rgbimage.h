#pragma once
// A 24-bit picture in memory, top row first, and the few operations the map painter needs:
// plain pixel access, blending a colour through a coverage mask, and halving the size for
// the smaller zoom levels.
#include <cstdint>
#include <vector>

class CoverageMask;

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

class RgbImage {
public:
    RgbImage(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    Rgb Get(int x, int y) const;
    void Set(int x, int y, Rgb c);
    // Mixes `c` into the pixel with weight `alpha` in [0, 1].
    void Blend(int x, int y, Rgb c, double alpha);
    // Blends `c` wherever the mask covers, with the mask's value times `opacity`.
    void Composite(const CoverageMask& mask, Rgb c, double opacity);
    // The picture at half the width and height, each pixel the mean of four.
    RgbImage HalfSize() const;

    const std::vector<std::uint8_t>& Bytes() const { return rgb_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgb_; // r, g, b per pixel
};
