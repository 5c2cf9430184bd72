// A timer: no widget; Mode 0 off, 1 fires once, 2 repeats; raises Action.
#pragma once

#include "platform/control.h"

class QTimer;

class Timer : public Control {
  Q_OBJECT

 public:
  void ApplyDesign(const Design& design) override;
  int Mode() const { return mode_; }
  void SetMode(int mode);
  int Period() const { return period_; }
  void SetPeriod(int milliseconds);
  bool Active() const;
  // Ends the timer for good, as its window closes.
  void Stop();

 protected:
  QWidget* CreateWidget(QWidget*) override { return nullptr; }

 private:
  void Restart();
  QTimer* timer_ = nullptr;
  int mode_ = 0;
  int period_ = 0;
};
