// The About window: title, cover, the publisher's address with "Go there",
// and the terms of use. OK, "Go there" or a click on the background closes it.
#pragma once

#include "platform/window.h"

class WindowAbout : public Window {
  Q_OBJECT

 public:
  void Layout() override;
  void CreateControls() override;
  void CreateControls0();
  void PushButtonClose_Action();
  void PushButtonGoThere_Action();
  void AddMenuHandlers() override {}
  void Event_MouseUp(int x, int y) override;
  bool Event_MouseDown(int x, int y) override;
};
