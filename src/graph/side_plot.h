// What the two side plots share: the sample frequencies with their columns,
// the new picture of each update and the drawing of a curve through the
// samples.
#pragma once

#include <functional>

#include "platform/picture.h"

class Canvas;

namespace side_plot {

// The segments of a curve: samples 0 to kSegments, evenly spaced over the
// frequencies of A1 from 0 to 1 and over the plot's width.
inline constexpr int kSegments = 100;

// The frequency of A1 at sample i.
inline double SampleP(int i) { return i / static_cast<double>(kSegments); }

// Calls visit(p) for the frequency of every sample, 0 to 1.
void ForEachSample(const std::function<void(double)>& visit);

// A new white picture of the plot's size, at the depth of the side plots.
PictureRef NewPlotPicture(const Canvas& plot);

// Joins the samples with kSegments segments; row(p) is the pixel row of the curve at
// frequency p, turned into a pixel by truncation. Segments with an end that is
// no pixel (not finite) are left out.
void DrawCurve(Graphics& g, double width, const std::function<double(double)>& row);

}  // namespace side_plot
