#pragma once
// Paints a theater map from its scene: hypsometric tints with hill shading, graded sea,
// woods, lakes and rivers, roads with their casing, towns and villages, airfields, and a
// light kilometre grid with its labels, a scale bar and the theater's name.
#include "mapscene.h"
#include "rgbimage.h"

#include <vector>

class Noise;

class MapPainter {
public:
    explicit MapPainter(const MapScene& scene);

    RgbImage Paint() const;

private:
    void PaintRelief(RgbImage& image) const;
    void PaintWoods(RgbImage& image) const;
    void PaintLakes(RgbImage& image) const;
    void PaintRivers(RgbImage& image, CoverageMask& mask) const;
    void Meander(std::vector<PointF>& pts, const std::vector<double>& widths, const Noise& noise,
                 int index) const;
    void PaintRoads(RgbImage& image, CoverageMask& mask) const;
    void PaintSettlements(RgbImage& image, CoverageMask& mask) const;
    void PaintRunways(RgbImage& image, CoverageMask& mask) const;
    void PaintGrid(RgbImage& image, CoverageMask& mask) const;
    void PaintCartouche(RgbImage& image, CoverageMask& mask) const;
    void CartoucheCorner(int boxW, int boxH, int margin, int& x0, int& y0) const;
    void PrepareLakes();
    void PrepareWoods();
    double SampleGrid(const std::vector<float>& grid, int n, int x, int y) const;
    double LakeCover(int x, int y) const;
    bool IsWater(int x, int y) const;

    const MapScene& scene_;
    int size_;
    int lakeSize_ = 0;
    std::vector<float> lakeField_;
    int woodsSize_ = 0;
    std::vector<float> woodsField_;
};
