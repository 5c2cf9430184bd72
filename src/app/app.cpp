/*
 * Implements the commands that belong to no window and enables their menu items. Items are found
 * by name in the application's menu bar, and Item gives null when there is no application or no
 * bar. The actions show the About box, the manual, or a new titled main window.
 */
#include "app/app.h"

#include "infowindows/info_windows.h"
#include "platform/menu.h"
#include "platform/text.h"
#include "simulation/window_fr_a1_vs_g.h"

App* TheApp() { return qobject_cast<App*>(Application::Instance()); }

namespace {
MenuItem* Item(const char* name) {
  App* app = TheApp();
  return app && app->GetMenuBar() ? app->GetMenuBar()->Lookup(QString::fromLatin1(name)) : nullptr;
}
}  // namespace

MenuItem* AppleAboutQuintaro() { return Item("AppleAboutQuintaro"); }
MenuItem* HelpShowonlinemanual() { return Item("HelpShowonlinemanual"); }
MenuItem* EditCopy() { return Item("EditCopy"); }
MenuItem* FileNew() { return Item("FileNew"); }

void App::Event_EnableMenuItems() {
  AppleAboutQuintaro()->Enabled = true;
  // At a count of 4 the item is enabled and at 5 it is not, so File > New stays available only
  // while fewer than five main windows are counted.
  FileNew()->Enabled = !(4 < NumQuintaroWindows);
  HelpShowonlinemanual()->Enabled = !ManualWindowOpen;
}

void App::Event_Open() {
  Window::Implicit<WindowFrA1vsG>()->Show();
  ShowSplashWindow();
  NumQuintaroWindows = 1;
  NumQuintaroWindowsOpened = 0;
  ManualWindowOpen = false;
}

bool App::AppleAboutQuintaro_Action() {
  ShowAboutWindow();
  return false;
}

bool App::FileNew_Action() {
  WindowFrA1vsG* window = Window::Build<WindowFrA1vsG>();
  window->SetTitle(QStringLiteral("Quintaro.") + Str(NumQuintaroWindowsOpened));
  return false;
}

bool App::HelpShowonlinemanual_Action() {
  ShowManualWindow();
  ManualWindowOpen = true;
  return false;
}
