// The side panel: its triangle, who redraws the two plots and what they show.
#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest>

#include "graph/plot_can.h"
#include "platform/bevel_button.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "simulation/parameter_fields.h"
#include "support/app_fixture.h"

class TestSidePanel : public testing::ProgramTest {
  Q_OBJECT

  PlotCan* Plot(const char* name) const { return &w->Find<PlotCan>(QString::fromLatin1(name)); }
  EditField* Field(const char* name) const { return &w->Find<EditField>(QString::fromLatin1(name)); }

 private slots:
  void nothingButTheTriggersDrawsThePlots() {
    QVERIFY(!Plot("MeanFitCan")->Backdrop());
    QVERIFY(!Plot("DeltaCan")->Backdrop());
    // The start frequency and the population size feed only the run, and a run draws no plot.
    Field("PStartFreqA1")->SetText(QStringLiteral("0.3"));
    Field("PPopSize")->SetText(QStringLiteral("100"));
    w->TheSimulation();
    testing::Settle();
    QVERIFY(!Plot("MeanFitCan")->Backdrop());
    QVERIFY(!Plot("DeltaCan")->Backdrop());
    Field("PInbrCoeff")->SetText(testing::DefaultText(Parameter::InbrCoeff) + QStringLiteral("1"));  // not the default
    for (const char* name : {"MeanFitCan", "DeltaCan"}) {
      const PictureRef& pic = Plot(name)->Backdrop();
      QVERIFY(pic);
      QCOMPARE(pic->Width(), 140);
      QCOMPARE(pic->Height(), 100);
      QCOMPARE(pic->Depth(), 16);
    }
  }

  void typingRedrawsMeanFitnessThenChange_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("redraws");
    // Eight fields feed the plots; the start frequency and the population size feed only the run.
    for (std::size_t i = 0; i < kParameterFields.size(); ++i) {
      const auto parameter = static_cast<Parameter>(i);
      const bool runOnly = parameter == Parameter::StartFreqA1 || parameter == Parameter::PopSize;
      QTest::newRow(kParameterFields[i].name) << QString::fromLatin1(kParameterFields[i].name) << !runOnly;
    }
  }
  void typingRedrawsMeanFitnessThenChange() {
    QFETCH(QString, field);
    QFETCH(bool, redraws);
    QStringList log;
    Plot("MeanFitCan")->Bind(Event::Update, [&] {
      log << QStringLiteral("MeanFitCan");
      w->MeanFitCan_Update();
    });
    Plot("DeltaCan")->Bind(Event::Update, [&] {
      log << QStringLiteral("DeltaCan");
      w->DeltaCan_Update();
    });
    auto* edit = w->Find<EditField>(field).Widget()->findChild<QLineEdit*>();
    QVERIFY(edit);
    QTest::keyClicks(edit, QStringLiteral("5"));
    const QStringList expected =
        redraws ? QStringList{QStringLiteral("MeanFitCan"), QStringLiteral("DeltaCan")} : QStringList{};
    QCOMPARE(log, expected);
    QCOMPARE(bool(Plot("MeanFitCan")->Backdrop()), redraws);
    QCOMPARE(bool(Plot("DeltaCan")->Backdrop()), redraws);
  }

  // Reset draws both plots although no text changes, and leaves the panel closed.
  void resetDrawsBothPlots() {
    static_cast<QAbstractButton*>(w->Find<BevelButton>(QStringLiteral("BevelButtonReset")).Widget())->click();
    QVERIFY(Plot("MeanFitCan")->Backdrop());
    QVERIFY(Plot("DeltaCan")->Backdrop());
    QCOMPARE(w->Width(), 534);
  }

  void triangleWidensAndRedraws() {
    QCOMPARE(w->Width(), 534);
    PictureRef before[2];
    for (bool open : {true, false}) {
      testing::ClickSidePanelTriangle(w);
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
};

QTEST_MAIN(TestSidePanel)
#include "test_side_panel.moc"
