// Passive decorations: Line, Rectangle and Separator.
#pragma once

#include "platform/control.h"

// A line; its widget rect comes from its end points, not from the design's rect.
class LineControl : public Control {
  Q_OBJECT

 public:
  using Control::Control;
  void ApplyDesign(const Design& design) override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  // End points as the design gave them, in the parent's coordinates.
  QLine line_;
};

class RectangleControl : public Control {
  Q_OBJECT

 public:
  using Control::Control;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
};

// A sunken vertical rule; its design supplies only the rect.
class Separator : public Control {
  Q_OBJECT

 public:
  using Control::Control;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;
};
