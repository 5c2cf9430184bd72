// The graph canvas and the line colour it keeps as its picture's drawing colour.
#include "app/pictures.h"
#include "graph/cache_can.h"
#include "graph/copy_box.h"
#include "simulation/window_fr_a1_vs_g.h"

namespace {
// The default line colour: pixel (5, 5) of the palette drawn into a 32-bit picture.
Color DefaultLineColor() {
  const PictureRef palette = LineColors();
  if (!palette) return RGB(0, 0, 0);
  PictureRef p = NewPicture(palette->Width(), palette->Height(), 32);
  p->GetGraphics().DrawPicture(*palette, 0, 0);
  return p->GetGraphics().Pixel(5, 5);
}
}  // namespace

void WindowFrA1vsG::TheGraph_Open() {
  auto* me = &Find<CacheCan>(QStringLiteral("TheGraph"));
  me->Cache = NewPicture(me->Width(), me->Height(), 16);
  me->ClearCache();
  me->Refresh(true);
  me->Cache->GetGraphics().SetForeColor(DefaultLineColor());
  GraphColorAuto = false;
}

void WindowFrA1vsG::TheGraph_Paint(Graphics&) { Find<CacheCan>(QStringLiteral("TheGraph")).BlitCache(); }

void WindowFrA1vsG::ClearGraph() {
  auto* graph = &Find<CacheCan>(QStringLiteral("TheGraph"));
  const Color saved = graph->Cache->GetGraphics().ForeColor();
  graph->ClearCache();
  graph->Refresh(true);
  graph->Cache->GetGraphics().SetForeColor(saved);
  ClearFinalFreqs();
  Find<CopyBox>(QStringLiteral("ListBoxData")).DeleteAllRows();
}
