#include "graph/copy_box.h"

#include "platform/menu.h"
#include "platform/services.h"
#include "platform/text.h"
#include "platform/window.h"
#include "platform/yield.h"

bool CopyBox::HandleMenuItem(const QString& item) {
  if (item != QLatin1String("EditCopy")) return false;
  EditCopy_Action();
  return true;
}

void CopyBox::Event_EnableMenuItems() {
  if (ListIndex() < 0) return;
  // The item of the one menu bar that every window shares, reached through the list's window.
  const MenuBar* bar = ParentWindow() ? ParentWindow()->GetMenuBar() : nullptr;
  if (MenuItem* item = bar ? bar->Lookup(QStringLiteral("EditCopy")) : nullptr) item->Enabled = true;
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

bool CopyBox::EditCopy_Action() {
  Clipboard::SetText(CopyText());
  return false;
}
