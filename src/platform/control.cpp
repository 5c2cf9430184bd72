/*
 * Holds what every control shares: the widget a subclass creates on Attach, its geometry and focus
 * state, and one handler slot per event. Before Attach, and after the widget is deleted (widget_
 * is a QPointer and clears itself), the geometry reads give 0 and the setters do nothing.
 */
#include "platform/control.h"

#include <QWidget>

#include "platform/fonts.h"
#include "platform/window.h"

// Parenting the control to the window as a QObject makes the window delete the control along with
// itself.
Control::Control(Window* window) : QObject(window), window_(window) {}

Control::~Control() = default;

void Control::Attach(const QString& name) {
  name_ = name;
  widget_ = CreateWidget(window_->ContentArea());
}

int Control::Left() const { return widget_ ? widget_->x() : 0; }
int Control::Top() const { return widget_ ? widget_->y() : 0; }
int Control::Width() const { return widget_ ? widget_->width() : 0; }
int Control::Height() const { return widget_ ? widget_->height() : 0; }

bool Control::Visible() const { return widget_ && !widget_->isHidden(); }
void Control::SetVisible(bool visible) {
  if (widget_) widget_->setVisible(visible);
}

void Control::SetTabReachable(bool reachable) {
  if (!widget_) return;
  if (reachable) {
    if (withheldPolicy_) widget_->setFocusPolicy(*withheldPolicy_);
    withheldPolicy_.reset();
  } else if (!withheldPolicy_) {
    withheldPolicy_ = widget_->focusPolicy();
    // A focus proxy (a field's line) follows the policy of its widget.
    widget_->setFocusPolicy(Qt::NoFocus);
  }
}

void Control::Refresh() {
  if (widget_) widget_->update();
}

void Control::RefreshRect(int x, int y, int width, int height) {
  if (widget_) widget_->update(QRect(x, y, width, height));
}

void Control::ApplyDesign(const Design& design) {
  if (!widget_) return;
  widget_->setGeometry(design.rect);
  widget_->setFont(SystemFont(design.textSize, false, design.underline));
  widget_->setEnabled(design.enabled);
  widget_->setVisible(design.visible);
  tabIndex_ = design.tabIndex;
  // A tabIndex of -1, as in the default Design, keeps the control out of keyboard focus.
  widget_->setFocusPolicy(design.tabIndex >= 0 ? Qt::StrongFocus : Qt::NoFocus);
}

// A second binding of the same event replaces the first.
void Control::Bind(Event event, std::function<void()> handler) { handlers_[event] = std::move(handler); }
void Control::BindPaint(std::function<void(Graphics&)> handler) { paint_ = std::move(handler); }
void Control::BindMouseDown(std::function<bool(int, int)> handler) { mouseDown_ = std::move(handler); }

void Control::Raise(Event event) {
  const auto it = handlers_.find(event);
  if (it != handlers_.end() && it->second) it->second();
}

void Control::RaisePaint(Graphics& g) {
  if (paint_) paint_(g);
}

bool Control::RaiseMouseDown(int x, int y) { return mouseDown_ ? mouseDown_(x, y) : false; }
