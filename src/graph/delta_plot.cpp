// The change-in-frequency plot.
#include <cmath>

#include "graph/plot_can.h"
#include "graph/side_plot.h"
#include "simulation/model.h"
#include "simulation/window_fr_a1_vs_g.h"

void WindowFrA1vsG::DeltaCan_Update() {
  PlotCan& me = *ui.DeltaCan;
  const ModelParams k = ReadModelParams();
  // The scale spans the sampled changes; a change that is not a number fails
  // both tests and so moves neither bound.
  double minD = 10000.0, maxD = -10000.0;
  side_plot::ForEachSample([&](double p) {
    const double d = ChangeInOneGeneration(p, k);
    if (maxD < d) maxD = d;
    if (d < minD) minD = d;
  });
  const double range = maxD - minD;
  const double H = me.Height();
  auto row = [&](double d) { return H - (H / range) * (d - minD); };

  PictureRef pic = side_plot::NewPlotPicture(me);
  Graphics& g = pic->GetGraphics();
  g.SetForeColor(RGB(0, 0, 0));
  g.SetPenHeight(1);
  g.SetPenWidth(1);
  // A flat range has no scale (0 / 0); the zero line then goes to mid-height.
  double y0 = row(0.0);
  if (!std::isfinite(y0)) y0 = H / 2;
  g.DrawLine(0.0, y0, static_cast<double>(me.Width()), y0);
  if (1e-11 < range) {
    g.SetForeColor(RGB(241, 150, 0));
    g.SetPenHeight(2);
    g.SetPenWidth(2);
    side_plot::DrawCurve(g, me.Width(), [&](double p) { return row(ChangeInOneGeneration(p, k)); });
  }
  me.SetBackdrop(pic);
}
