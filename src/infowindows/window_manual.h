// The online manual: nine topics chosen from a pop-up menu, shown in a
// read-only text area. The texts live in nine labels below the visible area.
#pragma once

#include "platform/window.h"

class WindowManual : public Window {
  Q_OBJECT

 public:
  void Layout() override;
  void CreateControls() override;
  void CreateControls0();
  void ButtonOK_Action();
  void PopupMenuTopics_Change();
  void AddMenuHandlers() override {}
  void Event_Close() override;
  void Event_Open() override;
};
