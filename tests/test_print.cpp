// File > Print: what the page shows, where, and that printing leaves the window alone.
#include <QAbstractButton>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "graph/cache_can.h"
#include "graph/copy_box.h"
#include "platform/bevel_button.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/services.h"
#include "platform/static_text.h"
#include "platform/text.h"
#include "simulation/parameter_fields.h"
#include "support/app_fixture.h"
#include "support/recording_graphics.h"

using testing::DrawLog;
using Edits = QList<QPair<QString, QString>>;
using Ints = QList<int>;

namespace {

// The report's parameter lines are drawn at this x. Its heading sits 5 to the left at x 90, which
// is why the tests read column 90 first and then this column.
const int kReportX = 95;
// The ending column's lines are drawn at this x, and its heading at x 370.
const int kEndingX = 375;

// Prints the window on a recording page and returns what was drawn.
std::shared_ptr<DrawLog> PrintPage(WindowFrA1vsG* w) {
  // The log is shared with the recording page, so what was drawn is still readable after Print has
  // given up the page.
  auto log = std::make_shared<DrawLog>();
  // While this guard lives, the printer dialog is replaced by a factory that hands out a recording
  // page. The guard ends when PrintPage returns, so a later dialog gets whatever was in place
  // before.
  const PrinterDialogReplacementScope page([log] { return std::make_unique<testing::RecordingGraphics>(log); });
  w->Print();
  return log;
}

// A field's default text as the page prints it.
QString DefaultValue(Parameter parameter) { return Str(Val(testing::DefaultText(parameter))); }

void SetField(WindowFrA1vsG* w, const QString& name, const QString& text) {
  w->Find<EditField>(name).SetText(text);
}

// The texts, and their y, of one column of the report.
QStringList ColumnTexts(const DrawLog& log, int x) {
  // Strings keep the order in which they were drawn. A column is every string whose x matches
  // exactly, so a string one pixel off drops out of the column.
  QStringList texts;
  for (const auto& s : log.strings)
    if (s.x == x) texts << s.text;
  return texts;
}
Ints ColumnYs(const DrawLog& log, int x) {
  // Same filter as ColumnTexts, so the two lists line up entry by entry.
  Ints ys;
  for (const auto& s : log.strings)
    if (s.x == x) ys << s.y;
  return ys;
}

// These are the five labels that hold the final frequencies; the ending column prints one line for
// each.
const char* const kFinals[] = {"FinFrA1", "FinFrA2", "FinFrA1A1", "FinFrA1A2", "FinFrA2A2"};

}  // namespace

// Each slot works on the window w that the ProgramTest fixture provides.
class TestPrint : public testing::ProgramTest {
  Q_OBJECT

  // Every field and final label holds the text; the page prints what Val makes of it.
  void BadText(const QString& text, const QString& value, const QString& oneMinus) {
    // Every field leaves its default text. That makes each force print its own lines instead of
    // its off line, giving 11 lines at kReportX: two start frequencies, three fitnesses, two
    // rates, two migration lines, population size and inbreeding coefficient.
    for (const ParameterField& field : kParameterFields) SetField(w, field.name, text);
    for (const char* name : kFinals) w->Find<StaticText>(name).SetText(text);
    const auto log = PrintPage(w);

    const QStringList report = ColumnTexts(*log, kReportX);
    QCOMPARE(int(report.size()), 11);
    QCOMPARE(report[1], "Starting frequency of allele A2: " + oneMinus);
    for (int i = 0; i < report.size(); ++i)
      if (i != 1) QVERIFY2(report[i].endsWith(": " + value), qPrintable(report[i].left(80)));
    const QStringList ending = ColumnTexts(*log, kEndingX);
    QCOMPARE(int(ending.size()), 5);
    for (const QString& line : ending) QVERIFY2(line.endsWith(": " + value), qPrintable(line.left(80)));
    // Bad text must not change the graph's lines: 1 x axis + 6 x ticks + 11 y ticks + 1 y axis.
    QCOMPARE(int(log->lines.size()), 19);
  }

 private slots:
  // The graph picture, axes and titles, all at text size 10.
  void graphAndAxes() {
    // One run first, so the graph picture holds a drawn curve when it is printed.
    w->TheSimulation();
    const auto log = PrintPage(w);
    QVERIFY(log->destroyed);  // the page is given up when Print returns

    QCOMPARE(int(log->pictures.size()), 1);
    // The page draws the graph's own cache picture, compared by pointer, with its top-left corner
    // at (150, 50).
    QCOMPARE(log->pictures[0].picture, w->Find<CacheCan>("TheGraph").Cache.get());
    QCOMPARE(log->pictures[0].x, 150);
    QCOMPARE(log->pictures[0].y, 50);

    // Only the first and the last line are checked by position. The axes bracket the 6 x ticks and
    // 11 y ticks.
    QCOMPARE(int(log->lines.size()), 1 + 6 + 11 + 1);
    const auto& xAxis = log->lines.front();
    // The x axis runs 300 pixels along y 252. The y axis below covers the 202 pixels from 50 to
    // 252.
    QCOMPARE(Ints({xAxis.x1, xAxis.y1, xAxis.x2, xAxis.y2}), Ints({150, 252, 450, 252}));
    const auto& yAxis = log->lines.back();
    QCOMPARE(Ints({yAxis.x1, yAxis.y1, yAxis.x2, yAxis.y2}), Ints({150, 50, 150, 252}));

    const QList<std::tuple<QString, int, int>> titles = {
        {"Frequency", 65, 141}, {"of allele A1", 65, 157}, {"Generation", 280, 284}};
    for (const auto& [text, x, y] : titles) {
      const auto* s = log->Find(text);
      QVERIFY2(s, qPrintable(text));
      QCOMPARE(s->x, x);
      QCOMPARE(s->y, y);
    }
    for (const auto& s : log->strings) QCOMPARE(s.size, 10.0);
  }

  // The parameter column: texts and positions, from the field texts as they
  // stand after a default run and later edits.
  void report_data() {
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Ints>("ys");
    // At their defaults, each force prints one off line. Groups are 32 apart and lines within a
    // group 16 apart: 364 and 380 for the two start frequencies, then 412 for selection.
    QTest::newRow("defaults") << Edits{}
                              << QStringList{"Model parameters:", "Starting frequency of allele A1: 0.5",
                                             "Starting frequency of allele A2: 0.5", "No selection", "No mutation",
                                             "No migration", "No drift", "Random mating"}
                              << Ints{332, 364, 380, 412, 444, 476, 508, 540};
    // Every field leaves its default, so every force prints its lines. "1e-5" comes out in
    // standard form as "1e-05".
    QTest::newRow("every test failing")
        << Edits{{"PStartFreqA1", "0.3"},  {"PFitnessA1A1", "0.9"},  {"PFitnessA1A2", "1"},
                 {"PFitnessA2A2", "0.8"},  {"PMutRate1To2", "1e-5"}, {"PMutRate2To1", "0.001"},
                 {"PFracMigrants", "0.1"}, {"PFreqInSource", "0.2"}, {"PPopSize", "100"},
                 {"PInbrCoeff", "0.25"}}
        << QStringList{"Model parameters:",
                       "Starting frequency of allele A1: 0.3",
                       "Starting frequency of allele A2: 0.7",
                       "Fitness of genotype A1A1: 0.9",
                       "Fitness of genotype A1A2: 1",
                       "Fitness of genotype A2A2: 0.8",
                       "Mutation rate from A1 to A2: 1e-05",
                       "Mutation rate from A2 to A1: 0.001",
                       "Fraction of migrants each generation: 0.1",
                       "Frequency of A1 in source populations: 0.2",
                       "Population size: 100",
                       "Inbreeding coefficient: 0.25"}
        << Ints{332, 364, 380, 412, 428, 444, 476, 492, 524, 540, 572, 604};
    // Texts are compared, not numbers: "1" is not "1.0".
    QTest::newRow("fitness typed as 1")
        << Edits{{"PStartFreqA1", "0.5"}, {"PFitnessA1A2", "1"}}
        << QStringList{"Model parameters:", "Starting frequency of allele A1: 0.5",
                       "Starting frequency of allele A2: 0.5", "Fitness of genotype A1A1: 1",
                       "Fitness of genotype A1A2: 1", "Fitness of genotype A2A2: 1", "No mutation", "No migration",
                       "No drift", "Random mating"}
        << Ints{332, 364, 380, 412, 428, 444, 476, 508, 540, 572};
    // "INFINITE" in upper case still counts as no drift. Only the A2-to-A1 rate changed, yet both
    // rate lines print, the other one as 0. ".05" prints as "0.05".
    QTest::newRow("one rate, migrants, case of Infinite")
        << Edits{{"PStartFreqA1", "0.5"}, {"PMutRate2To1", "2e-3"}, {"PFracMigrants", ".05"},
                 {"PFreqInSource", "0.5"},  {"PPopSize", "INFINITE"}}
        << QStringList{"Model parameters:",
                       "Starting frequency of allele A1: 0.5",
                       "Starting frequency of allele A2: 0.5",
                       "No selection",
                       "Mutation rate from A1 to A2: 0",
                       "Mutation rate from A2 to A1: 0.002",
                       "Fraction of migrants each generation: 0.05",
                       "Frequency of A1 in source populations: 0.5",
                       "No drift",
                       "Random mating"}
        << Ints{332, 364, 380, 412, 444, 460, 492, 508, 540, 572};
    // Values print in standard form, 1 - p in double precision.
    QTest::newRow("standard forms") << Edits{{"PStartFreqA1", "0.10"}, {"PInbrCoeff", "+0.50"}}
                                    << QStringList{"Model parameters:", "Starting frequency of allele A1: 0.1",
                                                   "Starting frequency of allele A2: 0.9", "No selection",
                                                   "No mutation", "No migration", "No drift",
                                                   "Inbreeding coefficient: 0.5"}
                                    << Ints{332, 364, 380, 412, 444, 476, 508, 540};
  }
  void report() {
    QFETCH(Edits, edits);
    QFETCH(QStringList, lines);
    QFETCH(Ints, ys);
    w->TheSimulation();
    for (const auto& [field, text] : edits) SetField(w, field, text);
    const auto log = PrintPage(w);
    // The heading at x 90 comes first, then the lines at kReportX, matching the order of the
    // expected list.
    QCOMPARE(ColumnTexts(*log, 90) + ColumnTexts(*log, kReportX), lines);
    QCOMPARE(ColumnYs(*log, 90) + ColumnYs(*log, kReportX), ys);
  }

  // Each field changed alone: a force's lines replace its off line as soon as
  // one of its fields leaves its default text, and only that force's. The
  // force's other fields print their default texts' values.
  void forceOffLines_data() {
    QTest::addColumn<Parameter>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("offLine");
    QTest::addColumn<QStringList>("lines");
    // The defaults are put through Val and Str just as the page does, so the expected lines follow
    // whatever the default texts are.
    const QString w11 = DefaultValue(Parameter::FitnessA1A1), w12 = DefaultValue(Parameter::FitnessA1A2),
                  w22 = DefaultValue(Parameter::FitnessA2A2), u = DefaultValue(Parameter::MutRate1To2),
                  v = DefaultValue(Parameter::MutRate2To1), pm = DefaultValue(Parameter::FreqInSource);
    QTest::newRow("A1A1 fitness") << Parameter::FitnessA1A1 << "0.9" << "No selection"
        << QStringList{"Fitness of genotype A1A1: 0.9", "Fitness of genotype A1A2: " + w12,
                       "Fitness of genotype A2A2: " + w22};
    QTest::newRow("A1A2 fitness") << Parameter::FitnessA1A2 << "1.2" << "No selection"
        << QStringList{"Fitness of genotype A1A1: " + w11, "Fitness of genotype A1A2: 1.2",
                       "Fitness of genotype A2A2: " + w22};
    QTest::newRow("A2A2 fitness") << Parameter::FitnessA2A2 << "0.5" << "No selection"
        << QStringList{"Fitness of genotype A1A1: " + w11, "Fitness of genotype A1A2: " + w12,
                       "Fitness of genotype A2A2: 0.5"};
    QTest::newRow("rate A1 to A2") << Parameter::MutRate1To2 << "0.01" << "No mutation"
        << QStringList{"Mutation rate from A1 to A2: 0.01", "Mutation rate from A2 to A1: " + v};
    QTest::newRow("rate A2 to A1") << Parameter::MutRate2To1 << "0.02" << "No mutation"
        << QStringList{"Mutation rate from A1 to A2: " + u, "Mutation rate from A2 to A1: 0.02"};
    QTest::newRow("fraction of migrants") << Parameter::FracMigrants << "0.1" << "No migration"
        << QStringList{"Fraction of migrants each generation: 0.1", "Frequency of A1 in source populations: " + pm};
    // Here only the source frequency changes, and the row expects the migration off line to stay.
    QTest::newRow("source frequency, no migrants") << Parameter::FreqInSource << "0.9" << "No migration"
        << QStringList{"No migration"};
    QTest::newRow("population size") << Parameter::PopSize << "100" << "No drift"
        << QStringList{"Population size: 100"};
    QTest::newRow("inbreeding coefficient") << Parameter::InbrCoeff << "0.25" << "Random mating"
        << QStringList{"Inbreeding coefficient: 0.25"};
  }
  void forceOffLines() {
    QFETCH(Parameter, field);
    QFETCH(QString, text);
    QFETCH(QString, offLine);
    QFETCH(QStringList, lines);
    // The start frequency has no off line; it prints whatever the field holds.
    SetField(w, "PStartFreqA1", "0.5");
    SetField(w, ParameterFieldOf(field).name, text);
    const QStringList offLines = {"Starting frequency of allele A1: 0.5", "Starting frequency of allele A2: 0.5",
                                  "No selection", "No mutation", "No migration", "No drift", "Random mating"};
    // This is the off line's place in the default column. For example, "No mutation" is at index
    // 3, so the expectation is the first 3 lines, then the two rate lines, then the last 3.
    const qsizetype at = offLines.indexOf(offLine);
    QVERIFY(at >= 0);
    QCOMPARE(ColumnTexts(*PrintPage(w), kReportX), offLines.mid(0, at) + lines + offLines.mid(at + 1));
  }

  void heading_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("runs");
    QTest::addColumn<QString>("heading");
    QTest::newRow("single") << "RadioButtonSingle" << 1 << "Model parameters:";
    QTest::newRow("multiple") << "RadioButtonMultiple" << 2 << "Model parameters (final run):";
    QTest::newRow("auto") << "RadioButtonAuto" << 3 << "Model parameters:";
  }
  void heading() {
    QFETCH(QString, radio);
    QFETCH(int, runs);
    QFETCH(QString, heading);
    // The click goes through the underlying button widget, so the radio button's own click
    // handling runs.
    static_cast<QAbstractButton*>(w->Find<RadioButton>(radio).Widget())->click();
    // Multiple mode gets two runs, so a final run exists that the heading can refer to.
    for (int i = 0; i < runs; ++i) w->TheSimulation();
    const auto log = PrintPage(w);
    // Column 90 holds nothing but the heading.
    QCOMPARE(ColumnTexts(*log, 90), QStringList{heading});
  }

  // The ending column reads the final-frequency labels; empty ones print 0.
  void ending_data() {
    QTest::addColumn<bool>("run");
    QTest::addColumn<QStringList>("lines");
    const QStringList afterRun = {"Ending frequencies:", "Allele A1: 0.5",     "Allele A2: 0.5",
                                  "Genotype A1A1: 0.25", "Genotype A1A2: 0.5", "Genotype A2A2: 0.25"};
    const QStringList empty = {"Ending frequencies:", "Allele A1: 0",     "Allele A2: 0",
                               "Genotype A1A1: 0",    "Genotype A1A2: 0", "Genotype A2A2: 0"};
    QTest::newRow("after a run") << true << afterRun;
    QTest::newRow("before any run") << false << empty;
  }
  void ending() {
    QFETCH(bool, run);
    QFETCH(QStringList, lines);
    if (run) {
      // With A1 at 0.5 and no inbreeding, the expected labels are the proportions 0.5², 2·0.5·0.5
      // and 0.5², i.e. 0.25, 0.5 and 0.25. The row expects the default run to leave them there.
      SetField(w, "PStartFreqA1", "0.5");
      SetField(w, "PInbrCoeff", "0");
      w->TheSimulation();
    }
    const auto log = PrintPage(w);
    QCOMPARE(ColumnTexts(*log, 370) + ColumnTexts(*log, kEndingX), lines);
    QCOMPARE(ColumnYs(*log, 370) + ColumnYs(*log, kEndingX), Ints({332, 364, 380, 412, 428, 444}));
  }

  // X ticks at 150 .. 450, labels moved left by 3 per character.
  void xTicks_data() {
    QTest::addColumn<int>("generations");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<Ints>("xs");
    QTest::newRow("15") << 15 << QStringList{"0", "3", "6", "9", "12", "15"} << Ints{147, 207, 267, 327, 384, 444};
    QTest::newRow("500") << 500 << QStringList{"0", "100", "200", "300", "400", "500"}
                         << Ints{147, 201, 261, 321, 381, 441};
    QTest::newRow("10,000") << 10000 << QStringList{"0", "2000", "4000", "6000", "8000", "10000"}
                            << Ints{147, 198, 258, 318, 378, 435};
    QTest::newRow("100,000") << 100000 << QStringList{"0", "20000", "40000", "60000", "80000", "100000"}
                             << Ints{147, 195, 255, 315, 375, 432};
  }
  void xTicks() {
    QFETCH(int, generations);
    QFETCH(QStringList, labels);
    QFETCH(Ints, xs);
    // Only the generation count changes; no run is needed for the axis labels.
    w->Find<BevelButton>("BevelButtonNumGens").Choose(testing::EntryFor(generations));
    const auto log = PrintPage(w);
    Ints tickXs;
    for (const auto& l : log->lines)
      if (l.y1 == 252 && l.y2 == 254) {
        QCOMPARE(l.x2, l.x1);
        tickXs << l.x1;
      }
    // Whatever the count, the ticks are 300 / 5 = 60 apart.
    QCOMPARE(tickXs, Ints({150, 210, 270, 330, 390, 450}));
    QStringList texts;
    Ints labelXs;
    for (const auto& s : log->strings)
      if (s.y == 266) {
        texts << s.text;
        labelXs << s.x;
      }
    QCOMPARE(texts, labels);
    // Each label sits 3 pixels left of its tick for every character. For example, "12" lands at
    // 390 - 6 = 384 and "10000" at 450 - 15 = 435.
    QCOMPARE(labelXs, xs);
  }

  // Y ticks from the top each time (truncated), labels 1 .. 0 beside them.
  void yTicks() {
    const auto log = PrintPage(w);
    // The step is 202 / 10 = 20.2, added from 50 and truncated each time. The fifth step gives 50
    // + 101 = 151, and the tenth gives 252.
    const Ints ys = {50, 70, 90, 110, 130, 151, 171, 191, 211, 231, 252};
    const QStringList labels = {"1", "0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1", "0"};
    Ints tickYs;
    for (const auto& l : log->lines)
      if (l.x1 == 148 && l.x2 == 150) {
        QCOMPARE(l.y2, l.y1);
        tickYs << l.y1;
      }
    QCOMPARE(tickYs, ys);
    QStringList texts;
    for (const auto& s : log->strings)
      if (s.x == 139 || s.x == 130) {
        const int j = int(texts.size());
        // The one-character labels "1" and "0" sit at x 139. The three-character labels sit at x
        // 130.
        QCOMPARE(s.x, (j == 0 || j == 10) ? 139 : 130);
        // Each label's baseline is 4 pixels below its tick.
        QCOMPARE(s.y, ys[j] + 4);
        texts << s.text;
      }
    QCOMPARE(texts, labels);
  }

  // Cancel draws nothing and changes nothing in the window.
  void cancel() {
    SetField(w, "PMutRate1To2", "0.01");
    w->Find<RadioButton>("RadioButtonMultiple").SetValue(true);
    w->TheSimulation();
    auto* graph = &w->Find<CacheCan>("TheGraph");
    // A copy is taken so the comparison later sees any drawing made into the cache in the
    // meantime.
    const QImage before = graph->Cache->Image().copy();
    const Color colour = graph->Cache->GetGraphics().ForeColor();
    const int rows = w->Find<CopyBox>("ListBoxData").ListCount();
    QStringList finals;
    for (const char* name : kFinals) finals << w->Find<StaticText>(name).Text();

    int asked = 0;
    // Returning no page stands for a dialog the user cancelled.
    const PrinterDialogReplacementScope cancel([&asked]() -> std::unique_ptr<Graphics> {
      ++asked;
      return nullptr;
    });
    // A cancelled print makes the action report false, and the dialog is asked for exactly once.
    QVERIFY(!w->FilePrint_Action());
    QCOMPARE(asked, 1);

    QCOMPARE(graph->Cache->Image(), before);
    QCOMPARE(graph->Cache->GetGraphics().ForeColor(), colour);
    QCOMPARE(w->Find<CopyBox>("ListBoxData").ListCount(), rows);
    QStringList finalsAfter;
    for (const char* name : kFinals) finalsAfter << w->Find<StaticText>(name).Text();
    QCOMPARE(finalsAfter, finals);
    QCOMPARE(w->Find<EditField>("PMutRate1To2").Text(), QString("0.01"));
    QVERIFY(w->Find<RadioButton>("RadioButtonMultiple").Value());
    // The generation menu still holds the entry the window opens with.
    QCOMPARE(w->Find<BevelButton>("BevelButtonNumGens").MenuValue(), kDefaultGenerationEntry);
  }

  // Text that is no number prints what Val makes of it, in every line.
  void badTexts_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("oneMinus");
    // Non-numbers, the empty text and 10000 letters all print as 0, so A2 reads 1.
    QTest::newRow("no number") << QStringList{"nan", "", QString(10000, 'x')} << "0" << "1";
    // Texts too large for a double, including 10000 sevens, print as Infinity.
    QTest::newRow("too large") << QStringList{"1e999", QString(10000, '7')} << "Infinity" << "-Infinity";
    QTest::newRow("too small") << QStringList{"-1e999"} << "-Infinity" << "Infinity";
  }
  void badTexts() {
    QFETCH(QStringList, texts);
    QFETCH(QString, value);
    QFETCH(QString, oneMinus);
    for (const QString& text : texts) {
      BadText(text, value, oneMinus);
      // A failed QCOMPARE inside BadText returns only from BadText. This check keeps the loop from
      // going on to the next text after a failure.
      if (QTest::currentTestFailed()) return;
    }
  }

  // A real page: a complete PDF file once Print returns.
  void pdfFile() {
    // The temporary directory and the PDF in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("page.pdf");
    // This page writes a real PDF to the given path instead of recording.
    const PrinterDialogReplacementScope pdf([path] { return PdfPageGraphics(path); });
    w->TheSimulation();
    w->Print();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // The end-of-file marker shows the file was finished by the time Print returned.
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
  }
};

// Runs the slots in the order they are declared, each data-driven slot once per row of its _data
// table.
QTEST_MAIN(TestPrint)
#include "test_print.moc"
