/*
 * Builds a window's QMenuBar from the shared MenuBar, with one QMenu per title, one QAction per
 * item, and a separator for each "-" item. Each action keeps a pointer to its item so Sync can
 * copy Enabled across. Opening a menu first asks the Application to update the menus, and
 * triggering an action passes the item's Name to DispatchMenu.
 */
#include "platform/menu_view.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "platform/application.h"
#include "platform/menu.h"
#include "platform/window.h"

QKeyCombination ShortcutKey(const QString& shortcut) {
  // Only "Cmd+" followed by exactly one character is understood: "Cmd+n" gives Ctrl+N, which Qt
  // shows as Command on macOS, while "Cmd+Shift+N" or an empty string gives the empty combination.
  if (!shortcut.startsWith(QLatin1String("Cmd+")) || shortcut.size() != 5) return QKeyCombination();
  const QChar letter = shortcut.at(4).toUpper();
  return QKeyCombination(Qt::ControlModifier, static_cast<Qt::Key>(letter.unicode()));
}

MenuBarView::MenuBarView(Window* window, MenuBar* bar) : QObject(window) {
  QMenuBar* qbar = window->menuBar();
  qbar->clear();
  for (const auto& title : bar->Children()) {
    QMenu* menu = qbar->addMenu(title->Text);
    QObject::connect(menu, &QMenu::aboutToShow, this, [window] {
      if (Application* app = Application::Instance()) app->UpdateMenus(window);
    });
    for (const auto& item : title->Children()) {
      if (item->IsSeparator()) {
        menu->addSeparator();
        continue;
      }
      QString text = item->Text;
      const QKeyCombination key = ShortcutKey(item->KeyboardShortcut);
      // The shortcut is only shown after a tab and is not bound to the action; keys are matched to
      // items through ItemForShortcut.
      if (key != QKeyCombination()) text += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
      QAction* action = menu->addAction(text);
      action->setMenuRole(item->ItemRole() == MenuItem::Role::Quit    ? QAction::QuitRole
                          : item->ItemRole() == MenuItem::Role::About ? QAction::AboutRole
                                                                      : QAction::NoRole);
      const QString name = item->Name;
      QObject::connect(action, &QAction::triggered, this, [window, name] {
        if (Application* app = Application::Instance()) app->DispatchMenu(window, name);
      });
      // The stored item pointers must outlive this view.
      actions_.emplace_back(item.get(), action);
    }
  }
  Sync();
}

void MenuBarView::Sync() {
  for (auto& [item, action] : actions_) action->setEnabled(item->Enabled);
}

MenuItem* ItemForShortcut(const MenuItem& menu, QKeyCombination key) {
  if (key == QKeyCombination()) return nullptr;  // the items without a shortcut
  for (const auto& child : menu.Children()) {
    if (ShortcutKey(child->KeyboardShortcut) == key) return child.get();
    // Searches depth-first, so the first matching item in menu order wins.
    if (MenuItem* found = ItemForShortcut(*child, key)) return found;
  }
  return nullptr;
}
