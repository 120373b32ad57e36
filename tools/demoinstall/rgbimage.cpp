/*
 * Stores pixels as three bytes each, row-major from the top, zero-initialised to black. Set, Blend
 * and Composite ignore coordinates outside the picture, while Get does no bounds check. HalfSize
 * reads through Get only at coordinates inside the source.
 */
#include "rgbimage.h"

#include "coveragemask.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint8_t Mix(std::uint8_t a, std::uint8_t b, double t) {
    // Operands promote to int, so b - a may be negative; the result is rounded to nearest: a =
    // 100, b = 200, t = 0.25 gives 125.
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

} // namespace

RgbImage::RgbImage(int width, int height)
    : width_(width), height_(height), rgb_(static_cast<size_t>(width) * height * 3, 0) {}

Rgb RgbImage::Get(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 3;
    return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

void RgbImage::Set(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 3;
    rgb_[i] = c.r;
    rgb_[i + 1] = c.g;
    rgb_[i + 2] = c.b;
}

void RgbImage::Blend(int x, int y, Rgb c, double alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0.0)
        return;
    // Alpha above 1 is cut to 1, so the mix never overshoots c; zero or negative alpha has already
    // returned with the pixel untouched.
    alpha = std::min(alpha, 1.0);
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 3;
    rgb_[i] = Mix(rgb_[i], c.r, alpha);
    rgb_[i + 1] = Mix(rgb_[i + 1], c.g, alpha);
    rgb_[i + 2] = Mix(rgb_[i + 2], c.b, alpha);
}

void RgbImage::Composite(const CoverageMask& mask, Rgb c, double opacity) {
    // Only the overlap of image and mask is visited.
    const int w = std::min(width_, mask.Width());
    const int h = std::min(height_, mask.Height());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float m = mask.At(x, y);
            if (m > 0.0f)
                Blend(x, y, c, m * opacity);
        }
    }
}

RgbImage RgbImage::HalfSize() const {
    RgbImage half(width_ / 2, height_ / 2);
    for (int y = 0; y < half.height_; ++y) {
        for (int x = 0; x < half.width_; ++x) {
            int sum[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                // k = 0..3 walks the 2 x 2 block: bit 0 picks the column, bit 1 the row. An odd
                // last row or column of the source is dropped.
                const Rgb p = Get(2 * x + (k & 1), 2 * y + (k >> 1));
                sum[0] += p.r;
                sum[1] += p.g;
                sum[2] += p.b;
            }
            // Adding 2 before dividing by 4 rounds the mean to nearest: a sum of 10 gives 3 rather
            // than 2.
            half.Set(x, y,
                     {static_cast<std::uint8_t>((sum[0] + 2) / 4),
                      static_cast<std::uint8_t>((sum[1] + 2) / 4),
                      static_cast<std::uint8_t>((sum[2] + 2) / 4)});
        }
    }
    return half;
}
