/*
 * Shows a multi-column list through a QTableView over ListModel, which stores the rows as one
 * string vector per column. Appends only grow the vectors, and a zero-delay timer later tells the
 * view about all of them in one insert. Row count and cells are therefore current at once, while
 * the view catches up on the next event-loop turn. Selection queries read the view's selection
 * model, which knows only rows already flushed.
 */
#include "platform/listbox.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTimer>
#include <algorithm>

class ListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ListModel(QObject* parent) : QAbstractTableModel(parent) {}

  // The view is told shown_ rows, not Count(), so rows appended since the last flush stay out of
  // the view.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : shown_; }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : columns_; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return cells_[index.column()][index.row()];
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section < static_cast<int>(headings_.size()) ? headings_[section] : QString();
  }

  int Columns() const { return columns_; }
  // cells_ always has at least one column, since SetColumns keeps columns_ at 1 or more.
  int Count() const { return static_cast<int>(cells_[0].size()); }
  bool HasCell(int row, int column) const { return row >= 0 && row < Count() && HasColumn(column); }
  bool HasColumn(int column) const { return column >= 0 && column < columns_; }
  const QString& Cell(int row, int column) const { return cells_[column][row]; }
  const QString& Heading(int column) const { return headings_[column]; }

  void SetColumns(int n) {
    beginResetModel();
    // Changing the column count empties every row; headings up to the new count are kept.
    columns_ = std::max(n, 1);
    cells_.assign(columns_, {});
    headings_.resize(columns_);
    shown_ = 0;
    endResetModel();
  }

  void SetHeading(int column, const QString& text) {
    if (!HasColumn(column)) return;
    headings_[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
  }

  void Append(const QString& text) {
    for (int c = 0; c < columns_; ++c) cells_[c].emplace_back(c == 0 ? text : QString());
    // Many appends in one event-loop turn queue a single Flush: 100 appends give one insert of 100
    // rows.
    if (!flushQueued_) {
      flushQueued_ = true;
      QTimer::singleShot(0, this, [this] { Flush(); });
    }
  }

  void Set(int row, int column, const QString& text) {
    if (!HasCell(row, column)) return;
    cells_[column][row] = text;
    // Rows not yet shown need no signal; the view reads them when they are flushed.
    if (row < shown_) emit dataChanged(index(row, column), index(row, column));
  }

  void Clear() {
    beginResetModel();
    for (auto& column : cells_) column.clear();
    shown_ = 0;
    endResetModel();
  }

  // Tells the view about rows appended since the last flush.
  void Flush() {
    // The flag is cleared first, so an append made after this flush queues a new one.
    flushQueued_ = false;
    const int count = Count();
    if (count <= shown_) return;
    beginInsertRows(QModelIndex(), shown_, count - 1);
    shown_ = count;
    endInsertRows();
  }

 private:
  int columns_ = 1;
  std::vector<QString> headings_ = std::vector<QString>(1);
  std::vector<std::vector<QString>> cells_ = std::vector<std::vector<QString>>(1);  // one vector per column
  int shown_ = 0;
  bool flushQueued_ = false;
};

Listbox::Listbox(Window* window) : Control(window) {}
Listbox::~Listbox() = default;

QWidget* Listbox::CreateWidget(QWidget* parent) {
  view_ = new QTableView(parent);
  // Parented to the view, the model is deleted along with it.
  model_ = new ListModel(view_);
  view_->setModel(model_);
  view_->setShowGrid(false);
  view_->setWordWrap(false);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  view_->verticalHeader()->hide();
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Every column as wide as its heading; the last one takes the rest.
  view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->horizontalHeader()->setStretchLastSection(true);
  view_->horizontalHeader()->setHighlightSections(false);
  return view_;
}

void Listbox::ApplyDesign(const Design& design) {
  Control::ApplyDesign(design);
  model_->SetColumns(design.columnCount);
  view_->horizontalHeader()->setVisible(design.hasHeading);
  // Row height follows the font set by Control::ApplyDesign, two pixels taller than a line of
  // text.
  view_->verticalHeader()->setDefaultSectionSize(QFontMetrics(view_->font()).height() + 2);
  view_->setFocusPolicy(design.tabIndex >= 0 ? Qt::StrongFocus : Qt::NoFocus);
}

void Listbox::SetHeading(int column, const QString& text) {
  if (!model_->HasColumn(column)) return;
  model_->SetHeading(column, text);
  // The width is the heading's text width plus 14 pixels, at least 30: a 40-pixel heading gives
  // 54, an empty one gives 30.
  const int width = view_->horizontalHeader()->fontMetrics().horizontalAdvance(text) + 14;
  view_->horizontalHeader()->resizeSection(column, std::max(width, 30));
}

QString Listbox::Heading(int column) const {
  return model_->HasColumn(column) ? model_->Heading(column) : QString();
}

void Listbox::AddRow(const QString& column0) { model_->Append(column0); }
void Listbox::DeleteAllRows() { model_->Clear(); }
int Listbox::ListCount() const { return model_->Count(); }

QString Listbox::Cell(int row, int column) const {
  return model_->HasCell(row, column) ? model_->Cell(row, column) : QString();
}

void Listbox::SetCell(int row, int column, const QString& text) { model_->Set(row, column, text); }

int Listbox::ListIndex() const {
  int first = -1;
  // Selection ranges come in no set order; the smallest top among them is the first selected row.
  for (const QItemSelectionRange& range : view_->selectionModel()->selection())
    if (first < 0 || range.top() < first) first = range.top();
  return first;
}

int Listbox::SelCount() const {
  // Ranges may overlap when rows are picked one by one; count rows once.
  std::vector<std::pair<int, int>> spans;
  for (const QItemSelectionRange& range : view_->selectionModel()->selection())
    spans.emplace_back(range.top(), range.bottom());
  std::sort(spans.begin(), spans.end());
  int count = 0, reach = -1;
  for (const auto& [top, bottom] : spans) {
    // With the spans sorted by top, each counts only the rows past the furthest bottom so far:
    // (2,4), (3,6), (8,8) count 3, then rows 5 to 6 for 2, then 1, giving 6.
    const int from = std::max(top, reach + 1);
    if (bottom >= from) count += bottom - from + 1;
    reach = std::max(reach, bottom);
  }
  return count;
}

void Listbox::SetSelected(int row, bool selected) {
  // Flushing first lets a row appended in this same turn be selected at once.
  model_->Flush();
  if (row < 0 || row >= model_->rowCount()) return;
  view_->selectionModel()->select(model_->index(row, 0), (selected ? QItemSelectionModel::Select
                                                                   : QItemSelectionModel::Deselect) |
                                                             QItemSelectionModel::Rows);
}

bool Listbox::Selected(int row) const {
  // Unlike SetSelected this does not flush, so rows still queued read as not selected.
  return row >= 0 && row < model_->rowCount() && view_->selectionModel()->isRowSelected(row, QModelIndex());
}

#include "listbox.moc"
