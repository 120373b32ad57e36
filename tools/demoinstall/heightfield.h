#pragma once
// A square grid of terrain heights, row 0 at the north edge like the map picture. Cell
// (x, y) covers u in [x/N, (x+1)/N) and v in [1-(y+1)/N, 1-y/N).
#include <cstddef>
#include <vector>

class Terrain;

class HeightField {
public:
    HeightField(int size, std::vector<float> heights);
    // Samples the terrain at every cell centre (rows shared out between threads; the result
    // does not depend on how many).
    static HeightField Sample(const Terrain& terrain, int size);

    int Size() const { return size_; }
    float At(int x, int y) const { return h_[static_cast<size_t>(y) * size_ + x]; }
    // Bilinear height at a normalised position (v grows to the north).
    double AtUV(double u, double v) const;
    // The grid at 1/factor the size, each cell the mean of factor x factor cells.
    HeightField Reduced(int factor) const;
    // The grid at twice the size: smooth (Catmull-Rom) interpolation plus the terrain's
    // fine detail, far cheaper than sampling the terrain at full resolution.
    HeightField Refined(const Terrain& terrain) const;

private:
    float Clamped(int x, int y) const;

    int size_;
    std::vector<float> h_;
};
