/*
 * Walks the evenly spaced A1 frequencies from 0 to 1 and draws a polyline through a row function
 * that the caller supplies. YieldPoint is called after every sample and after every segment. The
 * caller supplies the pixel row, and each column comes from the width passed in.
 */
#include "graph/side_plot.h"

#include "platform/canvas.h"
#include "platform/yield.h"

namespace side_plot {

void ForEachSample(const std::function<void(double)>& visit) {
  // The loop runs to kSegments inclusive, so it visits 101 samples, p = 0, 0.01, ..., 1.
  for (int i = 0; i <= kSegments; ++i) {
    visit(SampleP(i));
    YieldPoint();
  }
}

PictureRef NewPlotPicture(const Canvas& plot) { return NewPicture(plot.Width(), plot.Height(), 16); }

void DrawCurve(Graphics& g, double width, const std::function<double(double)>& row) {
  // Column of sample i: the step width / kSegments first, then times i.
  auto column = [step = width / static_cast<double>(kSegments)](int i) { return i * step; };
  // Each row is computed once, and y2 is carried over as the start of the next segment. For
  // example, with width 200 the step is 2, so segment 10 runs from x 20 to x 22.
  double y1 = row(SampleP(0));
  for (int i = 0; i < kSegments; ++i) {
    const double y2 = row(SampleP(i + 1));
    g.DrawLine(column(i), y1, column(i + 1), y2);
    y1 = y2;
    YieldPoint();
  }
}

}  // namespace side_plot
