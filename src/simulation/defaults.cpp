// Reset to the defaults, the parameter fields' TextChange handlers and the line modes.
#include "graph/cache_can.h"
#include "graph/color_can.h"
#include "graph/copy_box.h"
#include "platform/bevel_button.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "simulation/window_fr_a1_vs_g.h"

// Each step's lookups go through Find with the control's design name, so a renamed control on the
// form breaks only the lookup that names it.
void WindowFrA1vsG::Reset() {
  auto paletteColor = [this] {
    const PictureRef& backdrop = Find<Canvas>(QStringLiteral("CanvasPalette"))->Backdrop();
    // The current colour is the pixel at (5, 5) of the palette's backdrop, or black when the
    // palette has no backdrop picture.
    return backdrop ? backdrop->GetGraphics().Pixel(5, 5) : RGB(0, 0, 0);
  };
  // 1 to 5: swatch, line mode flag, white graph, line colour after the clearing, labels.
  Find<ColorCan>(QStringLiteral("CanvasCurrentColor"))->SetColor(paletteColor());
  // Reset always leaves the graph in a fixed-colour line mode, matching the Single radio button it
  // selects below.
  GraphColorAuto = false;
  auto* graph = Find<CacheCan>(QStringLiteral("TheGraph"));
  graph->ClearCache();
  graph->Refresh(true);
  // The fore colour is set on the cache's graphics only after the cache is cleared and refreshed,
  // and it is the same palette colour as the swatch.
  graph->Cache->GetGraphics().SetForeColor(paletteColor());
  ClearFinalFreqs();
  // 6. Field texts, in this order.
  const std::pair<const char*, const char*> defaults[] = {
      {"PFitnessA1A1", "1.0"}, {"PFitnessA1A2", "1.0"}, {"PFitnessA2A2", "1.0"}, {"PMutRate1To2", "0"},
      {"PMutRate2To1", "0"},   {"PFracMigrants", "0"},  {"PFreqInSource", "0.5"}, {"PPopSize", "Infinite"},
      {"PInbrCoeff", "0"},     {"PStartFreqA1", "0.5"},
  };
  // Every field gets its text in table order; PPopSize takes the text "Infinite" rather than a
  // number.
  for (const auto& [field, text] : defaults)
    Find<EditField>(QString::fromLatin1(field))->SetText(QString::fromLatin1(text));
  // 7 to 11.
  Find<RadioButton>(QStringLiteral("RadioButtonSingle"))->SetValue(true);
  // Entry 6 is the generation pop-up's default entry, "500"; passing the same entry to
  // ShowTickLabels keeps the x-axis labels in step with the menu.
  Find<BevelButton>(QStringLiteral("BevelButtonNumGens"))->SetMenuValue(6);
  ShowTickLabels(6);
  // Entry 0 of the plot pop-up, paired with its y-axis title.
  Find<BevelButton>(QStringLiteral("BevelButtonPlotWhat"))->SetMenuValue(0);
  ShowYAxisTitle(0);
  // 12, 13.
  TriggerSidePlots();
  // The data rows are cleared last, after the side plots have been redrawn from the reset field
  // texts.
  Find<CopyBox>(QStringLiteral("ListBoxData"))->DeleteAllRows();
}

// Every parameter field here redraws the side plots on any text change; PPopSize and PStartFreqA1
// have no such handler in this code.
void WindowFrA1vsG::PFitnessA1A1_TextChange() { TriggerSidePlots(); }
void WindowFrA1vsG::PFitnessA1A2_TextChange() { TriggerSidePlots(); }
void WindowFrA1vsG::PFitnessA2A2_TextChange() { TriggerSidePlots(); }
void WindowFrA1vsG::PMutRate1To2_TextChange() { TriggerSidePlots(); }
void WindowFrA1vsG::PMutRate2To1_TextChange() { TriggerSidePlots(); }
void WindowFrA1vsG::PFracMigrants_TextChange() { TriggerSidePlots(); }
void WindowFrA1vsG::PFreqInSource_TextChange() { TriggerSidePlots(); }
void WindowFrA1vsG::PInbrCoeff_TextChange() { TriggerSidePlots(); }

// Only the Auto button sets GraphColorAuto; Single and Multiple both clear it.
void WindowFrA1vsG::RadioButtonSingle_Action() { GraphColorAuto = false; }
void WindowFrA1vsG::RadioButtonMultiple_Action() { GraphColorAuto = false; }
void WindowFrA1vsG::RadioButtonAuto_Action() { GraphColorAuto = true; }
