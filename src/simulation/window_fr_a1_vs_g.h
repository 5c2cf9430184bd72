// The simulation window: all inputs, choices and results of one set-up live
// in its 93 controls. Methods are defined in the folder of their subsystem.
#pragma once

#include "platform/window.h"
#include "simulation/draw_generator.h"

class MenuItem;
class Graphics;

class WindowFrA1vsG : public Window {
  Q_OBJECT

 public:
  bool GraphColorAuto = false;

  // Building.
  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();
  void _CreateControls1();
  void AddMenuHandlers() override;

  // Control events.
  void TheGraph_Open();
  void TheGraph_Paint(Graphics& g);
  void PMutRate1To2_TextChange();
  void PMutRate2To1_TextChange();
  void PFracMigrants_TextChange();
  void PFreqInSource_TextChange();
  void PInbrCoeff_TextChange();
  void RadioButtonSingle_Action();
  void RadioButtonMultiple_Action();
  void BevelButtonNumGens_Action();
  void BevelButtonNumGens_Open();
  void BevelButtonRun_Action();
  void BevelButtonClear_Action();
  void BevelButtonReset_Action();
  void CanvasCurrentColor_Open();
  bool CanvasPalette_MouseDown(int x, int y);
  void CanvasPalette_Open();
  void RadioButtonAuto_Action();
  void BevelButtonPlotWhat_Action();
  void BevelButtonPlotWhat_Open();
  void DisclosureTriangleMore_Action();
  void MeanFitCan_Update();
  void DeltaCan_Update();
  void ListBoxData_Open();
  void PFitnessA1A1_TextChange();
  void PFitnessA1A2_TextChange();
  void PFitnessA2A2_TextChange();

  // The window's own menu items, looked up in its menu bar.
  MenuItem* SimulationReset() const;
  MenuItem* SimulationClear() const;
  MenuItem* SimulationRun() const;
  MenuItem* FilePrint() const;

  // Window events and menu handlers.
  void Event_Close() override;
  void Event_EnableMenuItems() override;
  void Event_Open() override;
  bool _SimulationRun_Action();
  bool _SimulationClear_Action();
  bool _SimulationReset_Action();
  bool _FilePrint_Action();

  // Commands.
  void TheSimulation();
  void Reset();
  void ClearFinalFreqs();
  void ClearGraph();
  void Print();

  // The draws of this window's runs; tests seed it.
  DrawGenerator& Draws() { return draws_; }

 private:
  DrawGenerator draws_;  // seeded from std::random_device

  // Both side plots, mean fitness first.
  void TriggerSidePlots();
  // The x-axis tick labels of a generation-count entry, the y-axis title of a plotted quantity.
  void ShowTickLabels(int entry);
  void ShowYAxisTitle(int entry);
};
