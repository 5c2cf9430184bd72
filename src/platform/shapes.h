// Passive decorations: Line, Rectangle and Separator.
#pragma once

#include "platform/control.h"

class LineControl : public Control {
  Q_OBJECT

 public:
  void ApplyDesign(const Design& design) override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  QLine line_;
};

class RectangleControl : public Control {
  Q_OBJECT

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
};

class Separator : public Control {
  Q_OBJECT

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
};
