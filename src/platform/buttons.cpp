/*
 * Wraps Qt buttons as controls: each creates its widget, raises Action from the widget's clicked
 * signal, and reads or sets its state through that widget. Qt emits clicked for user activation
 * and for click(), but not for setChecked, so values set from code or from a design raise nothing.
 */
#include "platform/buttons.h"

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

QWidget* RadioButton::CreateWidget(QWidget* parent) {
  button_ = new QRadioButton(parent);
  QObject::connect(button_, &QAbstractButton::clicked, this, [this] { Raise(Event::Action); });
  return button_;
}

void RadioButton::ApplyDesign(const Design& design) {
  Control::ApplyDesign(design);
  button_->setText(design.text);
  SetValue(design.value);
}

bool RadioButton::Value() const { return button_->isChecked(); }
void RadioButton::SetValue(bool value) { button_->setChecked(value); }

QWidget* PushButton::CreateWidget(QWidget* parent) {
  button_ = new QPushButton(parent);
  QObject::connect(button_, &QAbstractButton::clicked, this, [this] { Raise(Event::Action); });
  return button_;
}

void PushButton::ApplyDesign(const Design& design) {
  Control::ApplyDesign(design);
  button_->setText(design.text);
  // Keeps a focused push button from becoming the default button that Return presses inside a
  // dialog.
  button_->setAutoDefault(false);
}

void PushButton::Push() { button_->click(); }

QWidget* DisclosureTriangle::CreateWidget(QWidget* parent) {
  button_ = new QToolButton(parent);
  button_->setCheckable(true);
  button_->setAutoRaise(true);
  // clicked arrives after the checkable button has toggled, so ShowArrow reads the new state
  // before the Action handler runs.
  QObject::connect(button_, &QAbstractButton::clicked, this, [this] {
    ShowArrow();
    Raise(Event::Action);
  });
  return button_;
}

void DisclosureTriangle::ApplyDesign(const Design& design) {
  Control::ApplyDesign(design);
  button_->setChecked(design.value);
  ShowArrow();
}

bool DisclosureTriangle::Value() const { return button_->isChecked(); }

void DisclosureTriangle::SetValue(bool open) {
  button_->setChecked(open);
  ShowArrow();
}

void DisclosureTriangle::ShowArrow() {
  button_->setArrowType(button_->isChecked() ? Qt::DownArrow : Qt::RightArrow);
}
