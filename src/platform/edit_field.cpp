/*
 * Hosts a QLineEdit, and for multi-line designs also a read-only QPlainTextEdit, in a stacked
 * layout inside one holder widget, which is the control's widget. ApplyDesign picks the kind; Text
 * and SetText then go to whichever kind is active.
 */
#include "platform/edit_field.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedLayout>
#include <QWidget>
#include <limits>

QWidget* EditField::CreateWidget(QWidget* parent) {
  holder_ = new QWidget(parent);
  stack_ = new QStackedLayout(holder_);
  stack_->setContentsMargins(0, 0, 0, 0);
  line_ = new QLineEdit(holder_);
  line_->setFrame(true);
  line_->setTextMargins(1, 0, 1, 0);
  // Nothing limits what a field holds (Qt's default stops at 32,767 characters).
  line_->setMaxLength(std::numeric_limits<int>::max());
  stack_->addWidget(line_);
  QObject::connect(line_, &QLineEdit::textChanged, this, [this] { Raise(Event::TextChange); });
  return holder_;
}

void EditField::ApplyDesign(const Design& design) {
  Control::ApplyDesign(design);
  if (design.multiline) {
    // The multi-line kind is only ever a read-only text area here.
    area_ = new QPlainTextEdit(holder_);
    area_->setReadOnly(true);
    area_->setFont(line_->font());
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stack_->addWidget(area_);
    stack_->setCurrentWidget(area_);
    line_->hide();
    // The holder got its focus policy from Control::ApplyDesign; the shown widget copies it and
    // receives the holder's focus.
    area_->setFocusPolicy(holder_->focusPolicy());
    holder_->setFocusProxy(area_);
  } else {
    line_->setReadOnly(design.readOnly);
    line_->setFocusPolicy(holder_->focusPolicy());
    holder_->setFocusProxy(line_);
  }
  SetText(design.text);
}

QString EditField::Text() const { return area_ ? areaText_ : line_->text(); }

void EditField::SetText(const QString& text) {
  if (area_) {
    // The area raises TextChange itself, and only when the text differs; the line edit raises it
    // through textChanged.
    if (text == areaText_) return;
    areaText_ = text;
    QString shown = text;
    // The text is stored with CR and shown with LF, so "a\rb" appears on two lines while Text
    // still returns "a\rb".
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    area_->setPlainText(shown);
    Raise(Event::TextChange);
  } else {
    line_->setText(text);
  }
}
