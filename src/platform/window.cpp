/*
 * A top-level window on QMainWindow, with a content area as its central widget. Build runs
 * Construct, which lays out, creates controls, orders Tab focus, marks Tab stops, raises each
 * control's Open, adds menu handlers and raises the window's Open; only then is a window designed
 * visible shown. Controls are kept by name for lookup and in creation order for iteration. size_
 * holds the content size apart from any menu bar. Closing stops every Timer and raises Close just
 * once.
 */
#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

#include "platform/control.h"
#include "platform/menu_view.h"
#include "platform/native_title.h"
#include "platform/run_scope.h"
#include "platform/timer.h"

// The content area: controls stand on it at window coordinates, and clicks on
// its background reach the window's MouseDown and MouseUp.
class ContentWidget : public QWidget {
  Q_OBJECT

 public:
  explicit ContentWidget(Window* window) : QWidget(window), window_(window) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    // The press counts only when MouseDown returns true; the release is then passed on once.
    window_->mouseTracked_ = window_->Event_MouseDown(at.x(), at.y());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // A release with no accepted press is dropped.
    if (!window_->mouseTracked_) return;
    window_->mouseTracked_ = false;
    const QPoint at = event->position().toPoint();
    window_->Event_MouseUp(at.x(), at.y());
  }

 private:
  Window* window_;
};

Window::Window() {
  // Qt deletes the window as it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  // Under X11 an untitled window is named with nothing, not after the application.
  KeepUntitledNameEmpty(this);
  content_ = new ContentWidget(this);
  setCentralWidget(content_);
}

Window::~Window() = default;

void Window::ReleaseAll() {
  std::vector<Window*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<Window*>(widget)) windows.push_back(window);
  for (Window* window : windows) delete window;
}

void Window::Construct() {
  Layout();
  CreateControls();
  ApplyTabOrder();
  UpdateTabStops();
  OpenControls();
  AddMenuHandlers();
  Event_Open();
  // visible_ comes from the last ApplyDesign; a window designed hidden is built fully but stays
  // unshown until Show.
  if (visible_) show();
}

void Window::ApplyDesign(const WindowDesign& design) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (design.closeButton) flags |= Qt::WindowCloseButtonHint;
  if (design.resizeable) flags |= Qt::WindowMinMaxButtonsHint;
  // setWindowFlags hides a shown window, so changing the flags after the first show would make it
  // vanish.
  setWindowFlags(flags);
  setWindowTitle(design.title);
  resizeable_ = design.resizeable;
  if (design.hasBackColor) {
    QPalette palette = content_->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(design.backColor));
    content_->setPalette(palette);
    content_->setAutoFillBackground(true);
  }
  size_ = QSize(design.width, design.height);
  visible_ = design.visible;
  // size_ and resizeable_ are set first because FixSize reads both.
  FixSize();
  if (design.placement == Placement::CentredOnScreen) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      // Centred on the available area by the design size, e.g. a 300 by 200 window on an area
      // centred at (960,520) moves to (810,420).
      move(area.center() - QPoint(design.width / 2, design.height / 2));
    }
  }
}

void Window::FixSize() {
  const QSize size = size_;
  if (resizeable_) {
    content_->setMinimumSize(0, 0);
    content_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    // The window is resized so that the content, below the menu widget's hinted height, keeps the
    // height of size_.
    resize(size.width(), size.height() + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
  } else {
    // The content is pinned to size_ and the layout sizes the window around it and any menu.
    content_->setFixedSize(size);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
  }
}

int Window::Width() const { return size_.width(); }
int Window::Height() const { return size_.height(); }

void Window::SetWidth(int width) {
  // Clamped to 1..32000, e.g. 0 becomes 1; Tab stops are refreshed because controls may now lie
  // outside the width.
  size_.setWidth(std::clamp(width, 1, 32000));
  FixSize();
  UpdateTabStops();
}

void Window::Show() {
  // A closed window is never shown again.
  if (!IsOpen()) return;
  show();
  raise();
  activateWindow();
}

void Window::Close() { close(); }

void Window::Refresh() { update(); content_->update(); }

void Window::SetMenuBar(MenuBar* bar) {
  bar_ = bar;
  // The old view goes even when the same bar is set again; null leaves no view.
  delete view_;
  view_ = bar ? new MenuBarView(this, bar) : nullptr;
  // The menu's height changes the window's size.
  FixSize();
}

void Window::AddControl(const QString& name, Control* control) {
  control->Attach(name);
  // A duplicate name replaces the lookup entry, but both controls stay in order_.
  controls_.insert(name, control);
  order_.push_back(control);
}

void Window::MissingControl(const QString& name, const char* className) const {
  qFatal("Window \"%s\" has no control \"%s\" of class %s", qUtf8Printable(windowTitle()), qUtf8Printable(name),
         className);
}

void Window::AddMenuHandler(const QString& item, std::function<bool()> handler) {
  menuHandlers_[item] = std::move(handler);
}

void Window::AddControlMenuHandler(const QString& item, Control* control) {
  controlMenuHandlers_.emplace_back(item, control);
}

bool Window::HandleMenuItem(const QString& item) {
  // Control handlers come first, in the order added, and one may decline by returning false; the
  // window's own handler counts as handled whatever it returns.
  for (const auto& [name, control] : controlMenuHandlers_)
    if (name == item && control->HandleMenuItem(item)) return true;
  const auto it = menuHandlers_.find(item);
  if (it == menuHandlers_.end()) return false;
  it->second();
  return true;
}

void Window::OpenControls() {
  for (Control* control : order_) control->Raise(Event::Open);
}

void Window::ApplyTabOrder() {
  std::vector<Control*> focusable;
  for (Control* control : order_)
    if (control->TabIndex() >= 0 && control->Widget()) focusable.push_back(control);
  // stable_sort keeps creation order among equal tab indexes; negative indexes and controls
  // without a widget take no part.
  std::stable_sort(focusable.begin(), focusable.end(),
                   [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
  for (size_t i = 1; i < focusable.size(); ++i)
    QWidget::setTabOrder(focusable[i - 1]->Widget(), focusable[i]->Widget());
}

void Window::UpdateTabStops() {
  // A control is in sight if its geometry overlaps the content size from the origin at all.
  const QRect inSight(QPoint(0, 0), size_);
  QWidget* focus = focusWidget();
  bool focusOutOfSight = false;
  for (Control* control : order_) {
    QWidget* widget = control->Widget();
    if (control->TabIndex() < 0 || widget == nullptr) continue;
    const bool reachable = inSight.intersects(widget->geometry());
    control->SetTabReachable(reachable);
    // Focus on a child inside a control also counts as that control's focus.
    if (!reachable && focus != nullptr && (widget == focus || widget->isAncestorOf(focus))) focusOutOfSight = true;
  }
  if (!focusOutOfSight) return;
  // On to the next Tab stop in sight; with none, no control keeps the focus.
  if (!focusNextChild()) focus->clearFocus();
}

void Window::closeEvent(QCloseEvent* event) {
  // A run in this window stops after its current generation; the close follows.
  if (RunScope::DefersClose(this)) {
    event->ignore();
    return;
  }
  // closed_ makes Timers stop and Event_Close run only on the first close; later close events are
  // still accepted.
  if (!closed_) {
    closed_ = true;
    for (Control* control : order_)
      if (auto* timer = qobject_cast<Timer*>(control)) timer->Stop();
    Event_Close();
  }
  event->accept();
}

#include "window.moc"
