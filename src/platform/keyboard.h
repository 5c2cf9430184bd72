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

// Test seams: a function called at every AsyncCommandKey, and a chord press.
void SetPollHook(std::function<void()> hook);
void PressChord(int keyCode, bool withCommand);

}  // namespace Keyboard
