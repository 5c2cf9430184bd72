// The mean-fitness plot.
#include "graph/plot_can.h"
#include "graph/side_plot.h"
#include "simulation/model.h"
#include "simulation/window_fr_a1_vs_g.h"

void WindowFrA1vsG::MeanFitCan_Update() {
  PlotCan& me = *ui.MeanFitCan;
  const ModelParams k = ReadModelParams();
  // The largest mean fitness goes on row 0; zero or negative values never raise it.
  double maxW = 0.0;
  side_plot::ForEachSample([&](double p) {
    const double w = MeanFitnessAt(p, k);
    if (maxW < w) maxW = w;
  });
  PictureRef pic = side_plot::NewPlotPicture(me);
  Graphics& g = pic->GetGraphics();
  g.SetForeColor(RGB(50, 150, 60));
  g.SetPenHeight(2);
  g.SetPenWidth(2);
  // With no positive mean fitness there is no scale, so no curve.
  if (maxW > 0.0) {
    const double H = me.Height();
    side_plot::DrawCurve(g, me.Width(), [&](double p) { return H - (MeanFitnessAt(p, k) / maxW) * H; });
  }
  me.SetBackdrop(pic);
}
