// The yield point: so cheap that it can stand in a loop of billions of passes.
// Only every few thousand passes does it look at the clock, and only every
// ~20 ms does it let the event loop run (repaints and timers).
#pragma once

namespace yield_detail {
extern int countdown;
void Slow();
}  // namespace yield_detail

// Starts the interval to the next event-loop turn afresh (a run begins: the
// handler that started it has just had the events).
void RestartYieldInterval();

inline void YieldPoint() {
  if (--yield_detail::countdown <= 0) yield_detail::Slow();
}

// As many yield points at once, for a tight loop that counts its passes in blocks.
inline void YieldPoints(int passes) {
  yield_detail::countdown -= passes;
  if (yield_detail::countdown <= 0) yield_detail::Slow();
}
