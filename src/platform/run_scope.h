// A run in progress. While one exists, user input (clicks, keys, wheel,
// shortcuts, menus) reaches no window; only the keyboard state is recorded.
// A close of the running window, or a quit, asked for meanwhile stops the run
// after its current generation and is carried out once the run has ended.
#pragma once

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
  bool stop_ = false;
  bool closePending_ = false;
  bool quitPending_ = false;
};
