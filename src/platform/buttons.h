// Simple buttons: RadioButton, PushButton and DisclosureTriangle. Each raises
// Action when the user clicks it; setting a value from code raises nothing.
#pragma once

#include "platform/control.h"

class QPushButton;
class QRadioButton;
class QToolButton;

class RadioButton : public Control {
  Q_OBJECT

 public:
  using Control::Control;
  bool Value() const;
  void SetValue(bool value);
  void ApplyDesign(const Design& design) override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  QRadioButton* button_ = nullptr;
};

class PushButton : public Control {
  Q_OBJECT

 public:
  using Control::Control;
  void ApplyDesign(const Design& design) override;
  void Push();  // as a click would

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  QPushButton* button_ = nullptr;
};

class DisclosureTriangle : public Control {
  Q_OBJECT

 public:
  using Control::Control;
  bool Value() const;
  void SetValue(bool open);
  void ApplyDesign(const Design& design) override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  void ShowArrow();
  QToolButton* button_ = nullptr;
};
