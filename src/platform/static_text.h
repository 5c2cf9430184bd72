// A label: keeps the text as set; CR shows as a line break.
#pragma once

#include "platform/control.h"

class QLabel;

class StaticText : public Control {
  Q_OBJECT

 public:
  using Control::Control;
  QString Text() const { return text_; }
  void SetText(const QString& text);
  void ApplyDesign(const Design& design) override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  QLabel* label_ = nullptr;
  QString text_;
};
