// The main window's frame: design, building, window events and command routing.
#include "simulation/window_fr_a1_vs_g.h"

#include "app/app.h"
#include "app/menu.h"
#include "graph/plot_can.h"
#include "platform/menu.h"

// The menu bar is set before the design is applied: a fixed 766 by 530 window with a close button.
void WindowFrA1vsG::Layout() {
  SetMenuBar(TheMenu());
  ApplyDesign({.title = QStringLiteral("Quintaro"), .width = 766, .height = 530, .resizeable = false,
               .closeButton = true});
}

// ui.Resolve runs only after both halves of the control table have made their controls.
void WindowFrA1vsG::CreateControls() {
  CreateControls0();
  CreateControls1();
  ui.Resolve(*this);
}

void WindowFrA1vsG::AddMenuHandlers() {
  AddMenuHandler(QStringLiteral("SimulationRun"), [this] { return SimulationRun_Action(); });
  AddMenuHandler(QStringLiteral("SimulationClear"), [this] { return SimulationClear_Action(); });
  AddMenuHandler(QStringLiteral("SimulationReset"), [this] { return SimulationReset_Action(); });
  AddMenuHandler(QStringLiteral("FilePrint"), [this] { return FilePrint_Action(); });
}

// The window opens 534 wide, narrower than its designed 766. NumQuintaroWindows counts the windows
// open now, and Event_Close lowers it again. NumQuintaroWindowsOpened only ever grows. With no
// App, neither is touched.
void WindowFrA1vsG::Event_Open() {
  SetWidth(534);
  if (App* app = TheApp()) {
    app->NumQuintaroWindows = app->NumQuintaroWindows + 1;
    app->NumQuintaroWindowsOpened = app->NumQuintaroWindowsOpened + 1;
  }
}

void WindowFrA1vsG::Event_Close() {
  if (App* app = TheApp()) app->NumQuintaroWindows = app->NumQuintaroWindows - 1;
}

// All four of the window's items are enabled on every such event, with no condition.
void WindowFrA1vsG::Event_EnableMenuItems() {
  SimulationRun()->Enabled = true;
  SimulationClear()->Enabled = true;
  SimulationReset()->Enabled = true;
  FilePrint()->Enabled = true;
}

// Each lookup searches the menu bar anew, by the same names that AddMenuHandlers registers.
MenuItem* WindowFrA1vsG::SimulationReset() const { return GetMenuBar()->Lookup(QStringLiteral("SimulationReset")); }
MenuItem* WindowFrA1vsG::SimulationClear() const { return GetMenuBar()->Lookup(QStringLiteral("SimulationClear")); }
MenuItem* WindowFrA1vsG::SimulationRun() const { return GetMenuBar()->Lookup(QStringLiteral("SimulationRun")); }
MenuItem* WindowFrA1vsG::FilePrint() const { return GetMenuBar()->Lookup(QStringLiteral("FilePrint")); }

void WindowFrA1vsG::BevelButtonRun_Action() { TheSimulation(); }
void WindowFrA1vsG::BevelButtonClear_Action() { ClearGraph(); }
void WindowFrA1vsG::BevelButtonReset_Action() { Reset(); }

// Each menu action runs the same command as its bevel button, then returns false.
bool WindowFrA1vsG::SimulationRun_Action() {
  TheSimulation();
  return false;
}

bool WindowFrA1vsG::SimulationClear_Action() {
  ClearGraph();
  return false;
}

bool WindowFrA1vsG::SimulationReset_Action() {
  Reset();
  return false;
}

bool WindowFrA1vsG::FilePrint_Action() {
  Print();
  return false;
}

void WindowFrA1vsG::TriggerSidePlots() {
  ui.MeanFitCan->TriggerUpdate();
  ui.DeltaCan->TriggerUpdate();
}
