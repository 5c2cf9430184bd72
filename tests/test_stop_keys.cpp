// Keys pressed during a run: the stop chord and the quit shortcut, sent as real
// key events to the window while the run is in progress.
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "graph/copy_box.h"
#include "platform/bevel_button.h"
#include "platform/edit_field.h"
#include "platform/keyboard.h"
#include "simulation/parameter_fields.h"
#include "support/app_fixture.h"
#include "support/loop_guard.h"

namespace {

struct KeyStep {
  enum Kind { Click, Press, Release } kind;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using KeySteps = QList<KeyStep>;

void Send(QWidget* to, const KeyStep& step) {
  switch (step.kind) {
    case KeyStep::Click: QTest::keyClick(to, step.key, step.modifiers); break;
    case KeyStep::Press: QTest::keyPress(to, step.key, step.modifiers); break;
    case KeyStep::Release: QTest::keyRelease(to, step.key, step.modifiers); break;
  }
}

// Counts the presses and releases of one key that reach one widget.
class KeysReaching : public QObject {
 public:
  KeysReaching(QWidget* widget, Qt::Key key) : key_(key) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(event)->key() == key_)
      ++count;
    return false;
  }

 private:
  Qt::Key key_;
};

// The period key with its text, at a time in milliseconds. A repeat of a
// held key comes as a release and a press, both marked as repeats, or on X11,
// where Qt cannot always tell, unmarked but at one time.
void Period(QWidget* to, QEvent::Type type, Qt::KeyboardModifiers modifiers, quint64 time, bool repeat = false) {
  QKeyEvent event(type, Qt::Key_Period, modifiers, QStringLiteral("."), repeat);
  event.setTimestamp(time);
  QApplication::sendEvent(to, &event);
}

}  // namespace

Q_DECLARE_METATYPE(KeySteps)

class TestStopKeys : public testing::ProgramTest {
  Q_OBJECT

 private:
  CopyBox* List() { return &w->Find<CopyBox>("ListBoxData"); }
  // A long run that only a stop or a quit ends early: 100,000 generations of a
  // population of a million, which let the event loop in at the yield points.
  void PrepareLongRun() {
    w->Find<EditField>("PPopSize").SetText(QStringLiteral("1000000"));
    w->Find<BevelButton>("BevelButtonNumGens").Choose(testing::EntryFor(100000));
  }

 private slots:
  // The keys, sent after generation 7 of a run of the default length: only
  // Command and period together stop it, after that generation.
  void stopKeys_data() {
    QTest::addColumn<KeySteps>("keys");
    QTest::addColumn<int>("rows");
    using K = KeyStep;
    const int all = testing::DefaultGenerations() + 1;
    QTest::newRow("Ctrl+period") << KeySteps{{K::Click, Qt::Key_Period, Qt::ControlModifier}} << 8;
    QTest::newRow("Meta+period") << KeySteps{{K::Click, Qt::Key_Period, Qt::MetaModifier}} << 8;
    QTest::newRow("period held, then Ctrl")
        << KeySteps{{K::Press, Qt::Key_Period}, {K::Press, Qt::Key_Control, Qt::ControlModifier}} << 8;
    QTest::newRow("period alone") << KeySteps{{K::Click, Qt::Key_Period}} << all;
    QTest::newRow("period held alone") << KeySteps{{K::Press, Qt::Key_Period}} << all;
    QTest::newRow("Ctrl alone") << KeySteps{{K::Press, Qt::Key_Control, Qt::ControlModifier}} << all;
    QTest::newRow("Ctrl+A, then period held")
        << KeySteps{{K::Click, Qt::Key_A, Qt::ControlModifier}, {K::Press, Qt::Key_Period}} << all;
    QTest::newRow("Ctrl+K, then period held")
        << KeySteps{{K::Click, Qt::Key_K, Qt::ControlModifier}, {K::Press, Qt::Key_Period}} << all;
  }
  void stopKeys() {
    QFETCH(KeySteps, keys);
    QFETCH(int, rows);
    const auto hook = testing::AtGeneration(7, [this, keys] {
      for (const KeyStep& step : keys) Send(w, step);
    });
    w->TheSimulation();
    // Keys still down go up.
    QTest::keyRelease(w, Qt::Key_Period);
    QTest::keyRelease(w, Qt::Key_Control);
    QCOMPARE(List()->ListCount(), rows);
  }

  // Keys as the system delivers them, to the native window first.
  void keysFromTheSystem() {
    {
      const auto hook = testing::AtGeneration(
          4, [this] { QTest::keyClick(w->windowHandle(), Qt::Key_Period, Qt::ControlModifier); });
      w->TheSimulation();
      QCOMPARE(List()->ListCount(), 5);
    }
    const auto hook =
        testing::AtGeneration(6, [this] { QTest::keyClick(w->windowHandle(), Qt::Key_Q, Qt::ControlModifier); });
    w->TheSimulation();
    QCOMPARE(List()->ListCount(), 7);
    testing::Settle();
    QVERIFY(testing::MainWindows().empty());
  }

  // The chord pressed while the event loop runs at a yield point of a long run.
  void commandPeriodFromTheEventLoop() {
    PrepareLongRun();
    testing::LoopGuard guard;
    QTimer::singleShot(0, w, [this] { QTest::keyClick(w, Qt::Key_Period, Qt::ControlModifier); });
    w->TheSimulation();
    QVERIFY(!guard.Fired());
    QVERIFY(List()->ListCount() < 100001);
  }

  // A chord left over from one run does not stop the next.
  void aRunForgetsTheKeysOfTheLastOne() {
    {
      const auto hook =
          testing::AtGeneration(3, [this] { QTest::keyClick(w, Qt::Key_Period, Qt::ControlModifier); });
      w->TheSimulation();
      QCOMPARE(List()->ListCount(), 4);
    }
    w->TheSimulation();
    QCOMPARE(List()->ListCount(), testing::DefaultGenerations() + 1);
  }

  // A period still down when one run ends goes up unseen; the next run does
  // not take it for held when Command goes down.
  void aRunForgetsAKeyHeldInTheLastOne() {
    {
      const auto hook = testing::AtGeneration(3, [this] { QTest::keyPress(w, Qt::Key_Period); });
      w->TheSimulation();
      QCOMPARE(List()->ListCount(), testing::DefaultGenerations() + 1);
    }
    QTest::keyRelease(w, Qt::Key_Period);
    const auto hook =
        testing::AtGeneration(3, [this] { QTest::keyPress(w, Qt::Key_Control, Qt::ControlModifier); });
    w->TheSimulation();
    QTest::keyRelease(w, Qt::Key_Control);
    QCOMPARE(List()->ListCount(), testing::DefaultGenerations() + 1);
  }

  // A key held on in a field as a run ends, the stop chord above all: its
  // repeats after the run, however they come, reach no control until the key
  // is up, and every field reads as before. A fresh press is the field's
  // again, also when the release went to another program.
  void keyHeldPastARunTypesNothing_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("releaseSeen");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("timed");  // events without a time come from no system
    QTest::newRow("Ctrl+period") << int(Qt::ControlModifier) << true << 8 << true;
    QTest::newRow("Meta+period") << int(Qt::MetaModifier) << true << 8 << true;
    QTest::newRow("Meta+period, released unseen") << int(Qt::MetaModifier) << false << 8 << true;
    QTest::newRow("Meta+period, events without a time") << int(Qt::MetaModifier) << true << 8 << false;
    QTest::newRow("period alone, the run ends") << int(Qt::NoModifier) << true << 16 << true;
  }
  void keyHeldPastARunTypesNothing() {
    QFETCH(int, modifiers);
    QFETCH(bool, releaseSeen);
    QFETCH(int, rows);
    QFETCH(bool, timed);
    const auto at = [timed](quint64 time) { return timed ? time : 0; };
    const auto keys = Qt::KeyboardModifiers(modifiers);
    // A run that only the chord ends early, or a short one.
    if (keys == Qt::NoModifier) w->Find<BevelButton>("BevelButtonNumGens").Choose(testing::EntryFor(15));
    else PrepareLongRun();
    QStringList before;
    for (const ParameterField& field : kParameterFields) before << w->Find<EditField>(field.name).Text();
    const QString popSizeBefore = w->Find<EditField>("PPopSize").Text();
    // The text box that takes the field's keys.
    QWidget* popSize = w->Find<EditField>("PPopSize").Widget()->focusProxy();
    QVERIFY(popSize);
    KeysReaching reached(popSize, Qt::Key_Period);
    {
      const auto hook =
          testing::AtGeneration(7, [popSize, keys, at] { Period(popSize, QEvent::KeyPress, keys, at(900)); });
      w->TheSimulation();
    }
    QCOMPARE(List()->ListCount(), rows);
    // Repeats marked so: presses alone, or releases and presses.
    for (quint64 time = 1000; time < 1200; time += 40) Period(popSize, QEvent::KeyPress, keys, at(time), true);
    for (quint64 time = 1200; time < 1400; time += 40) {
      Period(popSize, QEvent::KeyRelease, keys, at(time), true);
      Period(popSize, QEvent::KeyPress, keys, at(time), true);
    }
    // A repeat that Qt on X11 could not tell from a release and a press.
    if (timed) {
      Period(popSize, QEvent::KeyRelease, keys, 1400);
      Period(popSize, QEvent::KeyPress, keys, 1400);
    }
    if (releaseSeen) Period(popSize, QEvent::KeyRelease, keys, at(1430));
    QStringList after;
    for (const ParameterField& field : kParameterFields) after << w->Find<EditField>(field.name).Text();
    QCOMPARE(after, before);
    QCOMPARE(reached.count, 0);

    Period(popSize, QEvent::KeyPress, keys, at(2000));
    Period(popSize, QEvent::KeyRelease, keys, at(2100));
    QCOMPARE(reached.count, 2);
    // A period typed alone or with Meta goes into the field (with Ctrl it does not).
    if (keys != Qt::ControlModifier) QCOMPARE(w->Find<EditField>("PPopSize").Text(), popSizeBefore + QLatin1Char('.'));
  }

  // File > Quit's shortcut during a run: the run stops after its generation,
  // then the program quits and its event loop ends.
  void quitShortcutDuringARun() {
    PrepareLongRun();
    QPointer<WindowFrA1vsG> window = w;
    int rows = 0;
    QTimer::singleShot(0, w, [window, &rows] {
      QTimer::singleShot(0, window, [window] { QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier); });
      window->TheSimulation();
      rows = window->Find<CopyBox>("ListBoxData").ListCount();
      QVERIFY(window->isVisible());  // nothing closes under the run
    });
    testing::LoopGuard guard;
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!guard.Fired());
    QVERIFY(rows > 1 && rows < 100001);
    QVERIFY(testing::MainWindows().empty());
  }

  // File > Quit chosen during a run, and any other command refused meanwhile.
  void quitItemDuringARun() {
    const auto hook = testing::AtGeneration(5, [this] {
      QVERIFY(!TheApp()->DispatchMenu(w, "FileNew"));
      QVERIFY(TheApp()->DispatchMenu(w, "FileQuit"));
    });
    w->TheSimulation();
    QCOMPARE(List()->ListCount(), 6);
    QCOMPARE(testing::MainWindows().size(), size_t(1));
    testing::Settle();
    QVERIFY(testing::MainWindows().empty());
  }

  // The same for a quit that the system asks for.
  void systemQuitDuringARun() {
    PrepareLongRun();
    TheApp()->DispatchMenu(w, "FileNew");
    QPointer<WindowFrA1vsG> window = w;
    int rows = 0;
    size_t openDuringRun = 0;
    QTimer::singleShot(0, w, [window, &rows, &openDuringRun] {
      QTimer::singleShot(0, [] { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); });
      window->TheSimulation();
      openDuringRun = testing::MainWindows().size();
      rows = window->Find<CopyBox>("ListBoxData").ListCount();
    });
    testing::LoopGuard guard;
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!guard.Fired());
    QCOMPARE(openDuringRun, size_t(2));
    QVERIFY(rows > 1 && rows < 100001);
    QVERIFY(testing::MainWindows().empty());
  }
};

QTEST_MAIN(TestStopKeys)
#include "test_stop_keys.moc"
