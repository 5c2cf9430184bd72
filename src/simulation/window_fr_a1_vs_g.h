// The simulation window: all inputs, choices and results of one set-up live
// in its 93 controls. Its methods are defined in the folders of their
// subsystems; each group below is headed by the file that defines it.
#pragma once

#include "platform/color.h"
#include "platform/window.h"
#include "simulation/draw_generator.h"
#include "simulation/main_window_controls.h"
#include "simulation/parameter_fields.h"

class EditField;
class Graphics;
class MenuItem;

class WindowFrA1vsG : public Window {
  Q_OBJECT

 public:
  // True exactly while Auto is the line mode chosen last: a run then steps the line colour.
  bool GraphColorAuto = false;

  // The draws of this window's runs; tests seed it.
  DrawGenerator& Draws() { return draws_; }

  // simulation/window_fr_a1_vs_g.cpp: building, window events, the window's
  // menu items and the commands that a button and a menu item share.
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
  void Event_Open() override;
  void Event_Close() override;
  void Event_EnableMenuItems() override;
  MenuItem* SimulationReset() const;
  MenuItem* SimulationClear() const;
  MenuItem* SimulationRun() const;
  MenuItem* FilePrint() const;
  bool SimulationRun_Action();
  bool SimulationClear_Action();
  bool SimulationReset_Action();
  bool FilePrint_Action();

 private:
  void BevelButtonRun_Action();
  void BevelButtonClear_Action();
  void BevelButtonReset_Action();
  // Both side plots, mean fitness first.
  void TriggerSidePlots();

  // simulation/control_table.cpp: the control table, in two halves, which
  // binds the handlers below to the controls' events.
  void CreateControls0();
  void CreateControls1();

 public:
  // simulation/the_simulation.cpp
  void TheSimulation();
  void ClearFinalFreqs();

  // simulation/reset.cpp
  void Reset();

 private:
  // simulation/parameter_fields.cpp: the parameter fields, what they hold and
  // their TextChange handlers.
  EditField& FieldOf(Parameter parameter) const;
  QString TextOf(Parameter parameter) const;
  bool AtDefault(Parameter parameter) const;
  // The eight parameters of the model, converted from the fields' current texts.
  ModelParams ReadModelParams() const;
  void PFitnessA1A1_TextChange();
  void PFitnessA1A2_TextChange();
  void PFitnessA2A2_TextChange();
  void PMutRate1To2_TextChange();
  void PMutRate2To1_TextChange();
  void PFracMigrants_TextChange();
  void PFreqInSource_TextChange();
  void PInbrCoeff_TextChange();

  // simulation/line_mode.cpp
  void RadioButtonSingle_Action();
  void RadioButtonMultiple_Action();
  void RadioButtonAuto_Action();

  // simulation/generation_count.cpp: the generation-count pop-up and the
  // x-axis tick labels of one of its entries.
  void BevelButtonNumGens_Open();
  void BevelButtonNumGens_Action();
  void ShowTickLabels(int entry);

 public:
  // graph/graph_canvas.cpp
  void ClearGraph();

 private:
  void TheGraph_Open();
  void TheGraph_Paint(Graphics& g);
  // Whitens the graph's picture, repaints it and sets the line colour.
  void ClearGraphPicture(Color lineColor);

  // graph/palette.cpp: the line-colour palette and the swatch.
  void CanvasCurrentColor_Open();
  void CanvasPalette_Open();
  bool CanvasPalette_MouseDown(int x, int y);

  // graph/plot_what.cpp: the plotted-quantity pop-up and the y-axis title of
  // one of its entries.
  void BevelButtonPlotWhat_Open();
  void BevelButtonPlotWhat_Action();
  void ShowYAxisTitle(int entry);

  // graph/data_list.cpp
  void ListBoxData_Open();

  // graph/side_panel.cpp
  void DisclosureTriangleMore_Action();

 public:
  // graph/mean_fit_plot.cpp. The side plots' Update handlers are public so
  // that a test can observe their order.
  void MeanFitCan_Update();

  // graph/delta_plot.cpp
  void DeltaCan_Update();

  // report/print.cpp
  void Print();

 private:
  DrawGenerator draws_;  // seeded from std::random_device
  MainWindowControls ui;
};
