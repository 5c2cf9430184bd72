// Runs driven through the window's fields and commands, read back from the
// labels, the rows and the graph picture.
#include <QPaintEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QTest>
#include <cmath>

#include "graph/cache_can.h"
#include "graph/copy_box.h"
#include "graph/graph_geometry.h"
#include "platform/bevel_button.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/keyboard.h"
#include "platform/static_text.h"
#include "platform/text.h"
#include "simulation/generation_choices.h"
#include "simulation/parameter_fields.h"
#include "support/app_fixture.h"
#include "support/picture_compare.h"

namespace {
constexpr Color kWhite = RGB(255, 255, 255);
using graph_geometry::kHeight;
using graph_geometry::kWidth;

// Counts the paints of a widget that cover only part of it.
class StripPaints : public QObject {
 public:
  explicit StripPaints(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~StripPaints() override { widget_->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint &&
        !QRegion(widget_->rect()).subtracted(static_cast<QPaintEvent*>(event)->region()).isEmpty())
      ++count;
    return false;
  }
  int count = 0;

 private:
  QWidget* widget_;
};

// The paints of a widget, each with the generation after which it arrived.
class PaintsByGeneration : public QObject {
 public:
  explicit PaintsByGeneration(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~PaintsByGeneration() override { widget_->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      paints << Describe(generation, static_cast<QPaintEvent*>(event)->region());
    return false;
  }
  static QString Describe(int generation, const QRegion& region) {
    QStringList rects;
    for (const QRect& r : region)
      rects << QStringLiteral("columns %1 to %2, rows %3 to %4")
                   .arg(r.left())
                   .arg(r.right())
                   .arg(r.top())
                   .arg(r.bottom());
    return QStringLiteral("after generation %1: %2").arg(generation).arg(rects.join(QStringLiteral("; ")));
  }
  int generation = 0;
  QStringList paints;

 private:
  QWidget* widget_;
};

using Edits = QList<QPair<Parameter, QString>>;

}  // namespace

class TestRun : public testing::ProgramTest {
  Q_OBJECT

 private:

  void Set(const char* field, const QString& text) { w->Find<EditField>(field).SetText(text); }
  QString Label(const char* name) { return w->Find<StaticText>(name).Text(); }
  CopyBox* List() { return &w->Find<CopyBox>("ListBoxData"); }
  Color GraphPixel(int x, int y) { return w->Find<CacheCan>("TheGraph").Cache->GetGraphics().Pixel(x, y); }
  void ChooseGenerations(int generations) {
    w->Find<BevelButton>("BevelButtonNumGens").Choose(testing::EntryFor(generations));
  }

 private slots:

  void defaultRunIsAFlatLineOnRow100() {
    w->TheSimulation();
    const int generations = testing::DefaultGenerations();
    QCOMPARE(List()->ListCount(), generations + 1);
    QCOMPARE(List()->Cell(0, 0), QStringLiteral("0"));
    for (int row = 1; row <= generations; ++row) QCOMPARE(List()->Cell(row, 1), QStringLiteral("0.5"));
    QCOMPARE(List()->Cell(generations, 0), QString::number(generations));
    for (int x = 0; x < kWidth; x += 7) {
      QVERIFY(GraphPixel(x, 100) != kWhite);
      QVERIFY(GraphPixel(x, 101) != kWhite);
      QCOMPARE(GraphPixel(x, 99), kWhite);
      QCOMPARE(GraphPixel(x, 102), kWhite);
    }
    QCOMPARE(QStringList({Label("FinFrA1"), Label("FinFrA2"), Label("FinFrA1A1"), Label("FinFrA1A2"),
                          Label("FinFrA2A2")}),
             QStringList({"0.5", "0.5", "0.25", "0.5", "0.25"}));
    QVERIFY(!w->Find<StaticText>("MessageToStop").Visible());
  }

  void selectionAgainstA2A2For15Generations() {
    Set("PStartFreqA1", "0.5");
    Set("PInbrCoeff", "0");
    Set("PFitnessA2A2", "0.5");
    ChooseGenerations(15);
    w->TheSimulation();
    QCOMPARE(List()->ListCount(), 16);
    QCOMPARE(List()->Cell(1, 1), Str(4.0 / 7.0));
    QCOMPARE(List()->Cell(2, 1), Str(56.0 / 89.0));
    QCOMPARE(QStringList({Label("FinFrA1"), Label("FinFrA2"), Label("FinFrA1A1"), Label("FinFrA1A2"),
                          Label("FinFrA2A2")}),
             QStringList({"0.88109", "0.11891", "0.77633", "0.20953", "0.01414"}));
  }

  // The labels of the last run are emptied as the next run starts.
  void finalFrequenciesAreEmptyDuringARun() {
    Set("PStartFreqA1", "0.5");
    w->TheSimulation();
    QString during = QStringLiteral("unread");
    const auto hook = testing::AtGeneration(1, [&] { during = Label("FinFrA1"); });
    w->TheSimulation();
    QCOMPARE(during, QString());
    QCOMPARE(Label("FinFrA1"), QStringLiteral("0.5"));
  }

  void rowZeroIsTheTextAsTyped() {
    Set("PStartFreqA1", " 0.50 ");
    w->TheSimulation();
    QCOMPARE(List()->Cell(0, 1), QStringLiteral(" 0.50 "));
    QCOMPARE(List()->Cell(1, 1), QStringLiteral("0.5"));
  }

  void stopHint_data() {
    QTest::addColumn<QString>("population");
    QTest::addColumn<int>("generations");
    QTest::addColumn<bool>("shown");
    QTest::newRow("200, 1000 generations") << "200" << 1000 << false;
    QTest::newRow("201, 1000 generations") << "201" << 1000 << true;
    QTest::newRow("Infinite, 1000") << "Infinite" << 1000 << false;
    QTest::newRow("Infinite, 10,000") << "Infinite" << 10000 << true;
    QTest::newRow("infinite in lower case, 500") << "infinite" << 500 << false;
  }
  void stopHint() {
    QFETCH(QString, population);
    QFETCH(int, generations);
    QFETCH(bool, shown);
    Set("PPopSize", population);
    ChooseGenerations(generations);
    auto* hint = &w->Find<StaticText>("MessageToStop");
    bool seen = false;
    const auto hook = testing::AtGeneration(1, [&] { seen = hint->Visible(); });
    w->TheSimulation();
    QCOMPARE(seen, shown);
    QVERIFY(!hint->Visible());
  }

  void commandPeriodStopsAfterTheGeneration() {
    Set("PFitnessA2A2", "0.5");
    ChooseGenerations(500);
    const auto hook =
        testing::AtGeneration(7, [this] { QTest::keyClick(w, Qt::Key_Period, Qt::ControlModifier); });
    w->TheSimulation();
    QCOMPARE(List()->ListCount(), 8);
    QCOMPARE(List()->Cell(7, 0), QStringLiteral("7"));
    // The labels come from the frequency after generation 7.
    QCOMPARE(Label("FinFrA1"), Str(std::round(Val(List()->Cell(7, 1)) * 100000.0) / 100000.0));
    // Seven segments end at x 4 (0.6 pixels a generation); nothing lies further right.
    auto columnDrawn = [this](int x) {
      for (int y = 0; y < kHeight; ++y)
        if (GraphPixel(x, y) != kWhite) return true;
      return false;
    };
    QVERIFY(columnDrawn(0) && columnDrawn(4));
    for (int x = 6; x < kWidth; ++x) QVERIFY(!columnDrawn(x));
  }

  // A long run gives the event loop its turns: the graph shows strips of the
  // curve while the run goes on, and Command+period typed during it stops it.
  // The run is held past the yield interval twice, so that the event loop
  // surely turns: once for the hint's repaint, once more after the key.
  void longRunRepaintsAndStops_data() {
    QTest::addColumn<QString>("population");
    QTest::addColumn<int>("generations");
    QTest::addColumn<int>("keyAt");
    QTest::newRow("infinite, 100,000") << "Infinite" << 100000 << 5000;
    QTest::newRow("finite, 10,000") << "10000" << 10000 << 100;
  }
  void longRunRepaintsAndStops() {
    QFETCH(QString, population);
    QFETCH(int, generations);
    QFETCH(int, keyAt);
    Set("PPopSize", population);
    ChooseGenerations(generations);
    StripPaints strips(w->Find<CacheCan>("TheGraph").Widget());
    int polls = 0;
    const Keyboard::PollHookScope hook([&] {
      // The key press itself waits for the event loop's next turn.
      if (++polls == keyAt)
        QTimer::singleShot(0, w, [this] { QTest::keyClick(w, Qt::Key_Period, Qt::ControlModifier); });
      if (polls == 1 || polls == keyAt) QThread::msleep(25);
    });
    w->TheSimulation();
    const int rows = List()->ListCount();
    QVERIFY2(rows > keyAt + 1 && rows < generations + 1, qPrintable(QString::number(rows)));
    QVERIFY(strips.count > 0);
  }

  // While a run goes on, the graph repaints only strips three columns wide
  // and its full height, around the first column of every K-th segment (K the
  // run length's refresh interval). The events are let through after every
  // generation, so each strip shows as the paint of its own generation.
  void repaintStripsLandAtTheSegmentStarts_data() {
    QTest::addColumn<int>("generations");
    QTest::newRow("15, every segment, 20 columns apart") << 15;
    QTest::newRow("500, every second segment") << 500;
    QTest::newRow("10,000, every 33rd segment") << 10000;
  }
  void repaintStripsLandAtTheSegmentStarts() {
    QFETCH(int, generations);
    ChooseGenerations(generations);
    const int interval = GenerationChoiceFor(testing::EntryFor(generations)).refreshInterval;
    QWidget* graph = w->Find<CacheCan>("TheGraph").Widget();
    PaintsByGeneration log(graph);
    const Keyboard::PollHookScope hook([&] {
      ++log.generation;
      QCoreApplication::processEvents();
    });
    w->TheSimulation();
    QCOMPARE(log.generation, generations);

    // The first generation's events also carry the window's repaints from the run's start.
    QStringList strips;
    for (const QString& paint : log.paints)
      if (!paint.startsWith(QLatin1String("after generation 1:"))) strips << paint;
    QStringList expected;
    const double step = double(kWidth) / generations;
    for (int gen = 2; gen <= generations; ++gen) {
      if (gen % interval != 0) continue;
      const int x1 = static_cast<int>((gen * step) - step);
      expected << PaintsByGeneration::Describe(gen, QRect(x1 - 1, 0, 3, kHeight) & graph->rect());
    }
    QCOMPARE(strips, expected);
  }

  // The draws of a finite population give the event loop its turns as well:
  // Command+period typed during generation 2 stops the run after it.
  void theDrawsOfAGenerationYield() {
    Set("PPopSize", "5000");
    ChooseGenerations(15);
    const auto hook = testing::AtGeneration(1, [this] {
      QTimer::singleShot(0, w, [this] { QTest::keyClick(w, Qt::Key_Period, Qt::ControlModifier); });
      QThread::msleep(25);  // past the yield interval
    });
    w->TheSimulation();
    QCOMPARE(List()->ListCount(), 3);
  }

  void periodAloneDoesNotStop() {
    ChooseGenerations(15);
    const auto hook = testing::AtGeneration(3, [this] { QTest::keyClick(w, Qt::Key_Period); });
    w->TheSimulation();
    QCOMPARE(List()->ListCount(), 16);
  }

  void finitePopulations() {
    ChooseGenerations(15);
    Set("PPopSize", "2.5");
    w->TheSimulation();
    for (int row = 1; row < 16; ++row) {
      const double p = Val(List()->Cell(row, 1));
      QVERIFY(std::fabs(p * 5.0 - std::round(p * 5.0)) < 1e-12);
    }
    Set("PPopSize", "0.4");
    w->TheSimulation();
    QCOMPARE(List()->Cell(1, 1), QStringLiteral("0"));
    // No draws, and the count 0 over a negative 2N.
    Set("PPopSize", "-3");
    w->TheSimulation();
    QCOMPARE(List()->Cell(1, 1), QStringLiteral("-0"));
    QCOMPARE(List()->Cell(15, 1), QStringLiteral("-0"));
  }

  // A value far outside the picture still draws the part that reaches it:
  // all migrants from a source of frequency -6e6 take the curve from row 100
  // to row 1,200,000,200 in the first generation, a stub at x 0 to 1.
  void aFarValueDrawsItsStub() {
    ChooseGenerations(15);
    w->Find<BevelButton>("BevelButtonPlotWhat").Choose(testing::PlottedEntryFor("Frequency of allele A1"));
    Set("PStartFreqA1", "0.5");
    Set("PFracMigrants", "1");
    Set("PFreqInSource", "-6e6");
    w->TheSimulation();
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        QVERIFY2((GraphPixel(x, y) != kWhite) == (x <= 1 && y >= 100), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
  }

  // Rows that are not finite, or too far out for any pixel, draw nothing: no
  // segment of these runs can be drawn, so the graph stays white.
  void segmentsWithoutPixelRowsLeaveTheGraphWhite_data() {
    QTest::addColumn<Edits>("edits");
    QTest::newRow("fitnesses not finite") << Edits{{Parameter::FitnessA1A1, "1e400"},
                                                   {Parameter::FitnessA1A2, "1e400"},
                                                   {Parameter::FitnessA2A2, "1e400"}};
    QTest::newRow("all migrants from a source at 1e10")
        << Edits{{Parameter::FracMigrants, "1"}, {Parameter::FreqInSource, "1e10"}};
  }
  void segmentsWithoutPixelRowsLeaveTheGraphWhite() {
    QFETCH(Edits, edits);
    for (const auto& [parameter, text] : edits) Set(ParameterFieldOf(parameter).name, text);
    ChooseGenerations(15);
    w->TheSimulation();
    QCOMPARE(List()->ListCount(), 16);
    const QString difference =
        testing::PictureDifference(w->Find<CacheCan>("TheGraph").Cache->Image(), NewPicture(kWidth, kHeight, 16)->Image());
    QVERIFY2(difference.isEmpty(), qPrintable("not a white graph: " + difference));
  }

  void closeRequestDuringARunStopsItThenCloses() {
    QPointer<WindowFrA1vsG> window = w;
    const auto hook = testing::AtGeneration(3, [window] { window->Close(); });
    w->TheSimulation();
    QVERIFY(!window.isNull());  // nothing is destroyed under the run
    QCOMPARE(List()->ListCount(), 4);
    testing::Settle();
    QVERIFY(window.isNull());
    QCOMPARE(TheApp()->NumQuintaroWindows, 0);
  }

  void quitDuringARunStopsItThenQuits() {
    TheApp()->DispatchMenu(w, "FileNew");
    const auto hook = testing::AtGeneration(5, [] { TheApp()->Quit(); });
    w->TheSimulation();
    QCOMPARE(List()->ListCount(), 6);
    QCOMPARE(testing::MainWindows().size(), size_t(2));  // nothing closes under the run
    testing::Settle();
    QCOMPARE(testing::MainWindows().size(), size_t(0));
  }

  void inputIsHeldBackDuringARun() {
    auto* reset = &w->Find<BevelButton>("BevelButtonReset");
    Set("PMutRate1To2", "0.01");
    const auto hook = testing::AtGeneration(2, [reset] {
      QTest::mouseClick(reset->Widget(), Qt::LeftButton);
      QTest::keyClick(reset->Widget(), Qt::Key_D, Qt::ControlModifier);
    });
    w->TheSimulation();
    QCOMPARE(w->Find<EditField>("PMutRate1To2").Text(), QStringLiteral("0.01"));
    QCOMPARE(List()->ListCount(), testing::DefaultGenerations() + 1);
  }
};

QTEST_MAIN(TestRun)
#include "test_run.moc"
