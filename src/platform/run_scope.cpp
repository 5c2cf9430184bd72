#include "platform/run_scope.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "platform/application.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "platform/yield.h"

namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
      return true;
    default:
      return false;
  }
}

// Holds user input back from every window while a run goes on, recording the
// keys; only a quit gets through, and it waits for the run.
class InputGate final : public QObject {
  Q_OBJECT

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Quit) {
      Application* app = Application::Instance();
      if (app == nullptr) return false;
      app->Quit();
      return true;
    }
    if (!IsUserInput(type)) return false;
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      Keyboard::Record(key);
      Application* app = Application::Instance();
      if (type == QEvent::KeyPress && app != nullptr && app->IsQuitShortcut(watched, key)) app->Quit();
    }
    if (type == QEvent::ShortcutOverride) event->accept();  // no shortcut either
    return true;
  }
};

}  // namespace

RunScope* RunScope::current_ = nullptr;

RunScope::RunScope(Window* window) : previous_(current_), window_(window) {
  if (previous_ == nullptr && QCoreApplication::instance() != nullptr) {
    Keyboard::ForgetPresses();
    gate_ = std::make_unique<InputGate>();
    QCoreApplication::instance()->installEventFilter(gate_.get());
  }
  RestartYieldInterval();
  current_ = this;
}

RunScope::~RunScope() {
  current_ = previous_;
  if (gate_ != nullptr && QCoreApplication::instance() != nullptr)
    QCoreApplication::instance()->removeEventFilter(gate_.get());
  gate_.reset();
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

#include "run_scope.moc"
