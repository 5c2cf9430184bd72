// A text field: single line (QLineEdit) or a read-only multi-line text (QPlainTextEdit).
#pragma once

#include "platform/control.h"

class QLineEdit;
class QPlainTextEdit;
class QStackedLayout;

class EditField : public Control {
  Q_OBJECT

 public:
  using Control::Control;
  QString Text() const;
  // Raises TextChange when the text changes, whoever changes it.
  void SetText(const QString& text);
  void ApplyDesign(const Design& design) override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  QWidget* holder_ = nullptr;
  QStackedLayout* stack_ = nullptr;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* area_ = nullptr;
  QString areaText_;  // what was set, with its CR line breaks
};
