/*
 * Fills the shared control pointers by looking each one up in the window by its design name. Until
 * Resolve runs, after the window has built its controls, every pointer stays null. The parameter
 * fields are found by the names in kParameterFields and stored at the same index.
 */
#include "simulation/main_window_controls.h"

#include "graph/cache_can.h"
#include "graph/color_can.h"
#include "graph/copy_box.h"
#include "graph/plot_can.h"
#include "platform/bevel_button.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/static_text.h"
#include "platform/window.h"

void MainWindowControls::Resolve(const Window& window) {
  // The control type is deduced from the member's pointer type, so each lookup asks for the type
  // the field is declared with.
  auto find = [&window]<class C>(C*& member, const char* name) {
    member = &window.Find<C>(QString::fromLatin1(name));
  };
  find(TheGraph, "TheGraph");
  find(ListBoxData, "ListBoxData");
  find(BevelButtonNumGens, "BevelButtonNumGens");
  find(BevelButtonPlotWhat, "BevelButtonPlotWhat");
  find(RadioButtonSingle, "RadioButtonSingle");
  find(CanvasCurrentColor, "CanvasCurrentColor");
  find(CanvasPalette, "CanvasPalette");
  find(MeanFitCan, "MeanFitCan");
  find(DeltaCan, "DeltaCan");
  find(MessageToStop, "MessageToStop");
  find(FinFrA1, "FinFrA1");
  find(FinFrA2, "FinFrA2");
  find(FinFrA1A1, "FinFrA1A1");
  find(FinFrA1A2, "FinFrA1A2");
  find(FinFrA2A2, "FinFrA2A2");
  // Index i of parameterFields holds the field named by kParameterFields[i].
  for (std::size_t i = 0; i < kParameterFields.size(); ++i) find(parameterFields[i], kParameterFields[i].name);
}
