// The application object: window bookkeeping and the three commands that
// belong to no window (About, File > New, Help > Online Manual).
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
  bool _AppleAboutQuintaro_Action();
  bool _FileNew_Action();
  bool _HelpShowonlinemanual_Action();
};

// The application object.
App* TheApp();

// The items that code outside the main window enables.
MenuItem* AppleAboutQuintaro();
MenuItem* HelpShowonlinemanual();
MenuItem* EditCopy();
MenuItem* FileNew();
