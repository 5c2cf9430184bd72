// A top-level window. Build<T>() creates it and raises Layout, CreateControls,
// AddMenuHandlers and Open before it returns; controls are found by design name.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include "platform/color.h"

class Control;
class MenuBar;
class MenuBarView;

// Where a window first appears.
enum class Placement { Default = 0, CentredOnScreen = 2 };

struct WindowDesign {
  QString title;
  int width = 300;
  int height = 200;
  bool resizeable = false;
  bool closeButton = true;
  bool hasBackColor = false;
  Color backColor = 0xFFFFFF;
  bool visible = true;
  Placement placement = Placement::Default;
};

class Window : public QMainWindow {
  Q_OBJECT

 public:
  Window();
  ~Window() override;

  template <class T>
  static T* Build() {
    T* window = new T();
    window->Construct();
    return window;
  }

  // The single instance of a class: the open one, else a new one.
  template <class T>
  static T* Implicit() {
    static QPointer<T> instance;
    if (instance.isNull() || !instance->IsOpen()) instance = Build<T>();
    return instance.data();
  }

  // Deletes every window at shut-down, without raising their Close events.
  static void ReleaseAll();

  void ApplyDesign(const WindowDesign& design);
  int Width() const;
  void SetWidth(int width);
  int Height() const;
  QString Title() const { return windowTitle(); }
  void SetTitle(const QString& title) { setWindowTitle(title); }
  void Show();   // shows the window and brings it to the front
  void Close();  // as the close box; during this window's run the run stops first
  void Refresh();  // repaints the whole window, background first
  bool IsOpen() const { return !closed_; }

  void SetMenuBar(MenuBar* bar);
  MenuBar* GetMenuBar() const { return bar_; }
  MenuBarView* MenuView() const { return view_; }

  QWidget* ContentArea() const { return content_; }
  void AddControl(const QString& name, Control* control);
  // The control of a design name, or null.
  Control* FindControl(const QString& name) const { return controls_.value(name, nullptr); }
  // The control of a design name and class. The program names only controls
  // that its windows build, so a miss is a fault: it ends the program, naming the control.
  template <class C>
  C& Find(const QString& name) const {
    if (C* control = qobject_cast<C*>(FindControl(name))) return *control;
    MissingControl(name, C::staticMetaObject.className());
  }
  const std::vector<Control*>& Controls() const { return order_; }

  void AddMenuHandler(const QString& item, std::function<bool()> handler);
  void AddControlMenuHandler(const QString& item, Control* control);
  // Calls this window's handler of a menu item; false when it has none.
  bool HandleMenuItem(const QString& item);

  // Window events.
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers() {}
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual void Event_EnableMenuItems() {}
  virtual bool Event_MouseDown(int, int) { return false; }
  virtual void Event_MouseUp(int, int) {}

  // Raises Open of every control that handles it, in creation order.
  void OpenControls();
  // Orders keyboard focus by the controls' tab indexes.
  void ApplyTabOrder();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class ContentWidget;
  [[noreturn]] void MissingControl(const QString& name, const char* className) const;
  void Construct();
  void FixSize();
  // Tab skips the controls that lie wholly outside the window's visible
  // width and height; a focused one that goes out of sight passes the focus on.
  void UpdateTabStops();

  QWidget* content_ = nullptr;
  MenuBar* bar_ = nullptr;
  MenuBarView* view_ = nullptr;
  bool closed_ = false;
  bool resizeable_ = false;
  bool visible_ = true;
  QSize size_{300, 200};
  bool mouseTracked_ = false;
  QHash<QString, Control*> controls_;
  std::vector<Control*> order_;
  std::map<QString, std::function<bool()>> menuHandlers_;
  std::vector<std::pair<QString, Control*>> controlMenuHandlers_;
};
