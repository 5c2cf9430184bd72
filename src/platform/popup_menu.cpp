/*
 * Wraps a QComboBox whose rows come from the design text; changes to its index raise Change.
 */
#include "platform/popup_menu.h"

#include <QComboBox>

QWidget* PopupMenu::CreateWidget(QWidget* parent) {
  combo_ = new QComboBox(parent);
  // Also fires for the index changes caused by ApplyDesign's clear, addItems and SetListIndex.
  QObject::connect(combo_, &QComboBox::currentIndexChanged, this, [this] { Raise(Event::Change); });
  return combo_;
}

void PopupMenu::ApplyDesign(const Design& design) {
  Control::ApplyDesign(design);
  combo_->clear();
  // Rows are separated by '\r'; an empty text gives no rows rather than one empty row.
  if (!design.text.isEmpty()) combo_->addItems(design.text.split(QLatin1Char('\r')));
  // Its natural height, at the top of the designed rectangle.
  combo_->setFixedHeight(std::min(design.rect.height(), combo_->sizeHint().height()));
  SetListIndex(design.listIndex);
}

int PopupMenu::ListIndex() const { return combo_->currentIndex(); }

void PopupMenu::SetListIndex(int index) {
  // Any index outside -1..count-1 clears the selection.
  if (index < -1 || index >= combo_->count()) index = -1;
  combo_->setCurrentIndex(index);
}

int PopupMenu::ListCount() const { return combo_->count(); }

QString PopupMenu::List(int index) const { return combo_->itemText(index); }
