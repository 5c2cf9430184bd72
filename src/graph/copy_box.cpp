#include "graph/copy_box.h"

#include "app/app.h"
#include "platform/menu.h"
#include "platform/services.h"
#include "platform/text.h"
#include "platform/yield.h"

bool CopyBox::HandleMenuItem(const QString& item) {
  if (item != QLatin1String("EditCopy")) return false;
  _EditCopy_Action();
  return true;
}

void CopyBox::Event_EnableMenuItems() {
  if (ListIndex() > -1)
    if (MenuItem* item = EditCopy()) item->Enabled = true;
}

QString CopyBox::CopyText() const {
  // The block of SelCount rows from the first selected one.
  const int first = ListIndex();
  const int last = first + SelCount() - 1;
  const QString tab = Chr(9), cr = Chr(13);
  QString s;
  for (int r = first; r <= last && r >= 0; ++r) {
    s += Cell(r, 0);
    s += tab;
    s += Cell(r, 1);
    s += cr;
    YieldPoint();
  }
  return s;
}

bool CopyBox::_EditCopy_Action() {
  Clipboard::SetText(CopyText());
  return false;
}
