#include "platform/run_scope.h"

#include <QPointer>
#include <QTimer>

#include "platform/application.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "platform/yield.h"

RunScope* RunScope::current_ = nullptr;

RunScope::RunScope(Window* window) : previous_(current_), window_(window) {
  Keyboard::StartWatching();
  Keyboard::ForgetPresses();
  RestartYieldInterval();
  current_ = this;
}

RunScope::~RunScope() {
  current_ = previous_;
  if (closePending_) {
    // After the handler that ran the run has returned.
    QPointer<Window> window(window_);
    QTimer::singleShot(0, window_, [window] {
      if (window) window->Close();
    });
  }
  if (quitPending_) {
    if (previous_ != nullptr) {
      previous_->stop_ = true;
      previous_->quitPending_ = true;
    } else {
      QTimer::singleShot(0, [] {
        if (Application* app = Application::Instance()) app->Quit();
      });
    }
  }
}

bool RunScope::DefersClose(Window* window) {
  for (RunScope* scope = current_; scope != nullptr; scope = scope->previous_) {
    if (scope->window_ == window) {
      scope->stop_ = true;
      scope->closePending_ = true;
      return true;
    }
  }
  return false;
}

bool RunScope::DefersQuit() {
  if (current_ == nullptr) return false;
  current_->stop_ = true;
  current_->quitPending_ = true;
  return true;
}
