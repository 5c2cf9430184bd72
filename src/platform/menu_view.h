// A window's QMenuBar as a view of the shared MenuBar.
#pragma once

#include <QKeyCombination>
#include <QObject>
#include <utility>
#include <vector>

class MenuBar;
class MenuItem;
class QAction;
class QMainWindow;
class Window;

class MenuBarView : public QObject {
  Q_OBJECT

 public:
  MenuBarView(Window* window, MenuBar* bar);
  // Follows the items' enabled state.
  void Sync();

 private:
  std::vector<std::pair<MenuItem*, QAction*>> actions_;
};

// "Cmd+R" as the key combination it stands for here.
QKeyCombination ShortcutKey(const QString& shortcut);
// The item below this one whose shortcut the key combination is, or null.
MenuItem* ItemForShortcut(const MenuItem& menu, QKeyCombination key);
