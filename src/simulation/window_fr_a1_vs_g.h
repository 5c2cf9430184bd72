// The simulation window: all inputs, choices and results of one set-up live
// in its 93 controls. Methods are defined in the folder of their subsystem.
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

  // Commands.
  void TheSimulation();
  void Reset();
  void ClearGraph();
  void ClearFinalFreqs();
  void Print();

  // Building, window events and the window's menu items.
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

  // The side plots' Update handlers, public so that a test can observe their order.
  void MeanFitCan_Update();
  void DeltaCan_Update();

  // The draws of this window's runs; tests seed it.
  DrawGenerator& Draws() { return draws_; }

 private:
  DrawGenerator draws_;  // seeded from std::random_device

  // The control table, in two halves, and the handlers it binds to the controls' events.
  void CreateControls0();
  void CreateControls1();

  // The graph, the line colour and the data list.
  void TheGraph_Open();
  void TheGraph_Paint(Graphics& g);
  void CanvasCurrentColor_Open();
  void CanvasPalette_Open();
  bool CanvasPalette_MouseDown(int x, int y);
  void ListBoxData_Open();

  // The pop-ups for the number of generations and the plotted quantity.
  void BevelButtonNumGens_Open();
  void BevelButtonNumGens_Action();
  void BevelButtonPlotWhat_Open();
  void BevelButtonPlotWhat_Action();

  // Command buttons and line modes.
  void BevelButtonRun_Action();
  void BevelButtonClear_Action();
  void BevelButtonReset_Action();
  void RadioButtonSingle_Action();
  void RadioButtonMultiple_Action();
  void RadioButtonAuto_Action();

  // Parameter fields and the side panel.
  void PFitnessA1A1_TextChange();
  void PFitnessA1A2_TextChange();
  void PFitnessA2A2_TextChange();
  void PMutRate1To2_TextChange();
  void PMutRate2To1_TextChange();
  void PFracMigrants_TextChange();
  void PFreqInSource_TextChange();
  void PInbrCoeff_TextChange();
  void DisclosureTriangleMore_Action();

  // The parameter fields and what they hold.
  EditField& FieldOf(Parameter parameter) const;
  QString TextOf(Parameter parameter) const;
  bool AtDefault(Parameter parameter) const;
  // The eight parameters of the model, converted from the fields' current texts.
  ModelParams ReadModelParams() const;

  // Whitens the graph's picture, repaints it and sets the line colour.
  void ClearGraphPicture(Color lineColor);
  // Both side plots, mean fitness first.
  void TriggerSidePlots();
  // The x-axis tick labels of a generation-count entry, the y-axis title of a plotted quantity.
  void ShowTickLabels(int entry);
  void ShowYAxisTitle(int entry);

  MainWindowControls ui;
};
