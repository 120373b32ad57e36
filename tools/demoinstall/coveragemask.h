#pragma once
// A layer of coverage values in [0, 1], one per pixel, into which anti-aliased shapes are
// drawn with "max" so that overlapping strokes of one layer never darken each other; the
// layer is then blended into the picture in one go (RgbImage::Composite).
#include <cstddef>
#include <vector>

struct PointF {
    double x = 0.0, y = 0.0;
};

class CoverageMask {
public:
    CoverageMask(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    float At(int x, int y) const { return cover_[static_cast<size_t>(y) * width_ + x]; }

    void Clear();
    void Cover(int x, int y, double value);
    // A segment whose width changes linearly from w0 to w1 (pixels), round caps.
    void StrokeSegment(PointF a, PointF b, double w0, double w1);
    // Each point carries its own width.
    void StrokePolyline(const std::vector<PointF>& points, const std::vector<double>& widths);
    void StrokePolyline(const std::vector<PointF>& points, double width);
    // A rectangle centred on `c`, `halfLength` along `angle` (radians from the x axis, y
    // down) and `halfWidth` across it.
    void FillRotatedRect(PointF c, double halfLength, double halfWidth, double angle);
    void FillDisc(PointF c, double radius);

private:
    int width_;
    int height_;
    std::vector<float> cover_;
};
