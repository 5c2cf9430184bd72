// The application object: window bookkeeping and the three commands that
// belong to no window (About, File > New, Help > Online Manual).
//
// What lives for the whole process, by design, and nothing else:
// - the application object, reached through TheApp() (platform/application.cpp);
// - the shared menu bar, TheMenu() (app/menu.cpp);
// - the cached pictures (app/pictures.cpp);
// - the single-instance windows of Window::Implicit (platform/window.h);
// - the yield counter and its clock (platform/yield.cpp);
// - the registered file types and the test seams of the system services
//   (platform/services.cpp, platform/keyboard.cpp);
// - the keyboard state and the run in progress (platform/keyboard.cpp,
//   platform/run_scope.cpp).
#pragma once

#include <cstdint>

#include "platform/application.h"

class MenuItem;

class App : public Application {
  Q_OBJECT

 public:
  std::int32_t NumQuintaroWindows = 0;
  std::int32_t NumQuintaroWindowsOpened = 0;
  bool ManualWindowOpen = false;

  void Event_EnableMenuItems() override;
  void Event_Open() override;
  bool AppleAboutQuintaro_Action();
  bool FileNew_Action();
  bool HelpShowonlinemanual_Action();
};

// The application object.
App* TheApp();

// The items that code outside the main window enables.
MenuItem* AppleAboutQuintaro();
MenuItem* HelpShowonlinemanual();
MenuItem* EditCopy();
MenuItem* FileNew();
