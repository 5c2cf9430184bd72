// Reset: every default of the window back, the graph, labels and list cleared.
#include "graph/color_can.h"
#include "graph/copy_box.h"
#include "graph/line_color.h"
#include "graph/plotted_quantities.h"
#include "platform/bevel_button.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "simulation/generation_choices.h"
#include "simulation/window_fr_a1_vs_g.h"

void WindowFrA1vsG::Reset() {
  ui.CanvasCurrentColor->SetColor(DefaultLineColor());
  GraphColorAuto = false;
  // Clearing leaves the drawing colour white, so the default line colour follows it.
  ClearGraphPicture(DefaultLineColor());
  ClearFinalFreqs();
  for (std::size_t i = 0; i < kParameterFields.size(); ++i)
    ui.parameterFields[i]->SetText(QString::fromLatin1(kParameterFields[i].defaultText));
  ui.RadioButtonSingle->SetValue(true);
  ui.BevelButtonNumGens->SetMenuValue(kDefaultGenerationEntry);
  ShowTickLabels(kDefaultGenerationEntry);
  ui.BevelButtonPlotWhat->SetMenuValue(kDefaultPlottedEntry);
  ShowYAxisTitle(kDefaultPlottedEntry);
  TriggerSidePlots();
  ui.ListBoxData->DeleteAllRows();
}
