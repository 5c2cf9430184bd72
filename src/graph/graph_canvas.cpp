// The graph canvas: its picture, which holds the curves and whose drawing
// colour is the line colour, and the clearing of that picture.
#include "graph/cache_can.h"
#include "graph/copy_box.h"
#include "graph/line_color.h"
#include "simulation/window_fr_a1_vs_g.h"

void WindowFrA1vsG::TheGraph_Open() {
  CacheCan& me = *ui.TheGraph;
  me.Cache = NewPicture(me.Width(), me.Height(), 16);
  ClearGraphPicture(DefaultLineColor());
  GraphColorAuto = false;
}

// BlitCache draws on the canvas's own surface, the one Paint hands over.
void WindowFrA1vsG::TheGraph_Paint(Graphics&) { ui.TheGraph->BlitCache(); }

void WindowFrA1vsG::ClearGraphPicture(Color lineColor) {
  ui.TheGraph->ClearCache();
  ui.TheGraph->Refresh();
  ui.TheGraph->Cache->GetGraphics().SetForeColor(lineColor);
}

void WindowFrA1vsG::ClearGraph() {
  ClearGraphPicture(ui.TheGraph->Cache->GetGraphics().ForeColor());
  ClearFinalFreqs();
  ui.ListBoxData->DeleteAllRows();
}
