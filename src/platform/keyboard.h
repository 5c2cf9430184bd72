// The keyboard state, readable at any time, also inside a run.
#pragma once

#include <functional>

namespace Keyboard {

// Command held (Ctrl or Meta here; Command on macOS).
bool AsyncCommandKey();
// A key, by its classic key code (0x2F is the period key), is down or was
// pressed together with Command since the run began.
bool AsyncKeyDown(int keyCode);

// Starts recording key presses application-wide (idempotent).
void StartWatching();
// Forgets presses recorded so far.
void ForgetPresses();

// Test seam: while it lives, the hook is called at every AsyncCommandKey;
// the previous hook comes back when it goes.
class PollHookScope {
 public:
  explicit PollHookScope(std::function<void()> hook);
  ~PollHookScope();
  PollHookScope(const PollHookScope&) = delete;
  PollHookScope& operator=(const PollHookScope&) = delete;

 private:
  std::function<void()> previous_;
};

// Test seam: a chord press.
void PressChord(int keyCode, bool withCommand);

}  // namespace Keyboard
