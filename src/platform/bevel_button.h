// A bevel button: icon and caption, or (with a BevelMenu) an attached pop-up menu
// whose chosen entry is MenuValue. Action is raised by a click or a choice.
#pragma once

#include <QStringList>

#include "platform/control.h"

class QToolButton;
class QMenu;

class BevelButton : public Control {
  Q_OBJECT

 public:
  using Control::Control;
  void SetPicture(const PictureRef& icon) override;
  void ApplyDesign(const Design& design) override;

  void AddRow(const QString& entry);
  int MenuCount() const { return static_cast<int>(entries_.size()); }
  QString MenuText(int index) const;
  int MenuValue() const { return menuValue_; }
  void SetMenuValue(int value);  // raises nothing
  // As the user's choice of an entry, or a click on a plain button.
  void Choose(int index);
  void Push();

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  void ShowChoice();
  QToolButton* button_ = nullptr;
  QMenu* menu_ = nullptr;
  QStringList entries_;
  int menuValue_ = 0;
  PictureRef icon_;
};
