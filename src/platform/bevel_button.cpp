/*
 * Wraps a QToolButton. Without a menu, a click raises Action. When the design asks for a menu, the
 * button pops up a checkable menu instead; the chosen row becomes the menu value and then Action
 * is raised. Entries are recorded in entries_ even when there is no menu, so MenuText works either
 * way. CreateWidget must run first, because every other method uses button_. ApplyDesign must run
 * before AddRow, because only then does menu_ exist to receive actions.
 */
#include "platform/bevel_button.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

QWidget* BevelButton::CreateWidget(QWidget* parent) {
  button_ = new QToolButton(parent);
  QObject::connect(button_, &QToolButton::clicked, this, [this] {
    // With a menu, a click opens the pop-up instead (InstantPopup), and Action comes only from
    // Choose.
    if (!menu_) Raise(Event::Action);
  });
  return button_;
}

void BevelButton::SetPicture(const PictureRef& icon) {
  icon_ = icon;
  if (icon_) {
    // A null picture is stored but leaves the button's previous icon in place.
    button_->setIcon(QIcon(QPixmap::fromImage(icon_->Image())));
    button_->setIconSize(icon_->Image().size());
  }
}

void BevelButton::ApplyDesign(const Design& design) {
  Control::ApplyDesign(design);
  button_->setText(design.text);
  // Any menu kind other than None gives the same icon-only pop-up button with the indicator
  // hidden.
  if (design.hasMenu != BevelMenu::None) {
    menu_ = new QMenu(button_);
    button_->setPopupMode(QToolButton::InstantPopup);
    button_->setArrowType(Qt::DownArrow);
    button_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button_->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; } QToolButton::menu-indicator { image: none; }"));
    button_->setMenu(menu_);
  } else {
    // Text appears beside the icon only if SetPicture was called before ApplyDesign.
    button_->setToolButtonStyle(icon_ ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextOnly);
  }
  // The value is stored without calling ShowChoice; rows added later are checked against it in
  // AddRow.
  menuValue_ = design.menuValue;
}

void BevelButton::AddRow(const QString& entry) {
  // The index counts every entry, so an action's index always equals its entry's position.
  const int index = static_cast<int>(entries_.size());
  entries_.append(entry);
  if (!menu_) return;
  QAction* action = menu_->addAction(entry);
  action->setCheckable(true);
  action->setChecked(index == menuValue_);
  // Each action captures its own index, which Choose turns into the menu value.
  QObject::connect(action, &QAction::triggered, this, [this, index] { Choose(index); });
}

QString BevelButton::MenuText(int index) const {
  // An index out of range gives an empty string.
  return index >= 0 && index < entries_.size() ? entries_[index] : QString();
}

void BevelButton::SetMenuValue(int value) {
  // The value is not range-checked; a value matching no row simply leaves every row unchecked.
  menuValue_ = value;
  ShowChoice();
}

void BevelButton::Choose(int index) {
  // The value is set before Action is raised, so a handler that reads MenuValue sees the new row.
  SetMenuValue(index);
  Raise(Event::Action);
}

// Push raises Action even on a menu button, without changing the menu value.
void BevelButton::Push() { Raise(Event::Action); }

void BevelButton::ShowChoice() {
  if (!menu_) return;
  const auto actions = menu_->actions();
  for (int i = 0; i < actions.size(); ++i) actions[i]->setChecked(i == menuValue_);
}
