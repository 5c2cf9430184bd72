// Edit > Copy of the data list: which rows reach the clipboard, in which
// form, and when the command is enabled at all.
#include <QClipboard>
#include <QGuiApplication>
#include <QTableView>
#include <QtTest>

#include "app/app.h"
#include "graph/copy_box.h"
#include "platform/bevel_button.h"
#include "platform/edit_field.h"
#include "platform/menu.h"
#include "platform/text.h"
#include "support/app_fixture.h"

namespace {

// Written to the clipboard before each Copy, so finding it afterwards shows that Copy wrote
// nothing.
const QString kUntouched = QStringLiteral("untouched");

CopyBox* List(WindowFrA1vsG* w) { return &w->Find<CopyBox>(QStringLiteral("ListBoxData")); }

// A run of so many generations from a typed start frequency.
void Run(WindowFrA1vsG* w, const QString& start, int generations = 15) {
  // Every run also sets the fitness of A1A1 to 1.2, then the start frequency, before it simulates.
  w->Find<BevelButton>(QStringLiteral("BevelButtonNumGens")).Choose(testing::EntryFor(generations));
  w->Find<EditField>(QStringLiteral("PFitnessA1A1")).SetText(QStringLiteral("1.2"));
  w->Find<EditField>(QStringLiteral("PStartFreqA1")).SetText(start);
  w->TheSimulation();
  testing::Settle();
}

// Edit > Copy chosen in w: the clipboard afterwards, or kUntouched when nothing was written.
QString Copy(WindowFrA1vsG* w) {
  QGuiApplication::clipboard()->setText(kUntouched);
  TheApp()->DispatchMenu(w, QStringLiteral("EditCopy"));
  return QGuiApplication::clipboard()->text();
}

bool CopyEnabled(WindowFrA1vsG* w) {
  // EditCopy is one menu item shared by all windows, so its state is refreshed for w before it is
  // read.
  TheApp()->UpdateMenus(w);
  return EditCopy()->Enabled;
}

// One expected clipboard line: the generation, a tab (9), the value, and a carriage return (13),
// with no line feed.
QString Line(CopyBox* list, int row) { return list->Cell(row, 0) + QChar(9) + list->Cell(row, 1) + QChar(13); }

}  // namespace

class TestCopy : public testing::ProgramTest {
  Q_OBJECT


 private slots:

  void rowZeroIsTheTypedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("trailing zero") << QStringLiteral("0.50");
    QTest::newRow("integer") << QStringLiteral("1");
    QTest::newRow("exponent") << QStringLiteral("2.5e-1");
  }
  void rowZeroIsTheTypedText() {
    QFETCH(QString, typed);
    Run(w, typed);
    List(w)->SetSelected(0, true);
    // Row 0 holds the start frequency exactly as typed, so "0.50" and "2.5e-1" come back
    // unchanged.
    QCOMPARE(Copy(w), QStringLiteral("0\t") + typed + QStringLiteral("\r"));
  }

  // A selection with gaps copies as many rows as are selected, from the first one on.
  void copiesTheBlockFromTheFirstSelectedRow_data() {
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<int>>("copied");
    QTest::newRow("one row") << QList<int>{7} << QList<int>{7};
    QTest::newRow("block") << QList<int>{3, 4, 5} << QList<int>{3, 4, 5};
    // Two rows are selected, so two rows are copied, starting at the first selected one: rows 2
    // and 3, not 2 and 5.
    QTest::newRow("gap") << QList<int>{2, 5} << QList<int>{2, 3};
    QTest::newRow("gap picked last row first") << QList<int>{5, 2} << QList<int>{2, 3};
    // Three selected rows give rows 0, 1 and 2, whatever the gaps.
    QTest::newRow("two gaps") << QList<int>{0, 8, 15} << QList<int>{0, 1, 2};
    QTest::newRow("last row") << QList<int>{15} << QList<int>{15};
    QList<int> all;
    for (int r = 0; r <= 15; ++r) all << r;
    QTest::newRow("every row") << all << all;
  }
  void copiesTheBlockFromTheFirstSelectedRow() {
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, copied);
    Run(w, QStringLiteral("0.3"));
    CopyBox* list = List(w);
    // 15 generations give 16 rows, generations 0 through 15.
    QCOMPARE(list->ListCount(), 16);
    for (int row : selected) list->SetSelected(row, true);
    QString expected;
    for (int row : copied) {
      // Column 0 holds the row's own number, which ties each expected line to its row.
      QCOMPARE(list->Cell(row, 0), Str(row));
      expected += Line(list, row);
    }
    QCOMPARE(Copy(w), expected);
    // Copying leaves the selection as it was.
    for (int row = 0; row < list->ListCount(); ++row) QCOMPARE(list->Selected(row), selected.contains(row));
  }

  void copiesEveryRowOfTheLongestRun() {
    Run(w, QStringLiteral("0.3"), 100000);
    CopyBox* list = List(w);
    QCOMPARE(list->ListCount(), 100001);
    auto* view = list->Widget()->findChild<QTableView*>();
    // The table view may be a child of the list's widget or the widget itself.
    if (view == nullptr) view = qobject_cast<QTableView*>(list->Widget());
    QVERIFY(view);
    view->selectAll();
    QCOMPARE(list->SelCount(), 100001);
    const QString text = Copy(w);
    QVERIFY(text.endsWith(QChar(13)));
    QVERIFY(!text.contains(QChar(10)));
    const QStringList lines = text.split(QChar(13));
    // 100001 lines, each ending in a carriage return, split into 100002 pieces.
    QCOMPARE(lines.size(), 100002);  // the last CR leaves an empty tail
    QVERIFY(lines.last().isEmpty());
    for (int row : {0, 1, 50000, 100000}) QCOMPARE(lines[row] + QChar(13), Line(list, row));
  }

  void eachWindowCopiesItsOwnRows() {
    TheApp()->FileNew_Action();
    const std::vector<WindowFrA1vsG*> windows = testing::MainWindows();
    QCOMPARE(windows.size(), std::size_t(2));
    const QString starts[] = {QStringLiteral("0.25"), QStringLiteral("0.75")};
    for (int i = 0; i < 2; ++i) Run(windows[i], starts[i]);
    List(windows[0])->SetSelected(0, true);
    QVERIFY(CopyEnabled(windows[0]));
    // The other window's list has no selection, so there Copy is off.
    QVERIFY(!CopyEnabled(windows[1]));
    // Copy is disabled in that window, so the clipboard keeps the sentinel.
    QCOMPARE(Copy(windows[1]), kUntouched);
    List(windows[1])->SetSelected(0, true);
    List(windows[1])->SetSelected(1, true);
    QCOMPARE(Copy(windows[0]), QStringLiteral("0\t0.25\r"));
    // Two selected rows in the second window copy rows 0 and 1, and the first window's selection
    // is unaffected.
    QCOMPARE(Copy(windows[1]), QStringLiteral("0\t0.75\r") + Line(List(windows[1]), 1));
  }

  // Emptying the list takes the selection with it, and Copy goes off.
  void copyIsOffWithoutASelectedRow_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("nothing selected") << QStringLiteral("none");
    QTest::newRow("Clear") << QStringLiteral("clear");
    QTest::newRow("Reset") << QStringLiteral("reset");
    QTest::newRow("number of generations") << QStringLiteral("generations");
    QTest::newRow("plotted quantity") << QStringLiteral("plotted");
    QTest::newRow("next run") << QStringLiteral("run");
  }
  void copyIsOffWithoutASelectedRow() {
    QFETCH(QString, action);
    QVERIFY(!CopyEnabled(w));  // a new window's list is empty
    Run(w, QStringLiteral("0.5"));
    // The "none" row selects nothing, so Copy stays off after a plain run.
    if (action != QLatin1String("none")) {
      List(w)->SetSelected(1, true);
      QVERIFY(CopyEnabled(w));
    }
    if (action == QLatin1String("clear")) w->ClearGraph();
    if (action == QLatin1String("reset")) w->Reset();
    if (action == QLatin1String("generations"))
      w->Find<BevelButton>(QStringLiteral("BevelButtonNumGens")).Choose(testing::EntryFor(30));
    if (action == QLatin1String("plotted"))
      w->Find<BevelButton>(QStringLiteral("BevelButtonPlotWhat"))
          .Choose(testing::PlottedEntryFor("Frequency of genotype A1A1"));
    if (action == QLatin1String("run")) {
      w->TheSimulation();
      testing::Settle();
    }
    // Every action leaves the list with no selection, which ListIndex reports as -1.
    QCOMPARE(List(w)->ListIndex(), -1);
    QVERIFY(!CopyEnabled(w));
    QCOMPARE(Copy(w), kUntouched);
  }
};

QTEST_MAIN(TestCopy)
#include "test_copy.moc"
