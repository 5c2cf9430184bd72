// A run in progress, and the input policy that goes with it. While one exists,
// user input (clicks, keys, wheel, shortcuts, menus) reaches no window; the
// keys are recorded for the keyboard state. A close of the running window, or
// a quit (its shortcut, or one the system asks for), asked for meanwhile stops
// the run after its current generation and is carried out once it has ended.
// Keys still down when a run ends reach no window until they are released.
#pragma once

#include <memory>

class QObject;
class Window;

class RunScope {
 public:
  explicit RunScope(Window* window);
  ~RunScope();
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

  bool StopRequested() const { return stop_; }

  static bool Active() { return current_ != nullptr; }
  // True when the window is running: the run is asked to stop and the close waits.
  static bool DefersClose(Window* window);
  // True while any run is in progress: it is asked to stop and the quit waits.
  static bool DefersQuit();

 private:
  static RunScope* current_;
  RunScope* previous_;
  Window* window_;
  std::unique_ptr<QObject> gate_;  // the outermost run's input filter
  bool stop_ = false;
  bool closePending_ = false;
  bool quitPending_ = false;
};
