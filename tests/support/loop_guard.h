// Stops what a fault would let go on: ten seconds after it is made, the guard
// closes every main window (which stops their runs) and ends the event loop
// with -1. A test then checks that it never fired.
#pragma once

#include <QCoreApplication>
#include <QTimer>

#include "app_fixture.h"

namespace testing {

class LoopGuard {
 public:
  LoopGuard() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      fired_ = true;
      for (WindowFrA1vsG* w : MainWindows()) w->Close();
      QCoreApplication::exit(-1);
    });
    timer_.start(10000);
  }
  bool Fired() const { return fired_; }

 private:
  QTimer timer_;
  bool fired_ = false;
};

}  // namespace testing
