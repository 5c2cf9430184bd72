// A timer: no widget; raises Action once or repeatedly, as its mode says.
#pragma once

#include "platform/control.h"

class QTimer;

class Timer : public Control {
  Q_OBJECT

 public:
  using Control::Control;
  void ApplyDesign(const Design& design) override;
  TimerMode Mode() const { return mode_; }
  void SetMode(TimerMode mode);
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
  TimerMode mode_ = TimerMode::Off;
  int period_ = 0;
};
