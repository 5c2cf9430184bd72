// The side panel: its triangle, who redraws the two plots and what they show.
#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest>
#include <cstdlib>

#include "graph/plot_can.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "support/app_fixture.h"

namespace {

// Eight fields feed the plots; the other two feed only the run.
const char* const kPlotFields[] = {"PFitnessA1A1", "PFitnessA1A2", "PFitnessA2A2", "PMutRate1To2",
                                   "PMutRate2To1", "PFracMigrants", "PFreqInSource", "PInbrCoeff"};

// The pictures are 16 bits deep, so colours come back only approximately.
bool Near(Color a, Color b) {
  return std::abs(RedOf(a) - RedOf(b)) <= 8 && std::abs(GreenOf(a) - GreenOf(b)) <= 8 &&
         std::abs(BlueOf(a) - BlueOf(b)) <= 8;
}

// w white, g the mean-fitness green, o the change orange, k black.
Color ColourOf(QChar c) {
  switch (c.toLatin1()) {
    case 'g': return RGB(50, 150, 60);
    case 'o': return RGB(241, 150, 0);
    case 'k': return RGB(0, 0, 0);
    default: return RGB(255, 255, 255);
  }
}

// "*" every column or row of the plot, "n" one, "a-b" a range.
std::pair<int, int> Span(const QString& s, int size) {
  if (s == QLatin1String("*")) return {0, size - 1};
  const QStringList ends = s.split(QLatin1Char('-'));
  return {ends.first().toInt(), ends.last().toInt()};
}

}  // namespace

class TestSidePanel : public testing::ProgramTest {
  Q_OBJECT


  PlotCan* Plot(const char* name) const { return w->Find<PlotCan>(QString::fromLatin1(name)); }
  EditField* Field(const char* name) const { return w->Find<EditField>(QString::fromLatin1(name)); }

  // Edits of the form "Field=text"; an edit that changes nothing still redraws both plots.
  void Apply(const QStringList& edits) {
    for (const QString& edit : edits) {
      const qsizetype at = edit.indexOf(QLatin1Char('='));
      Field(edit.left(at).toLatin1().constData())->SetText(edit.mid(at + 1));
    }
    w->PFitnessA1A1_TextChange();
  }

  // The topmost row in column x that is not white; -1 for none.
  static int TopInk(Graphics& g, int x) {
    for (int y = 0; y < 100; ++y)
      if (g.Pixel(x, y) != RGB(255, 255, 255)) return y;
    return -1;
  }

  void ClickTriangle() {
    static_cast<QAbstractButton*>(w->Find<DisclosureTriangle>(QStringLiteral("DisclosureTriangleMore"))->Widget())
        ->click();
  }

 private slots:

  void NothingButTheTriggersDrawsThePlots() {
    QVERIFY(!Plot("MeanFitCan")->Backdrop());
    QVERIFY(!Plot("DeltaCan")->Backdrop());
    // The start frequency and the population size feed only the run, and a run draws no plot.
    Field("PStartFreqA1")->SetText(QStringLiteral("0.3"));
    Field("PPopSize")->SetText(QStringLiteral("100"));
    w->TheSimulation();
    testing::Settle();
    QVERIFY(!Plot("MeanFitCan")->Backdrop());
    QVERIFY(!Plot("DeltaCan")->Backdrop());
    Field("PInbrCoeff")->SetText(QStringLiteral("0.1"));
    for (const char* name : {"MeanFitCan", "DeltaCan"}) {
      const PictureRef& pic = Plot(name)->Backdrop();
      QVERIFY(pic);
      QCOMPARE(pic->Width(), 140);
      QCOMPARE(pic->Height(), 100);
      QCOMPARE(pic->Depth(), 16);
    }
  }

  void TypingRedrawsMeanFitnessThenChange_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("redraws");
    for (const char* name : kPlotFields) QTest::newRow(name) << QString::fromLatin1(name) << true;
    QTest::newRow("PStartFreqA1") << QStringLiteral("PStartFreqA1") << false;
    QTest::newRow("PPopSize") << QStringLiteral("PPopSize") << false;
  }
  void TypingRedrawsMeanFitnessThenChange() {
    QFETCH(QString, field);
    QFETCH(bool, redraws);
    QStringList log;
    Plot("MeanFitCan")->Bind(QStringLiteral("Update"), [&] {
      log << QStringLiteral("MeanFitCan");
      w->MeanFitCan_Update();
    });
    Plot("DeltaCan")->Bind(QStringLiteral("Update"), [&] {
      log << QStringLiteral("DeltaCan");
      w->DeltaCan_Update();
    });
    auto* edit = w->Find<EditField>(field)->Widget()->findChild<QLineEdit*>();
    QVERIFY(edit);
    QTest::keyClicks(edit, QStringLiteral("5"));
    const QStringList expected =
        redraws ? QStringList{QStringLiteral("MeanFitCan"), QStringLiteral("DeltaCan")} : QStringList{};
    QCOMPARE(log, expected);
    QCOMPARE(bool(Plot("MeanFitCan")->Backdrop()), redraws);
    QCOMPARE(bool(Plot("DeltaCan")->Backdrop()), redraws);
  }

  void TriangleWidensAndRedraws() {
    QCOMPARE(w->Width(), 534);
    PictureRef before[2];
    for (bool open : {true, false}) {
      ClickTriangle();
      QCOMPARE(w->Width(), open ? 750 : 534);
      QCOMPARE(w->Height(), 530);
      int i = 0;
      for (const char* name : {"MeanFitCan", "DeltaCan"}) {
        const PictureRef& now = Plot(name)->Backdrop();
        QVERIFY(now);
        QVERIFY(now != before[i]);  // also when no parameter changed
        before[i++] = now;
      }
    }
  }

  // Probes "<M|D> <columns> <rows> <colour>", with '!' before a colour that must not appear.
  void Pictures_data() {
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("probes");
    const QStringList flatZeroLine = {"D * 50 k", "D * 0-49 w", "D * 51-99 w"};
    QTest::newRow("defaults") << QStringList{} << QStringList{"M * 0-1 g", "M * 2-99 w"} + flatZeroLine;
    QTest::newRow("all genotypes lethal")
        << QStringList{"PFitnessA1A1=0", "PFitnessA1A2=0", "PFitnessA2A2=0"} << QStringList{"M * * w"} + flatZeroLine;
    QTest::newRow("A2A2 lethal") << QStringList{"PFitnessA2A2=0"}
                                 << QStringList{"M 0 * w", "M 1 99 g", "M 139 0-1 g", "M 139 2-99 w"};
    QTest::newRow("heterozygote advantage")
        << QStringList{"PFitnessA1A1=0.9", "PFitnessA2A2=0.8"}
        << QStringList{"M 93 0 g", "M 0 0-13 w", "M 0 14 g", "M 139 0-2 w", "M 139 3 g"};
    QTest::newRow("mutation")
        << QStringList{"PMutRate1To2=0.01"}
        << QStringList{"M * 0-1 g", "D 2-139 0 k", "D 0 0 o", "D 70 50 o", "D 70 1-48 w", "D 139 99 o"};
    QTest::newRow("migration") << QStringList{"PFracMigrants=0.1"}
                               << QStringList{"D 0-60 50 k", "D 80-139 50 k", "D 0 0 o", "D 70 50 o", "D 139 99 o"};
    // No change is negative, so the zero line lies just below the picture.
    QTest::newRow("A2A2 half fit") << QStringList{"PFitnessA2A2=0.5"}
                                   << QStringList{"D * * !k", "D 0 99 o", "D 139 99 o"};
  }
  void Pictures() {
    QFETCH(QStringList, edits);
    QFETCH(QStringList, probes);
    Apply(edits);
    for (const QString& probe : probes) {
      const QStringList part = probe.split(QLatin1Char(' '));
      Graphics& g = Plot(part[0] == QLatin1String("M") ? "MeanFitCan" : "DeltaCan")->Backdrop()->GetGraphics();
      const bool absent = part[3].startsWith(QLatin1Char('!'));
      const Color colour = ColourOf(part[3].back());
      const auto [x0, x1] = Span(part[1], 140);
      const auto [y0, y1] = Span(part[2], 100);
      for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
          if (Near(g.Pixel(x, y), colour) == absent)
            QFAIL(qPrintable(
                QStringLiteral("%1: pixel (%2, %3) is %4").arg(probe).arg(x).arg(y).arg(g.Pixel(x, y), 6, 16)));
    }
  }

  // The curve rises to row 0 at the peak's column and falls after it.
  void MeanFitnessPeak_data() {
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<int>("peak");
    QTest::newRow("A2A2 lethal") << QStringList{"PFitnessA2A2=0"} << 139;
    QTest::newRow("A1A1 lethal") << QStringList{"PFitnessA1A1=0"} << 0;
    QTest::newRow("heterozygote advantage") << QStringList{"PFitnessA1A1=0.9", "PFitnessA2A2=0.8"} << 93;
    QTest::newRow("mirrored advantage") << QStringList{"PFitnessA1A1=0.8", "PFitnessA2A2=0.9"} << 46;
    QTest::newRow("inbred advantage") << QStringList{"PFitnessA1A1=0.9", "PFitnessA2A2=0.8", "PInbrCoeff=0.5"}
                                      << 116;
  }
  void MeanFitnessPeak() {
    QFETCH(QStringList, edits);
    QFETCH(int, peak);
    Apply(edits);
    Graphics& g = Plot("MeanFitCan")->Backdrop()->GetGraphics();
    QCOMPARE(TopInk(g, peak), 0);
    for (int x = 1; x < 139; ++x) {
      const int here = TopInk(g, x), next = TopInk(g, x + 1);
      QVERIFY2(here >= 0 && next >= 0, qPrintable(QString::number(x)));
      QVERIFY2(x < peak ? next <= here : next >= here, qPrintable(QString::number(x)));
    }
  }

  // Texts that are no number or an absurd one must still give two whole pictures.
  void StrangeTexts_data() {
    QTest::addColumn<QStringList>("edits");
    const QStringList texts = {"nan", "1e999", "-1e999", "", QString(10000, QLatin1Char('9')), "1e-320", "-1"};
    for (const QString& text : texts) {
      QStringList edits;
      for (const char* name : kPlotFields) edits << QString::fromLatin1(name) + QLatin1Char('=') + text;
      QTest::newRow(qPrintable("every field " + text.left(8))) << edits;
      for (const char* name : kPlotFields)
        QTest::newRow(qPrintable(QString::fromLatin1(name) + " " + text.left(8)))
            << QStringList{QString::fromLatin1(name) + QLatin1Char('=') + text};
    }
    QTest::newRow("opposite infinite fitnesses") << QStringList{"PFitnessA1A1=1e999", "PFitnessA2A2=-1e999"};
    QTest::newRow("infinite fitness and tiny mutation") << QStringList{"PFitnessA1A1=1e999", "PMutRate1To2=1e-320"};
    QTest::newRow("huge migration") << QStringList{"PFracMigrants=1e300", "PFreqInSource=1e300"};
    QTest::newRow("opposite infinite migration") << QStringList{"PFracMigrants=1e999", "PFreqInSource=-1e999"};
  }
  void StrangeTexts() {
    QFETCH(QStringList, edits);
    Apply(edits);
    for (const char* name : {"MeanFitCan", "DeltaCan"}) {
      const PictureRef& pic = Plot(name)->Backdrop();
      QVERIFY(pic);
      QCOMPARE(pic->Width(), 140);
      QCOMPARE(pic->Height(), 100);
    }
  }
};

QTEST_MAIN(TestSidePanel)
#include "test_side_panel.moc"
