// The plotted-quantity pop-up under the y-axis title.
#include "graph/plotted_quantities.h"
#include "platform/bevel_button.h"
#include "platform/static_text.h"
#include "simulation/window_fr_a1_vs_g.h"

void WindowFrA1vsG::BevelButtonPlotWhat_Open() {
  BevelButton& me = *ui.BevelButtonPlotWhat;
  // One row per table entry, in table order, so a row's menu value is the entry index that
  // PlottedQuantityFor expects.
  for (const PlottedQuantity& quantity : PlottedQuantities()) me.AddRow(QString::fromLatin1(quantity.entryText));
  me.SetMenuValue(kDefaultPlottedEntry);
}

void WindowFrA1vsG::BevelButtonPlotWhat_Action() {
  // The title is set from the new menu value, and then the graph is cleared, since its lines were
  // drawn for the previous quantity.
  ShowYAxisTitle(ui.BevelButtonPlotWhat->MenuValue());
  ClearGraph();
}

void WindowFrA1vsG::ShowYAxisTitle(int entry) {
  Find<StaticText>(QStringLiteral("LabelYAxis")).SetText(YAxisTitle(entry));
}
