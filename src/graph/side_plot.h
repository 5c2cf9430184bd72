// What the two side plots share: the 101 sample frequencies with their
// columns, the new picture of each update and the drawing of a curve through
// the samples.
#pragma once

#include <functional>

#include "platform/picture.h"

class Canvas;

namespace side_plot {

inline constexpr int kSegments = 100;  // samples 0 to 100

// The frequency of A1 at sample i.
inline double SampleP(int i) { return i / 100.0; }

// Calls visit(p) for the frequency of every sample, 0 to 1.
void ForEachSample(const std::function<void(double)>& visit);

// A new white picture of the plot's size, at the depth of the side plots.
PictureRef NewPlotPicture(const Canvas& plot);

// Joins the samples with 100 segments; row(p) is the pixel row of the curve at
// frequency p, turned into a pixel by truncation. Segments with an end that is
// no pixel (not finite) are left out.
void DrawCurve(Graphics& g, double width, const std::function<double(double)>& row);

}  // namespace side_plot
