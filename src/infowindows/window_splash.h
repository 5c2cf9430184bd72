// The splash window at start-up: cover, title, the publisher's address and the
// name and version line. It closes after seven seconds or on a click.
#pragma once

#include "platform/window.h"

class WindowSplash : public Window {
  Q_OBJECT

 public:
  void Layout() override;
  void CreateControls() override;
  void CreateControls0();
  void TimerClose_Action();
  void AddMenuHandlers() override {}
  void Event_MouseUp(int x, int y) override;
  bool Event_MouseDown(int x, int y) override;
};
