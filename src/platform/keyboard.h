// The keyboard state, readable at any time, also inside a run. Keys are
// recorded while a run holds input back (see RunScope).
#pragma once

#include <functional>
#include <set>

class QKeyEvent;

namespace Keyboard {

// Command held now (Ctrl or Meta here; Command on macOS).
bool AsyncCommandKey();
// A key, by its classic key code (0x2F is the period key), is down now.
bool AsyncKeyDown(int keyCode);
// Whether the key was pressed together with Command since the last take: a
// chord pressed and released between two reads still counts, once.
bool TakeCommandChord(int keyCode);

// Records a key press or release that input held back during a run.
void Record(const QKeyEvent& event);
// Forgets presses recorded so far.
void ForgetPresses();
// The keys, by Qt key code, recorded as down now.
std::set<int> KeysDown();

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

}  // namespace Keyboard
