// Base of every control: a design name, a widget on a window, events bound by kind.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <functional>
#include <map>
#include <optional>

#include "platform/design.h"
#include "platform/picture.h"

class Window;

// The events a control raises. Paint hands over the control's drawing surface,
// MouseDown the point and wants to know whether the click is taken; the others
// carry nothing. Update is raised only on request (PlotCan.TriggerUpdate).
enum class Event { Open, Action, Change, TextChange, Update, Paint, MouseDown };

class Control : public QObject {
  Q_OBJECT

 public:
  // The window owns the control from its construction on.
  explicit Control(Window* window);
  ~Control() override;

  // Creates the widget inside the window's content area.
  void Attach(const QString& name);
  const QString& Name() const { return name_; }
  Window* ParentWindow() const { return window_; }
  QWidget* Widget() const { return widget_; }

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  bool Visible() const;
  void SetVisible(bool visible);
  int TabIndex() const { return tabIndex_; }
  // Out of sight, the control takes no focus; back in sight it gets its own
  // focus policy again.
  void SetTabReachable(bool reachable);

  // Repaint the whole control, or a rectangle of it (control coordinates),
  // background first.
  void Refresh();
  void RefreshRect(int x, int y, int width, int height);

  // A picture named by the table (icon or backdrop), set before the design values.
  virtual void SetPicture(const PictureRef&) {}
  // Applies a table row's design values in one step.
  virtual void ApplyDesign(const Design& design);

  // Handlers of the events without arguments; raising an event with no handler does nothing.
  void Bind(Event event, std::function<void()> handler);
  void BindPaint(std::function<void(Graphics&)> handler);
  void BindMouseDown(std::function<bool(int, int)> handler);
  void Raise(Event event);

  // Menu items this control handles itself and enables itself.
  virtual bool HandleMenuItem(const QString&) { return false; }
  virtual void EnableMenuItems() {}

 protected:
  virtual QWidget* CreateWidget(QWidget* parent) = 0;
  void RaisePaint(Graphics& g);
  bool RaiseMouseDown(int x, int y);
  bool HasMouseDownHandler() const { return static_cast<bool>(mouseDown_); }

 private:
  QString name_;
  Window* window_ = nullptr;
  QPointer<QWidget> widget_;
  int tabIndex_ = -1;
  std::optional<Qt::FocusPolicy> withheldPolicy_;  // the widget's own, while out of sight
  std::map<Event, std::function<void()>> handlers_;
  std::function<void(Graphics&)> paint_;
  std::function<bool(int, int)> mouseDown_;
};

// Construction of a control of a class for a window, for control tables.
template <class C>
Control* Make(Window& window) {
  return new C(&window);
}
