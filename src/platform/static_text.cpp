/*
 * A read-only label on a QLabel: CreateWidget must run before ApplyDesign or SetText, since both
 * use the label. SetText keeps the text exactly as given for Text() and shows a copy in which each
 * CR becomes a line feed.
 */
#include "platform/static_text.h"

#include <QLabel>

QWidget* StaticText::CreateWidget(QWidget* parent) {
  label_ = new QLabel(parent);
  label_->setTextFormat(Qt::PlainText);  // typed text is never read as markup
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label_;
}

void StaticText::ApplyDesign(const Design& design) {
  Control::ApplyDesign(design);
  const Qt::Alignment horizontal = design.textAlign == TextAlign::Centre  ? Qt::AlignHCenter
                                   : design.textAlign == TextAlign::Right ? Qt::AlignRight
                                                                          : Qt::AlignLeft;
  // Text always starts at the top; only the horizontal alignment follows the design, and any value
  // other than Centre or Right gives Left.
  label_->setAlignment(horizontal | Qt::AlignTop);
  label_->setWordWrap(design.multiline);
  label_->setFocusPolicy(Qt::NoFocus);
  SetText(design.text);
}

void StaticText::SetText(const QString& text) {
  text_ = text;
  QString shown = text;
  // e.g. "Mean\rfitness" shows on two lines while Text() still returns the CR.
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  label_->setText(shown);
}
