/*
 * A widgetless timer control on a QTimer that ApplyDesign creates once. Each change of mode or
 * period restarts the timer from zero. A Once timer turns its mode to Off as it fires, so Mode()
 * then reports Off.
 */
#include "platform/timer.h"

#include <QTimer>

#include "platform/window.h"

void Timer::ApplyDesign(const Design& design) {
  if (!timer_) {
    timer_ = new QTimer(this);
    QObject::connect(timer_, &QTimer::timeout, this, [this] {
      if (mode_ == TimerMode::Once) mode_ = TimerMode::Off;
      // Never act for a window that has closed.
      if (ParentWindow() == nullptr || !ParentWindow()->IsOpen()) return;
      Raise(Event::Action);
    });
  }
  period_ = design.timerPeriod;
  SetMode(design.timerMode);
}

void Timer::SetMode(TimerMode mode) {
  mode_ = mode;
  Restart();
}

void Timer::SetPeriod(int milliseconds) {
  period_ = milliseconds;
  Restart();
}

bool Timer::Active() const { return timer_ && timer_->isActive(); }

void Timer::Stop() {
  mode_ = TimerMode::Off;
  if (timer_) timer_->stop();
}

void Timer::Restart() {
  // Before ApplyDesign there is no QTimer, so mode and period are only stored.
  if (!timer_) return;
  timer_->stop();
  if (mode_ == TimerMode::Off) return;
  timer_->setSingleShot(mode_ == TimerMode::Once);
  // A negative period starts as zero.
  timer_->start(std::max(period_, 0));
}
