#include "platform/application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>

#include "platform/control.h"
#include "platform/menu.h"
#include "platform/menu_view.h"
#include "platform/run_scope.h"
#include "platform/window.h"

namespace {
Application* instance = nullptr;

void DisableAll(MenuItem* item, bool isTitle) {
  for (const auto& child : item->Children()) {
    child->Enabled = isTitle ? true : child->AutoEnable;
    DisableAll(child.get(), false);
  }
}

// Edit keys typed into a text field belong to the field.
bool FieldKeepsKey(QKeyCombination key) {
  QWidget* focus = QApplication::focusWidget();
  if (qobject_cast<QLineEdit*>(focus) == nullptr && qobject_cast<QPlainTextEdit*>(focus) == nullptr) return false;
  switch (key.key()) {
    case Qt::Key_C: case Qt::Key_X: case Qt::Key_V: case Qt::Key_Z: case Qt::Key_A:
      return true;
    default:
      return false;
  }
}
}  // namespace

Application::Application() {
  instance = this;
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->installEventFilter(this);
  }
}

Application::~Application() {
  if (instance == this) instance = nullptr;
}

Application* Application::Instance() { return instance; }

void Application::AddMenuHandler(const QString& item, std::function<bool()> handler) {
  handlers_[item] = std::move(handler);
}

int Application::Run() {
  QTimer::singleShot(0, this, [this] { Event_Open(); });
  return QApplication::exec();
}

void Application::Quit() {
  if (RunScope::DefersQuit()) return;
  QApplication::closeAllWindows();
  QCoreApplication::quit();
}

void Application::UpdateMenus(Window* active) {
  if (bar_ == nullptr) return;
  DisableAll(bar_, true);
  Event_EnableMenuItems();
  if (active != nullptr && active->IsOpen()) {
    active->Event_EnableMenuItems();
    for (Control* control : active->Controls()) control->EnableMenuItems();
  }
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<Window*>(widget); window && window->MenuView()) window->MenuView()->Sync();
}

bool Application::DispatchMenu(Window* from, const QString& name) {
  if (bar_ == nullptr) return false;
  MenuItem* item = bar_->Lookup(name);
  // During a run only a quit is taken; it waits for the run to end.
  if (RunScope::Active()) {
    if (item == nullptr || item->ItemRole() != MenuItem::Role::Quit) return false;
    Quit();
    return true;
  }
  UpdateMenus(from);
  if (item == nullptr || !item->Enabled) return false;
  if (item->ItemRole() == MenuItem::Role::Quit) {
    Quit();
    return true;
  }
  if (from != nullptr && from->IsOpen() && from->HandleMenuItem(name)) return true;
  const auto it = handlers_.find(name);
  if (it == handlers_.end()) return false;
  it->second();
  return true;
}

MenuItem* Application::ShortcutItem(Window* window, const QKeyEvent& key) const {
  // Every window takes the shortcuts of the one bar, also a window that shows
  // no menu bar (the splash, About, the manual); there the enabling pass keeps
  // the main window's own items off.
  if (window == nullptr || bar_ == nullptr || key.isAutoRepeat()) return nullptr;
  Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  if (mods == Qt::MetaModifier) mods = Qt::ControlModifier;
  const QKeyCombination combination(mods, static_cast<Qt::Key>(key.key()));
  MenuItem* item = ItemForShortcut(*bar_, combination);
  return item != nullptr && !FieldKeepsKey(combination) ? item : nullptr;
}

bool Application::IsQuitShortcut(QObject* watched, const QKeyEvent& key) const {
  QWidget* widget = qobject_cast<QWidget*>(watched);
  if (auto* handle = qobject_cast<QWindow*>(watched)) {
    // A key from the system reaches the native window before its widget.
    for (QWidget* topLevel : QApplication::topLevelWidgets())
      if (topLevel->windowHandle() == handle) widget = topLevel;
  }
  const MenuItem* item = ShortcutItem(widget ? qobject_cast<Window*>(widget->window()) : nullptr, key);
  return item != nullptr && item->ItemRole() == MenuItem::Role::Quit;
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
  // Menu shortcuts are matched here, so the enabling pass always runs first.
  if (event->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* window = widget ? qobject_cast<Window*>(widget->window()) : nullptr;
    if (MenuItem* item = ShortcutItem(window, static_cast<const QKeyEvent&>(*event))) {
      DispatchMenu(window, item->Name);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}
