// The splash, About and manual windows as the program shows them.
#include <QClipboard>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPointer>
#include <QWindow>
#include <QtTest>

#include "app/pictures.h"
#include "graph/copy_box.h"
#include "infowindows/about_text.h"
#include "infowindows/manual_texts.h"
#include "infowindows/window_about.h"
#include "infowindows/window_manual.h"
#include "infowindows/window_splash.h"
#include "platform/buttons.h"
#include "platform/canvas.h"
#include "platform/edit_field.h"
#include "platform/menu.h"
#include "platform/popup_menu.h"
#include "platform/services.h"
#include "platform/static_text.h"
#include "platform/timer.h"
#include "support/app_fixture.h"
#include "support/loop_guard.h"

namespace {
// The line break the manual texts and captions use; where a widget shows or measures the text, it
// is turned into QChar(10).
const QChar kCr(13);

using testing::OpenWindows;
using testing::TheOpenWindow;

void ClickBackground(Window* window) {
  // Press and release at (5, 5) of the content area, the spot these tests use as background; the
  // splash and About tests expect either window to close on it.
  QTest::mousePress(window->ContentArea(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(window->ContentArea(), Qt::LeftButton, {}, QPoint(5, 5));
}

WindowManual* OpenManual() {
  // The command is dispatched through the application as if chosen from the default window's menu
  // bar; TheOpenWindow then looks up the manual window the command opened.
  TheApp()->DispatchMenu(testing::DefaultWindow(), QStringLiteral("HelpShowonlinemanual"));
  return TheOpenWindow<WindowManual>();
}

WindowAbout* OpenAbout() {
  TheApp()->DispatchMenu(testing::DefaultWindow(), QStringLiteral("AppleAboutQuintaro"));
  return TheOpenWindow<WindowAbout>();
}

bool ManualCommandEnabled() {
  // Enabled is read only after UpdateMenus has recomputed the enabling for the default window.
  TheApp()->UpdateMenus(testing::DefaultWindow());
  return HelpShowonlinemanual()->Enabled;
}

// The splash, About or manual window, open and active.
Window* ActiveInfoWindow(const QString& which) {
  Window* window = nullptr;
  // Any name other than "splash" or "About" opens the manual, so data rows must spell these two
  // exactly.
  if (which == QLatin1String("splash")) window = TheOpenWindow<WindowSplash>();
  else if (which == QLatin1String("About")) window = OpenAbout();
  else window = OpenManual();
  // Show brings the window forward so it can become the active window that TypeShortcut waits for.
  if (window != nullptr) window->Show();
  return window;
}

// Cmd and a key typed while the window is active: the key goes where the
// system sends it, to the window's focus or else to the window.
void TypeShortcut(Window* active, Qt::Key key) {
  // QTRY_COMPARE retries until the window has become active, because activation can arrive after
  // Show returns; the key is sent only after that.
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(active));
  QWidget* focus = QApplication::focusWidget();
  // If the focus widget lies in another window, the key goes to the active window itself, so the
  // shortcut is always typed into the window under test.
  QTest::keyClick(focus != nullptr && focus->window() == active ? focus : active, key, Qt::ControlModifier);
}

// What the main window's own commands would change in a window.
struct MainWindowState {
  // Each field is what one of the five shortcuts would change: keyboard polls counted while Run
  // works, rows removed by Clear, the start frequency set back by Reset, pages asked for by Print
  // and the text Copy writes.
  int runGenerations = 0;
  int rows = 0;
  QString startFrequency;
  int printed = 0;
  QString clipboard;
  // The defaulted == compares all five fields, so a single changed field makes the states differ.
  bool operator==(const MainWindowState&) const = default;
};

// The (shortened) time the splash waits before closing itself.
constexpr int kShortPeriod = 50;
}  // namespace

class TestInfoWindows : public testing::ProgramTest {
  Q_OBJECT

 private slots:

  void startUpShowsSplash() {
    App* app = TheApp();
    QCOMPARE(app->NumQuintaroWindows, 1);
    QCOMPARE(app->NumQuintaroWindowsOpened, 0);
    QCOMPARE(app->ManualWindowOpen, false);
    QCOMPARE(testing::MainWindows().size(), size_t(1));
    WindowSplash* splash = TheOpenWindow<WindowSplash>();
    QVERIFY(splash);
    QVERIFY(splash->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(splash));
    QCOMPARE(splash->Find<StaticText>(QStringLiteral("StaticText1")).Text(), AboutFirstLine());
    QCOMPARE(splash->Find<StaticText>(QStringLiteral("StaticText2")).Text(), PublisherPageAddress());
    QVERIFY(splash->Find<Canvas>(QStringLiteral("CanvasVHCover")).Backdrop());
    // The splash closes itself through a one-shot timer with a period of 7000, already running
    // when the splash is shown.
    auto* timer = &splash->Find<Timer>(QStringLiteral("TimerClose"));
    QCOMPARE(timer->Mode(), TimerMode::Once);
    QCOMPARE(timer->Period(), 7000);
    QVERIFY(timer->Active());
  }

  // The splash has the title bar of its design, with the close box and the
  // buttons of a resizeable window, and no title in it; titled windows keep
  // theirs. Under X11 the window's name stays empty too (test_splash_x11).
  void splashShowsNoTitle() {
    WindowSplash* splash = TheOpenWindow<WindowSplash>();
    QVERIFY(splash && splash->windowHandle());
    QCOMPARE(splash->windowTitle(), QString());
    const Qt::WindowFlags bar = Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
    // Masking with the three hints checks only that all of them are set, leaving the other flags
    // free.
    QCOMPARE(splash->windowHandle()->flags() & bar, bar);
    // The main window and About stand for the titled windows; each must keep the title hint and a
    // non-empty title.
    for (Window* titled : {static_cast<Window*>(testing::DefaultWindow()), static_cast<Window*>(OpenAbout())}) {
      QVERIFY(titled->windowHandle());
      QVERIFY(titled->windowHandle()->flags() & Qt::WindowTitleHint);
      QVERIFY(!titled->windowTitle().isEmpty());
    }
  }

  void splashClosesByItsTimer() {
    WindowSplash* splash = TheOpenWindow<WindowSplash>();
    QVERIFY(splash);
    // Shortening the period keeps the wait short; QTRY_VERIFY polls until the splash has closed
    // itself, and only the main window remains.
    splash->Find<Timer>(QStringLiteral("TimerClose")).SetPeriod(kShortPeriod);
    QTRY_VERIFY(TheOpenWindow<WindowSplash>() == nullptr);
    QCOMPARE(testing::MainWindows().size(), size_t(1));
  }

  // However the splash goes, its timer goes with it and never acts later.
  void splashClosedEarlyStopsTimer_data() {
    QTest::addColumn<bool>("byClick");
    QTest::newRow("click on background") << true;
    QTest::newRow("close box") << false;
  }
  void splashClosedEarlyStopsTimer() {
    QFETCH(bool, byClick);
    WindowSplash* splash = TheOpenWindow<WindowSplash>();
    QVERIFY(splash);
    // QPointer tracks the timer, which is found through the splash that is about to close.
    QPointer<Timer> timer = &splash->Find<Timer>(QStringLiteral("TimerClose"));
    timer->SetPeriod(kShortPeriod);
    if (byClick) ClickBackground(splash);
    else splash->Close();
    QVERIFY(!splash->IsOpen());
    QVERIFY(!timer->Active());
    // Waiting four shortened periods gives a still-running timer ample time to fire; the checks
    // after it show no splash and still one main window.
    QTest::qWait(kShortPeriod * 4);
    testing::Settle();
    QVERIFY(OpenWindows<WindowSplash>().empty());
    QCOMPARE(testing::MainWindows().size(), size_t(1));
    QCOMPARE(TheApp()->NumQuintaroWindows, 1);
  }

  void manualOpensAtIntroductionAndDisablesCommand() {
    // The manual command is enabled before the manual opens and disabled while it is open, in step
    // with ManualWindowOpen.
    QVERIFY(ManualCommandEnabled());
    WindowManual* manual = OpenManual();
    QVERIFY(manual);
    QVERIFY(TheApp()->ManualWindowOpen);
    QVERIFY(!ManualCommandEnabled());
    auto* popup = &manual->Find<PopupMenu>(QStringLiteral("PopupMenuTopics"));
    QCOMPARE(popup->ListIndex(), 0);
    QCOMPARE(popup->ListCount(), kManualTopicCount);
    for (int i = 0; i < kManualTopicCount; ++i) QCOMPARE(popup->List(i), ManualTopicName(i));
    QString shown = manual->Find<EditField>(QStringLiteral("HelpText")).Text();
    // The help field shows a line break ahead of the topic text (manualShowsChosenTopic checks
    // it); it is dropped before the comparison.
    if (shown.startsWith(kCr)) shown.remove(0, 1);
    QCOMPARE(shown, ManualTopicText(0));
    // The holders lie below the window's visible area.
    for (Control* control : manual->Controls())
      if (control->Name().startsWith(QLatin1Char('z'))) QVERIFY(control->Top() >= manual->Height());
  }

  void manualShowsChosenTopic_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<bool>("scrolls");  // longer than the text area
    // holders[i] is the hidden caption holding topic i's text, in popup order, so the array needs
    // at least kManualTopicCount entries; topic 8 is the only one marked as long enough to scroll.
    const char* holders[] = {"zIntro",       "zSetParms", "zRun",   "zSetGens", "zSetLineMode",
                             "zSetColor",    "zClear",    "zRestore", "zParms"};
    for (int i = 0; i < kManualTopicCount; ++i)
      QTest::newRow(qPrintable(ManualTopicName(i))) << i << QString::fromLatin1(holders[i]) << (i == 8);
    // Indexes of -1 and 12 lie outside the list and show the introduction from zIntro, so
    // ManualTopicText must give the introduction for them too.
    QTest::newRow("no selection") << -1 << "zIntro" << false;
    QTest::newRow("beyond the list") << 12 << "zIntro" << false;
  }
  void manualShowsChosenTopic() {
    QFETCH(int, index);
    QFETCH(QString, holder);
    QFETCH(bool, scrolls);
    WindowManual* manual = OpenManual();
    QVERIFY(manual);
    auto* popup = &manual->Find<PopupMenu>(QStringLiteral("PopupMenuTopics"));
    auto* help = &manual->Find<EditField>(QStringLiteral("HelpText"));
    // Move away first, so choosing the row always changes the choice.
    popup->SetListIndex(index == 1 ? 2 : 1);
    popup->SetListIndex(index);
    const QString text = manual->Find<StaticText>(holder).Text();
    QCOMPARE(text, ManualTopicText(index));
    // The help field holds a leading line break and then the topic; the plain-text area shows the
    // same text with every kCr turned into QChar(10).
    QCOMPARE(help->Text(), kCr + text);
    auto* area = help->Widget()->findChild<QPlainTextEdit*>();
    QVERIFY(area);
    QCOMPARE(area->toPlainText(), QString(QChar(10) + text).replace(kCr, QChar(10)));
    // QTRY_COMPARE waits for the text to be laid out before the scroll bar range is read; a
    // maximum above 0 means the text is taller than the area.
    QTRY_COMPARE(area->verticalScrollBar()->maximum() > 0, scrolls);
  }

  void manualOkClosesAndNextStartsAfresh() {
    WindowManual* manual = OpenManual();
    QVERIFY(manual);
    // Topic 8 is chosen before OK, so the second window can show that it starts at the
    // introduction and not at the last topic.
    manual->Find<PopupMenu>(QStringLiteral("PopupMenuTopics")).SetListIndex(8);
    manual->Find<PushButton>(QStringLiteral("ButtonOK")).Push();
    QVERIFY(!manual->IsOpen());
    QVERIFY(!TheApp()->ManualWindowOpen);
    QVERIFY(ManualCommandEnabled());
    // Settle lets the events of the close run before the manual is opened again.
    testing::Settle();

    WindowManual* again = OpenManual();
    QVERIFY(again);
    QCOMPARE(again->Find<PopupMenu>(QStringLiteral("PopupMenuTopics")).ListIndex(), 0);
    QVERIFY(!again->Find<EditField>(QStringLiteral("HelpText")).Text().contains(ManualTopicText(8)));
    QVERIFY(!ManualCommandEnabled());
  }

  void manualTextCannotBeEdited() {
    WindowManual* manual = OpenManual();
    QVERIFY(manual);
    auto* help = &manual->Find<EditField>(QStringLiteral("HelpText"));
    auto* area = help->Widget()->findChild<QPlainTextEdit*>();
    QVERIFY(area);
    const QString before = help->Text();
    const QString shownBefore = area->toPlainText();
    // Typing, Backspace and Return go straight to the inner text area; both the field's Text and
    // what the area shows must stay as they were.
    area->setFocus();
    QTest::keyClicks(area, QStringLiteral("typed"));
    QTest::keyClick(area, Qt::Key_Backspace);
    QTest::keyClick(area, Qt::Key_Return);
    QCOMPARE(help->Text(), before);
    QCOMPARE(area->toPlainText(), shownBefore);
  }

  // Every caption of the splash and About windows is shown whole inside its rectangle.
  void captionsFitTheirRectangles_data() {
    QTest::addColumn<bool>("about");
    QTest::addColumn<QString>("label");
    // Each row pairs a window with a caption name; "LabelTitle" is in both windows, so About rows
    // get an "About " prefix to keep the data tags unique.
    for (const char* name : {"LabelTitle", "StaticText2", "StaticText1"}) QTest::newRow(name) << false << name;
    for (const char* name : {"StaticTextAboutBlurb", "LabelTitle", "LabelWebAddress"})
      QTest::newRow(qPrintable(QStringLiteral("About ") + name)) << true << name;
  }
  void captionsFitTheirRectangles() {
    QFETCH(bool, about);
    QFETCH(QString, label);
    Window* window = about ? static_cast<Window*>(OpenAbout()) : TheOpenWindow<WindowSplash>();
    QVERIFY(window);
    auto* text = &window->Find<StaticText>(label);
    const QWidget* widget = text->Widget();
    QString shown = text->Text();
    shown.replace(kCr, QChar(10));
    // The measuring rectangle has the label's width and a height of 100000, so word wrap alone
    // decides the needed height, which must then fit the label's real height.
    const QRect room(0, 0, widget->width(), 100000);
    const QRect needed = QFontMetrics(widget->font()).boundingRect(room, Qt::TextWordWrap, shown);
    // On failure the message gives the needed width x height.
    QVERIFY2(needed.width() <= widget->width() && needed.height() <= widget->height(),
             qPrintable(QStringLiteral("%1 x %2").arg(needed.width()).arg(needed.height())));
  }

  void aboutAskedTwiceIsOneWindow() {
    WindowAbout* first = OpenAbout();
    QVERIFY(first);
    WindowAbout* second = OpenAbout();
    // Asking a second time brings back the same window object instead of opening another.
    QCOMPARE(second, first);
    QCOMPARE(OpenWindows<WindowAbout>().size(), size_t(1));
    QCOMPARE(first->Title(), QStringLiteral("About MyApplication"));
    QCOMPARE(first->Find<Canvas>(QStringLiteral("CanvasVHCover")).Backdrop(), VHCover());
  }

  void aboutGoThereClosesFirstThenOpensAddress() {
    QPointer<WindowAbout> about = OpenAbout();
    QVERIFY(about);
    const QString shown = about->Find<StaticText>(QStringLiteral("LabelWebAddress")).Text();
    QStringList opened;
    bool closedBeforeOpening = false;
    // While the recorder scope lives, each address the program asks to show is passed to this
    // lambda, which records it and notes whether About was already closed or destroyed at that
    // moment.
    const ShowURLRecorderScope recorder([&](const QString& address) {
      opened << address;
      // The QPointer is null once the window has been deleted, so both a destroyed and a merely
      // closed window count as closed.
      closedBeforeOpening = about.isNull() || !about->IsOpen();
    });
    about->Find<PushButton>(QStringLiteral("PushButtonGoThere")).Push();
    QCOMPARE(opened, QStringList{shown});
    QCOMPARE(shown, PublisherPageAddress());
    QVERIFY(closedBeforeOpening);
  }

  // OK and a click on the background close the window and open nothing;
  // the next About is a new window with its cover.
  void aboutClosesWithoutOpening_data() {
    QTest::addColumn<bool>("byClick");
    QTest::newRow("OK") << false;
    QTest::newRow("click on background") << true;
  }
  void aboutClosesWithoutOpening() {
    QFETCH(bool, byClick);
    QStringList opened;
    // The recorder catches any address shown, so closing can be proved to open nothing.
    const ShowURLRecorderScope recorder([&](const QString& address) { opened << address; });
    WindowAbout* about = OpenAbout();
    QVERIFY(about);
    if (byClick) ClickBackground(about);
    else about->Find<PushButton>(QStringLiteral("PushButtonClose")).Push();
    QVERIFY(!about->IsOpen());
    QVERIFY(opened.isEmpty());
    // Settle lets the events of the close run before About is opened again.
    testing::Settle();

    WindowAbout* next = OpenAbout();
    QVERIFY(next);
    QVERIFY(next->IsOpen());
    QVERIFY(next->Find<Canvas>(QStringLiteral("CanvasVHCover")).Backdrop());
  }
  // The application's own commands work from the windows that show no menu
  // bar: Cmd+N opens main windows up to the limit of five.
  void applicationShortcutsFromInfoWindows_data() {
    QTest::addColumn<QString>("which");
    QTest::newRow("splash") << "splash";
    QTest::newRow("About") << "About";
    QTest::newRow("manual") << "manual";
  }
  void applicationShortcutsFromInfoWindows() {
    QFETCH(QString, which);
    Window* info = ActiveInfoWindow(which);
    QVERIFY(info);
    // Example: open runs from 2 to 6 as the count expected after each Cmd+N, and min caps it at 5,
    // so the fifth press (open == 6) must leave five main windows.
    for (size_t open = 2; open <= 6; ++open) {
      TypeShortcut(info, Qt::Key_N);
      QCOMPARE(testing::MainWindows().size(), std::min<size_t>(open, 5));
      // Show brings the info window forward again, since TypeShortcut waits until it is the active
      // window before the next press.
      info->Show();
    }
    QVERIFY(info->IsOpen());
  }

  // Cmd+Q from one of them ends the program.
  void quitShortcutFromInfoWindows_data() { applicationShortcutsFromInfoWindows_data(); }
  void quitShortcutFromInfoWindows() {
    QFETCH(QString, which);
    Window* info = ActiveInfoWindow(which);
    QVERIFY(info);
    // A second main window is opened first, so quitting must close more than one main window as
    // well as the info window.
    TheApp()->DispatchMenu(info, QStringLiteral("FileNew"));
    info->Show();
    // The shortcut is queued with a zero timer so it is typed inside exec(); Cmd+Q must end that
    // loop with exit code 0, without the guard having fired and with no Window left open.
    QTimer::singleShot(0, info, [info] { TypeShortcut(info, Qt::Key_Q); });
    testing::LoopGuard guard;
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!guard.Fired());
    QVERIFY(testing::MainWindows().empty());
    QVERIFY(OpenWindows<Window>().empty());
  }

  // The main window's own shortcuts reach no main window from these windows;
  // typed in the main window they act (rows tagged "main").
  void mainWindowShortcutsStayInMainWindows_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("key");
    // Run, Clear, Reset, Print and Copy with their keys; TypeShortcut adds Qt::ControlModifier to
    // each.
    const std::pair<const char*, Qt::Key> keys[] = {
        {"Run", Qt::Key_R}, {"Clear", Qt::Key_K}, {"Reset", Qt::Key_D}, {"Print", Qt::Key_P}, {"Copy", Qt::Key_C}};
    for (const char* which : {"splash", "About", "manual", "main"})
      for (const auto& [command, key] : keys)
        QTest::addRow("%s, %s", which, command) << QString::fromLatin1(which) << int(key);
  }
  void mainWindowShortcutsStayInMainWindows() {
    QFETCH(QString, which);
    QFETCH(int, key);
    WindowFrA1vsG* main = testing::DefaultWindow();
    // A run, a changed start frequency of 0.25 and a selected row come first, so each of the five
    // commands would change something if it acted.
    main->TheSimulation();
    main->Find<EditField>(QStringLiteral("PStartFreqA1")).SetText(QStringLiteral("0.25"));
    main->Find<CopyBox>(QStringLiteral("ListBoxData")).SetSelected(0, true);
    // A known clipboard text shows whether Copy wrote to it.
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    int polls = 0;
    // Each keyboard poll bumps polls, the sign used here that Run worked.
    const Keyboard::PollHookScope counting([&polls] { ++polls; });
    int printed = 0;
    // While the scope lives, each page Print asks for is counted and a null Graphics is returned.
    const PrinterDialogReplacementScope page([&printed]() -> std::unique_ptr<Graphics> {
      ++printed;
      return nullptr;
    });
    const auto state = [&] {
      return MainWindowState{polls, main->Find<CopyBox>(QStringLiteral("ListBoxData")).ListCount(),
                             main->Find<EditField>(QStringLiteral("PStartFreqA1")).Text(), printed,
                             QGuiApplication::clipboard()->text()};
    };
    const MainWindowState before = state();
    Window* active = main;
    if (which == QLatin1String("main")) {
      // Copy is the data list's: the list holds the focus.
      main->Show();
      // Opening the side panel makes the data list visible so it can hold the focus Copy needs.
      testing::ClickSidePanelTriangle(main);
      main->Find<CopyBox>(QStringLiteral("ListBoxData")).Widget()->setFocus();
    } else {
      active = ActiveInfoWindow(which);
      QVERIFY(active);
    }
    TypeShortcut(active, static_cast<Qt::Key>(key));
    testing::Settle();
    // Example: typed in the main window the state must differ from before; typed in the splash,
    // About or manual it must be unchanged.
    QCOMPARE(state() == before, which != QLatin1String("main"));
  }
};

QTEST_MAIN(TestInfoWindows)
#include "test_info_windows.moc"
