// A list that enables Edit > Copy while a row is selected and copies its
// selected block of rows to the clipboard as TAB and CR separated text.
#pragma once

#include "platform/listbox.h"

class CopyBox : public Listbox {
  Q_OBJECT

 public:
  using Listbox::Listbox;
  void EnableMenuItems() override { Event_EnableMenuItems(); }
  bool HandleMenuItem(const QString& item) override;

  void Event_EnableMenuItems();
  bool EditCopy_Action();
  // The text Copy puts on the clipboard.
  QString CopyText() const;
};
