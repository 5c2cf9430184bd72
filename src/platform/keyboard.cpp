/*
 * Keeps the recorded key state in one function-local static: Record fills its sets from held-back
 * key events and the queries read them, while AsyncCommandKey reads the live modifiers instead.
 */
#include "platform/keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <utility>

namespace {

// Only the period key is mapped; other classic codes give -1 and read as not down.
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

}  // namespace

namespace Keyboard {

void Record(const QKeyEvent& event) {
  if (event.type() == QEvent::KeyPress) {
    State().down.insert(event.key());
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) State().chords.insert(event.key());
  } else if (event.type() == QEvent::KeyRelease && !event.isAutoRepeat()) {
    State().down.erase(event.key());
  }
}

void ForgetPresses() {
  State().chords.clear();
  State().down.clear();
}

std::set<int> KeysDown() { return State().down; }

bool AsyncCommandKey() {
  if (State().pollHook) State().pollHook();
  return (QGuiApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
}

bool AsyncKeyDown(int keyCode) {
  const int key = QtKeyFor(keyCode);
  return key >= 0 && State().down.count(key) != 0;
}

bool TakeCommandChord(int keyCode) {
  const int key = QtKeyFor(keyCode);
  // erase removes the chord, so a second take of the same key returns false.
  return key >= 0 && State().chords.erase(key) != 0;
}

PollHookScope::PollHookScope(std::function<void()> hook) : previous_(std::exchange(State().pollHook, std::move(hook))) {}

PollHookScope::~PollHookScope() { State().pollHook = std::move(previous_); }

}  // namespace Keyboard
