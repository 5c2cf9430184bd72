#include "platform/yield.h"

#include <QCoreApplication>
#include <chrono>

namespace yield_detail {
int countdown = 4096;

namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point lastTurn = Clock::now();
}  // namespace

void Slow() {
  countdown = 4096;
  const auto now = Clock::now();
  if (now - lastTurn < std::chrono::milliseconds(20)) return;
  if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents(QEventLoop::AllEvents);
  lastTurn = Clock::now();
}
}  // namespace yield_detail

void RestartYieldInterval() {
  yield_detail::countdown = 4096;
  yield_detail::lastTurn = std::chrono::steady_clock::now();
}
