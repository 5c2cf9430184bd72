#include "platform/yield.h"

#include <QCoreApplication>
#include <chrono>

namespace yield_detail {
namespace {
// Passes between two looks at the clock, and the time between two event-loop turns.
constexpr int kPassesPerClockRead = 4096;
constexpr std::chrono::milliseconds kEventLoopInterval{20};
}  // namespace

int countdown = kPassesPerClockRead;

namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point lastTurn = Clock::now();
}  // namespace

void Slow() {
  countdown = kPassesPerClockRead;
  const auto now = Clock::now();
  if (now - lastTurn < kEventLoopInterval) return;
  if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents(QEventLoop::AllEvents);
  lastTurn = Clock::now();
}
}  // namespace yield_detail

void RestartYieldInterval() {
  yield_detail::countdown = yield_detail::kPassesPerClockRead;
  yield_detail::lastTurn = std::chrono::steady_clock::now();
}
