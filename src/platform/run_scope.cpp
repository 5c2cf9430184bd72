#include "platform/run_scope.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <map>
#include <optional>
#include <set>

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

// After a run, the keys still down when it ended stay held back until they
// are released: the repeats of the chord that stopped the run type nothing.
// A repeat is marked so, or (on X11, when Qt cannot tell) comes as a release
// and a press at one and the same known time. Any other press of a held key
// is a fresh one, also when its release went elsewhere: it passes, and the
// key is let go.
class HeldKeys final : public QObject {
  Q_OBJECT

 public:
  // It lives no longer than the application object.
  HeldKeys(const std::set<int>& keys, QObject* parent) : QObject(parent) {
    for (int key : keys) releasedAt_[key] = std::nullopt;
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const auto held = releasedAt_.find(key.key());
    if (held == releasedAt_.end()) return false;
    if (type == QEvent::KeyRelease) {
      held->second = key.timestamp();
      return true;
    }
    if (key.isAutoRepeat() || (key.timestamp() != 0 && held->second == key.timestamp())) return true;
    if (type == QEvent::KeyPress) {
      releasedAt_.erase(held);
      if (releasedAt_.empty()) deleteLater();
    }
    return false;
  }

 private:
  std::map<int, std::optional<quint64>> releasedAt_;  // when each held key was last released
};

QObject* HoldOwner() {
  Application* app = Application::Instance();
  return app != nullptr ? static_cast<QObject*>(app) : QCoreApplication::instance();
}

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
  if (gate_ != nullptr && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeEventFilter(gate_.get());
    if (std::set<int> down = Keyboard::KeysDown(); !down.empty()) new HeldKeys(down, HoldOwner());
  }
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
