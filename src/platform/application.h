// The application object: the shared menu bar, application-level menu
// handlers, the enabling pass and menu dispatch, and the event loop.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>

class MenuBar;
class MenuItem;
class QKeyEvent;
class Window;

class Application : public QObject {
  Q_OBJECT

 public:
  Application();
  ~Application() override;
  static Application* Instance();

  MenuBar* GetMenuBar() const { return bar_; }
  void SetMenuBar(MenuBar* bar) { bar_ = bar; }
  void AddMenuHandler(const QString& item, std::function<bool()> handler);

  // Raises Open at the start of the event loop, then runs the loop.
  int Run();
  // The quit command: closes every window and ends the loop (after a run).
  void Quit();

  // The enabling pass: items with AutoEnable False off, then the
  // EnableMenuItems events of the application, the window and its controls.
  void UpdateMenus(Window* active);
  // A menu item chosen in a window (or by its shortcut); false when the item is
  // disabled or nobody handles it.
  bool DispatchMenu(Window* from, const QString& item);
  // The key press, sent to the object, is the quit item's shortcut.
  bool IsQuitShortcut(QObject* watched, const QKeyEvent& key) const;

  virtual void Event_Open() {}
  virtual void Event_EnableMenuItems() {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The menu item whose shortcut the key press in the window is, or null.
  MenuItem* ShortcutItem(Window* window, const QKeyEvent& key) const;

  MenuBar* bar_ = nullptr;
  std::map<QString, std::function<bool()>> handlers_;
};
