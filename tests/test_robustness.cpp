// Whatever is typed into the fields, and whatever happens around a run (more
// windows, closing, the splash timer), the program neither crashes nor hangs,
// and the rows hold what the model gives.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>

#include "graph/cache_can.h"
#include "graph/copy_box.h"
#include "graph/plot_can.h"
#include "infowindows/window_splash.h"
#include "platform/bevel_button.h"
#include "platform/edit_field.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/services.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "simulation/model.h"
#include "support/app_fixture.h"
#include "support/recording_graphics.h"

using Entries = QList<std::pair<QString, QString>>;  // field name, text typed
// Registers the list of field/text pairs with Qt's meta-type system, so QTest::addColumn and
// QFETCH can carry it as a data column.
Q_DECLARE_METATYPE(Entries)

namespace {

// Ten thousand '9' characters; it is the only text in the table longer than 12 characters, so its
// row name reads "10,000 nines" instead of the quoted text.
const QString kLongText = QString(10000, QLatin1Char('9'));

// What the window starts with, as the run reads it.
Entries Defaults() {
  Entries defaults;
  // Pairs are in kParameterFields order, each holding the field's name and its default text.
  for (const ParameterField& field : kParameterFields)
    defaults.append({QLatin1String(field.name), QLatin1String(field.defaultText)});
  return defaults;
}

// The first generation the model gives for these field texts, with the generator seeded as the run was.
double ExpectedFirstGeneration(const Entries& typed, std::uint64_t seed) {
  // Starts from the defaults and overwrites by field name; a field typed twice keeps its last
  // text, and a name not in kParameterFields changes nothing.
  Entries all = Defaults();
  for (const auto& [field, text] : typed)
    for (auto& entry : all)
      if (entry.first == field) entry.second = text;
  // Looks a field up by name and returns an empty string when it is missing.
  auto text = [&all](const char* field) {
    for (const auto& [name, value] : all)
      if (name == QLatin1String(field)) return value;
    return QString();
  };
  // Each parameter is read with Val from its text, the same reading that IsStrOutput and the row
  // comparison rely on.
  ModelParams k;
  k.w11 = Val(text("PFitnessA1A1"));
  k.w12 = Val(text("PFitnessA1A2"));
  k.w22 = Val(text("PFitnessA2A2"));
  k.u = Val(text("PMutRate1To2"));
  k.v = Val(text("PMutRate2To1"));
  k.m = Val(text("PFracMigrants"));
  k.pm = Val(text("PFreqInSource"));
  k.F = Val(text("PInbrCoeff"));
  // With an "Infinite" population N stays 0.0 and is passed along with the infinite flag.
  const bool infinite = TextEquals(text("PPopSize"), QStringLiteral("Infinite"));
  const double N = infinite ? 0.0 : Val(text("PPopSize"));
  // A generator seeded as the window's was before the run makes finite-population draws repeat
  // exactly, so one NextGeneration call gives the value expected in row 1.
  DrawGenerator rng(seed);
  return NextGeneration(Val(text("PStartFreqA1")), k, infinite, N, rng, [] {});
}

// Beyond the three non-finite spellings, a text passes only if Val followed by Str gives it back
// unchanged, so leading blanks or trailing letters fail.
bool IsStrOutput(const QString& text) {
  return text == QLatin1String("NaN") || text == QLatin1String("Infinity") || text == QLatin1String("-Infinity") ||
         Str(Val(text)) == text;
}

}  // namespace

class TestRobustness : public testing::ProgramTest {
  Q_OBJECT

 private:
  // Shared with the RecordingGraphics created for the print, so the log outlives that object and
  // its destroyed flag can be read afterwards.
  std::shared_ptr<testing::DrawLog> page_;

  static CopyBox* List(WindowFrA1vsG* w) { return &w->Find<CopyBox>("ListBoxData"); }
  // The number of generations is chosen from the menu entry for that count; the rows are read only
  // after TheSimulation returns.
  static void Run(WindowFrA1vsG* w, int generations) {
    w->Find<BevelButton>("BevelButtonNumGens").Choose(testing::EntryFor(generations));
    w->TheSimulation();
  }
  static WindowSplash* Splash() {
    // dynamic_cast skips every other top-level widget; a splash that exists but is closed counts
    // as absent.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* s = dynamic_cast<WindowSplash*>(widget); s && s->IsOpen()) return s;
    return nullptr;
  }

  // Types the texts, then runs 15 generations, redraws the side plots, prints and copies.
  void Exercise(const Entries& typed) {
    for (const auto& [field, text] : typed) w->Find<EditField>(field).SetText(text);
    // The side plots are redrawn after the texts change, and both must still have a backdrop
    // whatever was typed.
    w->Find<PlotCan>("MeanFitCan").TriggerUpdate();
    w->Find<PlotCan>("DeltaCan").TriggerUpdate();
    QVERIFY(w->Find<PlotCan>("MeanFitCan").Backdrop());
    QVERIFY(w->Find<PlotCan>("DeltaCan").Backdrop());

    constexpr std::uint64_t kRunSeed = 20240601;
    // Reseeding right before the run ties row 1 to ExpectedFirstGeneration with the same seed.
    w->Draws() = DrawGenerator(kRunSeed);
    Run(w, 15);
    // Row 0 plus one row per generation: 15 generations give 16 rows.
    QCOMPARE(List(w)->ListCount(), 16);
    const QString row1 = List(w)->Cell(1, 1);
    // The failure message is cut to 80 characters so a 10,000-character text does not flood the
    // log.
    QVERIFY2(IsStrOutput(row1), qPrintable(row1.left(80)));
    QCOMPARE(row1, Str(ExpectedFirstGeneration(typed, kRunSeed)));
    // Later rows are checked only for their form, not their values.
    for (int row = 2; row < 16; ++row) QVERIFY(IsStrOutput(List(w)->Cell(row, 1)));

    // A fresh log for each call, so the destroyed flag reflects this print only.
    page_ = std::make_shared<testing::DrawLog>();
    const PrinterDialogReplacementScope dialog(
        [log = page_]() -> std::unique_ptr<Graphics> { return std::make_unique<testing::RecordingGraphics>(log); });
    TheApp()->DispatchMenu(w, "FilePrint");
    // The page's graphics object must have been released by the time the print command returns.
    QVERIFY(page_->destroyed);

    List(w)->SetSelected(0, true);
    QVERIFY(TheApp()->DispatchMenu(w, "EditCopy"));
    // The copied text of row 0 starts with its generation number, 0, and a tab.
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QLatin1String("0\t")));
  }

 private slots:

  void anyTextInAnyField_data() {
    QTest::addColumn<Entries>("typed");
    const QString texts[] = {"",     " ",   "abc",       "0",        "-0",         "-1",   "0.5abc",
                             "1e999", "-1e999", "1e-320", "nan",      "inf",        "Infinite ", "infinite",
                             "2147483647", "1e10", kLongText, QStringLiteral("\u0663\u0664")};
    // Every field is crossed with every text, one entry typed per row.
    for (const ParameterField& field : kParameterFields)
      for (const QString& text : texts) {
        const QString shown = text.size() > 12 ? QStringLiteral("10,000 nines") : QStringLiteral("\"%1\"").arg(text);
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(field.name), shown)))
            << Entries{{QLatin1String(field.name), text}};
      }
  }
  void anyTextInAnyField() {
    QFETCH(Entries, typed);
    Exercise(typed);
  }

  void allFieldsBadAtOnce_data() {
    QTest::addColumn<Entries>("typed");
    // The k-th text goes to the k-th field of kParameterFields, so each list holds ten texts.
    auto all = [](std::initializer_list<QString> texts) {
      Entries e;
      int i = 0;
      for (const QString& text : texts) e.append({QLatin1String(kParameterFields[i++].name), text});
      return e;
    };
    // Fields in the order of kParameterFields: p w11 w12 w22 u v m pm N F.
    QTest::newRow("non-finite everywhere, huge population")
        << all({"-1e999", "1e999", "-1e999", "nan", "inf", "-1e999", "1e999", "nan", "1e10", "1e999"});
    // Fitnesses of zero with the start frequency, rates and inbreeding outside 0 to 1, and a
    // population text that Val has to cut short.
    QTest::newRow("all lethal, rates out of range, tiny population")
        << all({"2", "0", "-0", "0", "2", "-1", "5", "-3", "0.5abc", "-1"});
    QTest::newRow("text and blanks everywhere")
        << all({"e5", "abc", " ", "", "\u0663", "x1", "--1", "+", ".", "Infinite "});
    QTest::newRow("extremes, population at the draw limit")
        << all({"1e308", "1e-320", "1e308", "2147483647", "1e-320", "1", "1", "1e-320", "2147483647", "-1e308"});
  }
  void allFieldsBadAtOnce() {
    QFETCH(Entries, typed);
    Exercise(typed);
  }

  // A text of 100,000 characters pasted into a field stays whole: its number
  // stands at the end, after the blanks.
  void pastedLongText_data() {
    QTest::addColumn<QString>("field");
    for (const ParameterField& field : kParameterFields) QTest::newRow(field.name) << QString::fromLatin1(field.name);
  }
  void pastedLongText() {
    QFETCH(QString, field);
    // 99,997 blanks plus "0.7" make exactly 100,000 characters.
    const QString text = QString(99997, QLatin1Char(' ')) + QStringLiteral("0.7");
    // The paste goes through the line edit behind the field's focus proxy, as a user's paste
    // would.
    auto* line = qobject_cast<QLineEdit*>(w->Find<EditField>(field).Widget()->focusProxy());
    QVERIFY(line);
    QGuiApplication::clipboard()->setText(text);
    // Selecting everything first makes the paste replace the default text instead of adding to it.
    line->selectAll();
    line->paste();
    QCOMPARE(w->Find<EditField>(field).Text().size(), qsizetype(100000));
    Exercise({{field, text}});
    // Only the start frequency appears in row 0, as typed and whole, both in the list and at the
    // start of the copied text.
    if (field == QLatin1String("PStartFreqA1")) {
      QCOMPARE(List(w)->Cell(0, 1), text);
      QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("0\t") + text));
    }
  }

  void fiveWindowsRunClearAndReset() {
    // Four new windows join the one the fixture opened, five in all.
    for (int i = 1; i < 5; ++i) QVERIFY(TheApp()->DispatchMenu(w, "FileNew"));
    const auto windows = testing::MainWindows();
    QCOMPARE(static_cast<int>(windows.size()), 5);
    // One population text for each window: infinite, small, huge, not a number, and below one.
    const char* populations[] = {"Infinite", "10", "1e10", "nan", "0.5"};
    for (int i = 0; i < 5; ++i) {
      windows[i]->Find<EditField>("PPopSize").SetText(QLatin1String(populations[i]));
      windows[i]->Find<EditField>("PFitnessA2A2").SetText(QStringLiteral("0.9"));
      Run(windows[i], 15);
    }
    for (WindowFrA1vsG* w : windows) QCOMPARE(List(w)->ListCount(), 16);  // one run leaves the others alone
    for (WindowFrA1vsG* w : windows) {
      w->ClearGraph();
      QCOMPARE(List(w)->ListCount(), 0);
      // After ClearGraph the pixel at column 150, row 100 is white again.
      QCOMPARE(w->Find<CacheCan>("TheGraph").Cache->GetGraphics().Pixel(150, 100), RGB(255, 255, 255));
      Run(w, 15);
      // Reset after a run empties the rows and puts back the default population text.
      w->Reset();
      QCOMPARE(List(w)->ListCount(), 0);
      QCOMPARE(w->Find<EditField>("PPopSize").Text(), testing::DefaultText(Parameter::PopSize));
    }
  }

  void closingAWindowDuringItsRun_data() {
    QTest::addColumn<QString>("population");
    QTest::addColumn<int>("generation");
    // Each row pairs a population with the generation at which the other window is closed.
    QTest::newRow("deterministic, first generation") << "Infinite" << 1;
    QTest::newRow("drift loop, mid-run") << "5000" << 250;
    QTest::newRow("binomial draws, last generation") << "1e10" << 500;
  }
  void closingAWindowDuringItsRun() {
    QFETCH(QString, population);
    QFETCH(int, generation);
    QVERIFY(TheApp()->DispatchMenu(w, "FileNew"));
    WindowFrA1vsG* other = nullptr;
    // The window that is not w is the one just opened.
    for (WindowFrA1vsG* candidate : testing::MainWindows())
      if (candidate != w) other = candidate;
    QVERIFY(other);
    // QPointer becomes null once the window is deleted, which shows when the close takes effect.
    QPointer<WindowFrA1vsG> closing = other;
    other->Find<EditField>("PPopSize").SetText(population);
    {
      // The hook lives only inside this block, so it is gone before w runs below.
      const auto hook = testing::AtGeneration(generation, [closing] { closing->Close(); });
      Run(other, 500);
      QVERIFY(!closing.isNull());
      // The close stops the run after its generation: closing at 250 leaves 251 rows.
      QCOMPARE(List(other)->ListCount(), generation + 1);
    }
    // The window is destroyed only once pending events are processed.
    testing::Settle();
    QVERIFY(closing.isNull());
    // The window left behind still runs.
    Run(w, 15);
    QCOMPARE(List(w)->ListCount(), 16);
  }

  void splashTimerFiresDuringARun() {
    QPointer<WindowSplash> splash = Splash();
    QVERIFY(splash);
    // TimerClose is the splash's own timer; shortening its period to 5 lets it come due while the
    // long run is still going.
    auto* timer = &splash->Find<Timer>("TimerClose");
    // A drift run long enough for the event loop to turn several times.
    w->Find<EditField>("PPopSize").SetText(QStringLiteral("2000"));
    w->Find<BevelButton>("BevelButtonNumGens").SetMenuValue(testing::EntryFor(10000));
    timer->SetPeriod(5);
    w->TheSimulation();
    // The timer firing does not cut the run short: all 10,000 generations are listed, plus row 0.
    QCOMPARE(List(w)->ListCount(), 10001);
    testing::Settle();
    // After settling, the splash has closed or been destroyed, and only the main window is left.
    QVERIFY(splash.isNull() || !splash->IsOpen());
    QVERIFY(!Splash());
    QCOMPARE(static_cast<int>(testing::MainWindows().size()), 1);
  }
};

QTEST_MAIN(TestRobustness)
#include "test_robustness.moc"
