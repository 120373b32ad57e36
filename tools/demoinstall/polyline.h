#pragma once
// Helpers that turn grid paths into smooth lines.
#include "coveragemask.h"

#include <cstddef>
#include <vector>

// Chaikin corner cutting; the end points stay where they are.
std::vector<PointF> SmoothPolyline(const std::vector<PointF>& points, int iterations);
// The same for a value carried along the line (a width, a flow).
std::vector<double> SmoothValues(const std::vector<double>& values, int iterations);
// Douglas-Peucker: the indices of the points that keep the line within `tolerance` of
// the original; the grid's staircase disappears before smoothing.
std::vector<size_t> SimplifiedIndices(const std::vector<PointF>& points, double tolerance);
// Inserts points so that none is more than `spacing` from the next; `values` follow.
void Resample(std::vector<PointF>& points, std::vector<double>& values, double spacing);
