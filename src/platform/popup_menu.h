// A pop-up menu (combo box); Change is raised whenever the chosen row changes.
#pragma once

#include "platform/control.h"

class QComboBox;

class PopupMenu : public Control {
  Q_OBJECT

 public:
  using Control::Control;
  void ApplyDesign(const Design& design) override;
  int ListIndex() const;
  void SetListIndex(int index);
  int ListCount() const;
  QString List(int index) const;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  QComboBox* combo_ = nullptr;
};
