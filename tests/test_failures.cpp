// An exception that escapes: the program reports it, skips what is left, shuts
// down, and exits with a failure status. The tests run under the program's own
// runtime, so its notify() is the one that delivers their events.
#include <QTest>
#include <QTimer>
#include <new>
#include <stdexcept>

#include "graph/copy_box.h"
#include "platform/bevel_button.h"
#include "platform/edit_field.h"
#include "platform/runtime.h"
#include "support/app_fixture.h"
#include "support/loop_guard.h"

namespace {

// The program as main runs it, its application object on the stack.
int RunProgram() {
  App app;
  return QuintaroMain(app);
}

bool NoWindowsLeft() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<Window*>(widget) != nullptr) return false;
  return true;
}
}  // namespace

class TestFailures : public QObject {
  Q_OBJECT

 private slots:
  // Work a test left for a loop that has ended (a deferred quit) goes now,
  // while no program is there to take it.
  void cleanup() { testing::Settle(); }

  // A menu handler that throws, reached by its shortcut once the program runs.
  void aHandlerThrows() {
    QTimer::singleShot(10, [] {
      TheApp()->AddMenuHandler(QStringLiteral("FileNew"), []() -> bool { throw std::bad_alloc(); });
      QTest::keyClick(testing::DefaultWindow(), Qt::Key_N, Qt::ControlModifier);
    });
    testing::LoopGuard guard;
    QTest::ignoreMessage(QtCriticalMsg, "Unhandled exception: std::bad_alloc");
    const int status = RunProgram();
    QVERIFY(!guard.Fired());
    QVERIFY(status != 0);
    QVERIFY(TheApp() == nullptr);  // shut-down ran
    QVERIFY(NoWindowsLeft());
  }

  // An exception in an event that arrives during a run stops the run, and the
  // status stays a failure when the loop ends.
  void anEventDuringARunThrows() {
    int rows = 0;
    QTimer::singleShot(10, [&rows] {
      WindowFrA1vsG* w = testing::DefaultWindow();
      w->Find<EditField>("PPopSize").SetText(QStringLiteral("1000000"));
      w->Find<BevelButton>("BevelButtonNumGens").Choose(testing::EntryFor(100000));
      QTimer::singleShot(0, [] { throw std::runtime_error("out of room"); });
      w->TheSimulation();
      rows = w->Find<CopyBox>("ListBoxData").ListCount();
    });
    testing::LoopGuard guard;
    QTest::ignoreMessage(QtCriticalMsg, "Unhandled exception: out of room");
    QVERIFY(RunProgram() != 0);
    QVERIFY(!guard.Fired());
    QVERIFY(rows > 1 && rows < 100001);
    QVERIFY(TheApp() == nullptr);
  }

  // A close handler that throws while File > Quit closes the windows: the
  // quit still ends the loop, and the status still reports the failure.
  void aFailureWhileQuitting() {
    struct CloseThrows : QObject {
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) throw std::runtime_error("cannot close");
        return false;
      }
    } closeThrows;
    QTimer::singleShot(10, [&closeThrows] {
      WindowFrA1vsG* w = testing::DefaultWindow();
      w->installEventFilter(&closeThrows);
      QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    });
    testing::LoopGuard guard;
    QTest::ignoreMessage(QtCriticalMsg, "Unhandled exception: cannot close");
    QVERIFY(RunProgram() != 0);
    QVERIFY(!guard.Fired());
    QVERIFY(NoWindowsLeft());
  }

  // An exception from a start-up step skips the steps after it.
  void aStartUpStepThrows() {
    QTest::ignoreMessage(QtCriticalMsg, "Unhandled exception: no file types");
    const int status = RunGuarded([]() -> int { throw std::runtime_error("no file types"); });
    QVERIFY(status != 0);
    QCOMPARE(RunGuarded([] { return 0; }), 0);  // the next run starts clean
  }
};

int main(int argc, char** argv) {
  Runtime runtime(argc, argv);
  TestFailures test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_failures.moc"
