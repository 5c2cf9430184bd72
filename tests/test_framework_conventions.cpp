// How the platform layer keeps Qt's conventions: the list's model tells its
// views of every change itself, dialogs belong to their window, and
// shut-down leaves no window behind.
#include <QPrintDialog>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "graph/copy_box.h"
#include "support/app_fixture.h"

// Each test starts its own program in init and stops it in cleanup, so windows and list data from
// one test do not carry into the next.
class TestFrameworkConventions : public QObject {
  Q_OBJECT

 private slots:
  void init() { testing::StartProgram(); }
  void cleanup() {
    // shutdownReleasesEveryWindow stops the program itself, so the check on TheApp keeps cleanup
    // from stopping it a second time.
    if (TheApp() != nullptr) testing::StopProgram();
  }

  void listModelTellsItsViewOfEveryChange() {
    auto* list = &testing::DefaultWindow()->Find<CopyBox>(QStringLiteral("ListBoxData"));
    auto* view = qobject_cast<QTableView*>(list->Widget());
    QVERIFY(view != nullptr);
    QAbstractItemModel* model = view->model();
    // The spies are connected before any change, so each count below covers only the calls made
    // after this point.
    QSignalSpy headings(model, &QAbstractItemModel::headerDataChanged);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    list->SetHeading(1, QStringLiteral("p"));
    QCOMPARE(headings.count(), 1);
    QCOMPARE(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("p"));

    for (int i = 0; i < 3; ++i) list->AddRow(QString::number(i));
    QCOMPARE(inserted.count(), 0);  // appends reach the view in one batch
    // Settle lets the queued events run; only then do the three appends reach the view, counted as
    // a single rowsInserted.
    testing::Settle();
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(model->rowCount(), 3);

    list->SetCell(1, 1, QStringLiteral("0.5"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model->data(model->index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("0.5"));

    list->DeleteAllRows();
    // Removing every row reaches the view as one model reset rather than as row removals.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model->rowCount(), 0);
  }

  void printDialogIsAChildOfItsWindow() {
    WindowFrA1vsG* window = testing::DefaultWindow();
    QWidget* dialogParent = nullptr;
    bool seen = false;
    // The print dialog runs modally inside Print, so this check is queued as a zero-delay timer
    // that fires from the dialog's own event loop; it records the dialog's parent and rejects the
    // dialog so that Print returns.
    QTimer::singleShot(0, this, [&] {
      if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
        seen = true;
        dialogParent = dialog->parentWidget();
        dialog->reject();
      }
    });
    window->Print();
    QVERIFY(seen);
    QCOMPARE(dialogParent, static_cast<QWidget*>(window));
  }

  void shutdownReleasesEveryWindow() {
    App* app = TheApp();
    WindowFrA1vsG* first = testing::DefaultWindow();
    // File > New and the About command add a second main window and the About window, so with the
    // first at least three Window top-levels exist before shut-down.
    app->DispatchMenu(first, QStringLiteral("FileNew"));
    app->DispatchMenu(first, QStringLiteral("AppleAboutQuintaro"));
    auto windows = [] {
      int count = 0;
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<Window*>(widget) != nullptr) ++count;
      return count;
    };
    QVERIFY(windows() >= 3);
    testing::StopProgram();
    QCOMPARE(windows(), 0);
    QVERIFY(TheApp() == nullptr);
  }
};

QTEST_MAIN(TestFrameworkConventions)
#include "test_framework_conventions.moc"
