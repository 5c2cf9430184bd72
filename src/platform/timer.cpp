#include "platform/timer.h"

#include <QTimer>

#include "platform/window.h"

void Timer::ApplyDesign(const Design& design) {
  if (!timer_) {
    timer_ = new QTimer(this);
    QObject::connect(timer_, &QTimer::timeout, this, [this] {
      if (mode_ == 1) mode_ = 0;
      // Never act for a window that has closed.
      if (ParentWindow() == nullptr || !ParentWindow()->IsOpen()) return;
      Raise(QStringLiteral("Action"));
    });
  }
  period_ = design.timerPeriod;
  SetMode(design.timerMode);
}

void Timer::SetMode(int mode) {
  mode_ = mode;
  Restart();
}

void Timer::SetPeriod(int milliseconds) {
  period_ = milliseconds;
  Restart();
}

bool Timer::Active() const { return timer_ && timer_->isActive(); }

void Timer::Stop() {
  mode_ = 0;
  if (timer_) timer_->stop();
}

void Timer::Restart() {
  if (!timer_) return;
  timer_->stop();
  if (mode_ == 0) return;
  timer_->setSingleShot(mode_ == 1);
  timer_->start(std::max(period_, 0));
}
