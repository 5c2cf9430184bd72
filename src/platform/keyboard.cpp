#include "platform/keyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <set>
#include <utility>

#include "platform/run_scope.h"

namespace {

int QtKeyFor(int keyCode) {
  switch (keyCode) {
    case 0x2F: return Qt::Key_Period;
    default: return -1;
  }
}

struct KeyState {
  std::set<int> down;
  std::set<int> chords;  // keys pressed with Command held
  std::function<void()> pollHook;
};

KeyState& State() {
  static KeyState state;
  return state;
}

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

// Records every key application-wide and, during a run, holds back user input.
class InputGate : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (type == QEvent::KeyPress) {
        State().down.insert(key->key());
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) State().chords.insert(key->key());
      } else if (!key->isAutoRepeat()) {
        State().down.erase(key->key());
      }
    }
    if (RunScope::Active() && IsUserInput(type)) {
      if (type == QEvent::ShortcutOverride) event->accept();  // no shortcut either
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

namespace Keyboard {

void StartWatching() {
  static InputGate* gate = nullptr;
  if (gate != nullptr || QCoreApplication::instance() == nullptr) return;
  gate = new InputGate;
  gate->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(gate);
}

void ForgetPresses() {
  State().chords.clear();
  State().down.clear();
}

bool AsyncCommandKey() {
  if (State().pollHook) State().pollHook();
  if (!State().chords.empty()) return true;
  return (QGuiApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
}

bool AsyncKeyDown(int keyCode) {
  const int key = QtKeyFor(keyCode);
  if (key < 0) return false;
  if (State().chords.erase(key) != 0) return true;
  return State().down.count(key) != 0;
}

PollHookScope::PollHookScope(std::function<void()> hook) : previous_(std::exchange(State().pollHook, std::move(hook))) {}

PollHookScope::~PollHookScope() { State().pollHook = std::move(previous_); }

void PressChord(int keyCode, bool withCommand) {
  const int key = QtKeyFor(keyCode);
  if (key < 0) return;
  if (withCommand) State().chords.insert(key);
  else State().down.insert(key);
}

}  // namespace Keyboard

