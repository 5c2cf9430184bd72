// A multi-column list with headings. Rows live in plain string columns under a
// small model; appends reach the view in batches, so 100,001 rows cost little.
#pragma once

#include <vector>

#include "platform/control.h"

class QTableView;
class ListModel;

class Listbox : public Control {
  Q_OBJECT

 public:
  explicit Listbox(Window* window);
  ~Listbox() override;

  void ApplyDesign(const Design& design) override;

  void SetHeading(int column, const QString& text);
  QString Heading(int column) const;
  void AddRow(const QString& column0);
  void DeleteAllRows();
  int ListCount() const;
  QString Cell(int row, int column) const;
  void SetCell(int row, int column, const QString& text);

  // The first selected row, -1 when none; the number of selected rows.
  int ListIndex() const;
  int SelCount() const;
  void SetSelected(int row, bool selected);
  bool Selected(int row) const;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  ListModel* model_ = nullptr;
  QTableView* view_ = nullptr;
};
