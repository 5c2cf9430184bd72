// The main window as a user meets it: its controls, File > New, the menus'
// enabling rules, the generation-count pop-up and closing.
#include <QFontMetrics>
#include <QPointer>
#include <QTest>
#include <algorithm>

#include "graph/cache_can.h"
#include "graph/copy_box.h"
#include "graph/plotted_quantities.h"
#include "platform/bevel_button.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/menu.h"
#include "platform/services.h"
#include "platform/static_text.h"
#include "support/app_fixture.h"

class TestMainWindow : public testing::ProgramTest {
  Q_OBJECT

 private:

  // The design name of the control holding the keyboard focus.
  QString FocusedControl() const {
    // Matching on isAncestorOf as well finds the control when the focus lies in an inner widget
    // such as an edit field's focus proxy; "?" means no control holds the focus.
    const QWidget* widget = QApplication::focusWidget();
    for (Control* control : w->Controls())
      if (widget != nullptr && (control->Widget() == widget || control->Widget()->isAncestorOf(widget)))
        return control->Name();
    return QStringLiteral("?");
  }

  // The focus policy of every widget in the window, in a fixed order.
  QList<int> FocusPolicies() const {
    QList<int> policies;
    // Two lists taken at different times are compared element for element, so one widget whose
    // policy changed shows up.
    for (const QWidget* widget : w->findChildren<QWidget*>()) policies << widget->focusPolicy();
    return policies;
  }

  static QString LabelText(WindowFrA1vsG* w, const QString& name) { return w->Find<StaticText>(name).Text(); }
  bool Enabled(WindowFrA1vsG* w, const char* item) {
    // UpdateMenus runs for the given window first, so Enabled reflects that window's state.
    app->UpdateMenus(w);
    return app->GetMenuBar()->Lookup(QString::fromLatin1(item))->Enabled;
  }

 private slots:

  void startsWithOneWindowAndTheCounters() {
    const auto windows = testing::MainWindows();
    QCOMPARE(windows.size(), size_t(1));
    QCOMPARE(windows[0]->Title(), QStringLiteral("Quintaro"));
    QCOMPARE(windows[0]->Width(), 534);
    QCOMPARE(windows[0]->Height(), 530);
    QCOMPARE(app->NumQuintaroWindows, 1);
    QCOMPARE(app->NumQuintaroWindowsOpened, 0);
    QCOMPARE(app->ManualWindowOpen, false);
    // 93 is the number of controls a main window holds; adding a control to the design or removing
    // one changes it.
    QCOMPARE(windows[0]->Controls().size(), size_t(93));
    QVERIFY(FileTypeRegistered("text"));
  }

  // Real Tab and Shift+Tab presses walk the whole focus chain once round. The
  // three radio buttons are one stop, as Qt groups exclusive buttons: Tab
  // enters the group at its first button, Shift+Tab at its last. While the side
  // panel is closed the data list lies out of sight and no press lands on it;
  // once it opens, the list takes its place again.
  void tabWalksTheWholeChain_data() {
    QTest::addColumn<bool>("panelOpen");
    QTest::addColumn<bool>("backwards");
    QTest::newRow("panel closed, Tab") << false << false;
    QTest::newRow("panel closed, Shift+Tab") << false << true;
    QTest::newRow("panel open, Tab") << true << false;
    QTest::newRow("panel open, Shift+Tab") << true << true;
  }
  void tabWalksTheWholeChain() {
    QFETCH(bool, panelOpen);
    QFETCH(bool, backwards);
    // The list starts and ends on PStartFreqA1, so the walk must come back to where it began: 13
    // names mean 12 presses with the panel open, 12 names and 11 presses with it closed.
    QStringList expected{"PStartFreqA1", "PMutRate1To2", "PMutRate2To1", "PFracMigrants", "PFreqInSource",
                         "PPopSize",     "PInbrCoeff",   "RadioButtonSingle", "ListBoxData", "PFitnessA1A1",
                         "PFitnessA1A2", "PFitnessA2A2", "PStartFreqA1"};
    if (!panelOpen) expected.removeOne(QStringLiteral("ListBoxData"));
    if (backwards) {
      // Walking backwards reverses the order, and as the group is entered at its last button,
      // RadioButtonAuto takes RadioButtonSingle's place.
      std::reverse(expected.begin(), expected.end());
      expected.replace(expected.indexOf(QStringLiteral("RadioButtonSingle")), QStringLiteral("RadioButtonAuto"));
    }
    if (panelOpen) testing::ClickSidePanelTriangle(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The focus is set with TabFocusReason so the walk starts as if Tab had landed on the field.
    w->Find<EditField>("PStartFreqA1").Widget()->setFocus(Qt::TabFocusReason);
    QStringList walk{FocusedControl()};
    // Each press adds one name until the walk is as long as the expected list; a chain that comes
    // back early or skips a stop shows up as a mismatch.
    while (walk.size() < expected.size()) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
      walk << FocusedControl();
    }
    QCOMPARE(walk, expected);
  }

  // The focused list passes the focus on to the next Tab stop as the panel
  // closes over it, and every widget gets its own focus policy back when it opens.
  void closingThePanelMovesTheFocusOn() {
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The panel is opened first so the list is visible and can take the focus; the policies are
    // recorded while it is open.
    testing::ClickSidePanelTriangle(w);
    const QList<int> policies = FocusPolicies();
    w->Find<CopyBox>("ListBoxData").Widget()->setFocus(Qt::MouseFocusReason);
    QCOMPARE(FocusedControl(), QStringLiteral("ListBoxData"));
    testing::ClickSidePanelTriangle(w);
    // PFitnessA1A1 follows ListBoxData in the Tab order, so it is where the focus must go when the
    // panel closes.
    QCOMPARE(FocusedControl(), QStringLiteral("PFitnessA1A1"));
    testing::ClickSidePanelTriangle(w);
    // Reopening the panel must restore exactly the policies recorded while it was open before, the
    // list's included.
    QCOMPARE(FocusPolicies(), policies);
  }

  void captionsFitTheirRectangles() {
    for (Control* control : w->Controls()) {
      auto* label = dynamic_cast<StaticText*>(control);
      if (label == nullptr || label->Text().isEmpty()) continue;
      const QFontMetrics metrics(label->Widget()->font());
      // The 4000 x 4000 rectangle leaves room for the full text; with no word wrap each line keeps
      // its whole width, which must fit the label.
      const QRect needed =
          metrics.boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft | Qt::AlignTop,
                               QString(label->Text()).replace(QLatin1Char('\r'), QLatin1Char('\n')));
      QVERIFY2(needed.width() <= label->Width() && needed.height() <= label->Height(),
               qPrintable(label->Name()));
    }
  }

  void openStateOfChoices() {
    QVERIFY(w->Find<RadioButton>("RadioButtonSingle").Value());
    QVERIFY(!w->Find<StaticText>("MessageToStop").Visible());
    // Both pop-ups open at their default entries, and the generation pop-up has one entry per
    // GenerationChoices() item.
    QCOMPARE(w->Find<BevelButton>("BevelButtonNumGens").MenuValue(), kDefaultGenerationEntry);
    QCOMPARE(w->Find<BevelButton>("BevelButtonNumGens").MenuCount(), int(GenerationChoices().size()));
    QCOMPARE(w->Find<BevelButton>("BevelButtonPlotWhat").MenuValue(), kDefaultPlottedEntry);
    QCOMPARE(w->Find<BevelButton>("BevelButtonPlotWhat").MenuText(3), QStringLiteral("Frequency of genotype A1A2"));
    QCOMPARE(w->Find<CopyBox>("ListBoxData").Heading(1), QStringLiteral("Freq of A1"));
    QCOMPARE(w->Find<CopyBox>("ListBoxData").ListCount(), 0);
    QVERIFY(!w->GraphColorAuto);
  }

  void fileNewNumbersWindowsAndStopsAtFive() {
    WindowFrA1vsG* first = testing::DefaultWindow();
    QVERIFY(Enabled(first, "FileNew"));
    // Four dispatches from the first window bring the count to five; each returns true while New
    // is enabled.
    for (int i = 1; i <= 4; ++i) QVERIFY(app->DispatchMenu(first, "FileNew"));
    auto windows = testing::MainWindows();
    QCOMPARE(windows.size(), size_t(5));
    QStringList titles;
    for (auto* w : windows) titles << w->Title();
    titles.sort();
    // The titles are sorted so the check does not depend on the order of MainWindows(); the first
    // window's title has no number, the others end in .1 to .4.
    QCOMPARE(titles, QStringList({"Quintaro", "Quintaro.1", "Quintaro.2", "Quintaro.3", "Quintaro.4"}));
    QCOMPARE(app->NumQuintaroWindows, 5);
    QVERIFY(!Enabled(first, "FileNew"));
    QVERIFY(!app->DispatchMenu(first, "FileNew"));  // Ctrl+N does nothing past five
    QCOMPARE(testing::MainWindows().size(), size_t(5));

    // Closing any window enables New again; numbers are never reused.
    WindowFrA1vsG* numberOne = nullptr;
    for (auto* w : testing::MainWindows())
      if (w->Title() == "Quintaro.1") numberOne = w;
    // Closing the window numbered .1 drops the count to four; the next New gets .5, not the freed
    // .1.
    numberOne->Close();
    testing::Settle();
    QCOMPARE(app->NumQuintaroWindows, 4);
    QVERIFY(Enabled(first, "FileNew"));
    QVERIFY(app->DispatchMenu(first, "FileNew"));
    bool sawFive = false;
    for (auto* w : testing::MainWindows()) sawFive |= w->Title() == "Quintaro.5";
    QVERIFY(sawFive);
  }

  void closingTheDefaultWindowDoesNotBringItBack() {
    QPointer<WindowFrA1vsG> first = testing::DefaultWindow();
    first->Close();
    testing::Settle();
    // The QPointer is null once the window has been deleted, and no other main window takes its
    // place.
    QVERIFY(first.isNull());
    QCOMPARE(app->NumQuintaroWindows, 0);
    QCOMPARE(testing::MainWindows().size(), size_t(0));
  }

  void enablingRules() {
    for (const char* item : {"SimulationRun", "SimulationClear", "SimulationReset", "FilePrint",
                             "AppleAboutQuintaro", "HelpShowonlinemanual", "FileQuit"})
      QVERIFY2(Enabled(w, item), item);
    for (const char* item : {"EditUndo", "EditCut", "EditPaste", "EditClear", "EditCopy"})
      QVERIFY2(!Enabled(w, item), item);
    // Without an active main window nothing enables the window's commands.
    app->UpdateMenus(nullptr);
    // With a null window, SimulationRun reads as disabled.
    QVERIFY(!app->GetMenuBar()->Lookup("SimulationRun")->Enabled);
  }

  // A key that has no key code of its own is typed, not taken for the
  // shortcut of an item that has none.
  void keyWithoutCodeTypesIntoAField() {
    // The key goes to the focus proxy, the inner widget that takes the typing for the field.
    QWidget* field = w->Find<EditField>("PStartFreqA1").Widget()->focusProxy();
    QVERIFY(field);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u00B5"));
    QApplication::sendEvent(field, &press);
    // Example: the field must hold its default text followed by the one typed U+00B5 character.
    QCOMPARE(w->Find<EditField>("PStartFreqA1").Text(), testing::DefaultText(Parameter::StartFreqA1) + QChar(0xB5));
  }

  void menuBarOrderAndShortcuts() {
    const MenuBar* bar = app->GetMenuBar();
    QStringList titles;
    for (const auto& title : bar->Children()) titles << title->Text;
    QCOMPARE(titles, QStringList({"File", "Edit", "Simulation", "Help"}));
    // Simulation > Clear and Reset carry Cmd+K and Cmd+D, while Edit > Clear carries no shortcut
    // at all.
    QCOMPARE(bar->Lookup("SimulationClear")->KeyboardShortcut, QStringLiteral("Cmd+K"));
    QCOMPARE(bar->Lookup("SimulationReset")->KeyboardShortcut, QStringLiteral("Cmd+D"));
    QCOMPARE(bar->Lookup("EditClear")->KeyboardShortcut, QString());
    QCOMPARE(bar->Lookup("FileQuit")->ItemRole(), MenuItem::Role::Quit);
    QCOMPARE(bar->Lookup("AppleAboutQuintaro")->ItemRole(), MenuItem::Role::About);
  }

  void shortcutRunsTheWindowThatReceivesIt() {
    WindowFrA1vsG* first = testing::DefaultWindow();
    app->DispatchMenu(first, "FileNew");
    WindowFrA1vsG* second = nullptr;
    for (auto* w : testing::MainWindows())
      if (w != first) second = w;
    // Ctrl+R goes to the second window's content area; only that window's list fills, with one row
    // more than the default generation count.
    QTest::keyClick(second->ContentArea(), Qt::Key_R, Qt::ControlModifier);
    testing::Settle();
    QCOMPARE(second->Find<CopyBox>("ListBoxData").ListCount(), testing::DefaultGenerations() + 1);
    QCOMPARE(first->Find<CopyBox>("ListBoxData").ListCount(), 0);
    // An empty FinFrA1 shows that the first window's result caption was left alone.
    QCOMPARE(LabelText(first, "FinFrA1"), QString());
  }

  // A window opens with the axis labels of the run length and the quantity
  // it runs, the tables' default entries, just as Reset leaves them.
  void axisLabelsAtOpenFollowTheDefaultEntries() {
    const auto axisLabels = [this] {
      QStringList labels;
      // The six X tick labels and then the Y axis title, in that order.
      for (int i = 1; i <= 6; ++i) labels << LabelText(w, QStringLiteral("LabelTickX%1").arg(i));
      return labels << LabelText(w, "LabelYAxis");
    };
    // The first tick is always "0"; the other five come from the default generation entry's
    // tickLabels, and the Y title from the default plotted entry.
    QStringList expected{QStringLiteral("0")};
    for (const char* label : GenerationChoiceFor(kDefaultGenerationEntry).tickLabels) expected << label;
    expected << YAxisTitle(kDefaultPlottedEntry);
    QCOMPARE(axisLabels(), expected);

    // Example: with 10 entries and a default of 9, otherEntry gives (9 + 1) % 10 = 0; with at
    // least two entries it always picks a different one.
    const auto otherEntry = [](int entry, std::size_t count) { return (entry + 1) % static_cast<int>(count); };
    w->Find<BevelButton>("BevelButtonNumGens").Choose(otherEntry(kDefaultGenerationEntry, GenerationChoices().size()));
    w->Find<BevelButton>("BevelButtonPlotWhat").Choose(otherEntry(kDefaultPlottedEntry, PlottedQuantities().size()));
    QVERIFY(axisLabels() != expected);
    w->Reset();
    QCOMPARE(axisLabels(), expected);
  }

  void generationCountRelabelsAndClears_data() {
    QTest::addColumn<int>("generations");
    QTest::addColumn<QStringList>("labels");
    // Each row gives tick labels 2 to 6, stepping by a fifth of the count: 25 gives 5, 10, 15, 20,
    // 25; values of 10,000 and more carry a comma.
    QTest::newRow("15") << 15 << QStringList({"3", "6", "9", "12", "15"});
    QTest::newRow("20") << 20 << QStringList({"4", "8", "12", "16", "20"});
    QTest::newRow("25") << 25 << QStringList({"5", "10", "15", "20", "25"});
    QTest::newRow("30") << 30 << QStringList({"6", "12", "18", "24", "30"});
    QTest::newRow("50") << 50 << QStringList({"10", "20", "30", "40", "50"});
    QTest::newRow("100") << 100 << QStringList({"20", "40", "60", "80", "100"});
    QTest::newRow("500") << 500 << QStringList({"100", "200", "300", "400", "500"});
    QTest::newRow("1000") << 1000 << QStringList({"200", "400", "600", "800", "1000"});
    QTest::newRow("10,000") << 10000 << QStringList({"2000", "4000", "6000", "8000", "10,000"});
    QTest::newRow("100,000") << 100000 << QStringList({"20,000", "40,000", "60,000", "80,000", "100,000"});
  }
  void generationCountRelabelsAndClears() {
    QFETCH(int, generations);
    QFETCH(QStringList, labels);
    w->Find<EditField>("PMutRate1To2").SetText("0.01");
    // A run with a nonzero mutation rate fills the list and the graph first, so the clearing that
    // follows the choice can be seen.
    w->TheSimulation();
    w->Find<BevelButton>("BevelButtonNumGens").Choose(testing::EntryFor(generations));
    QStringList shown;
    for (int i = 2; i <= 6; ++i) shown << LabelText(w, QStringLiteral("LabelTickX%1").arg(i));
    QCOMPARE(shown, labels);
    QCOMPARE(LabelText(w, "LabelTickX1"), QStringLiteral("0"));
    QCOMPARE(w->Find<CopyBox>("ListBoxData").ListCount(), 0);
    QCOMPARE(LabelText(w, "FinFrA1"), QString());
    auto* graph = &w->Find<CacheCan>("TheGraph");
    // The pixel at (150, 100) of the graph's cache is white again, as the graph is wiped together
    // with the data.
    QCOMPARE(graph->Cache->GetGraphics().Pixel(150, 100), RGB(255, 255, 255));
    // Choosing a count clears the results but keeps the typed parameter.
    QCOMPARE(w->Find<EditField>("PMutRate1To2").Text(), QStringLiteral("0.01"));
  }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
