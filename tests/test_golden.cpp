// The windows and menus as the user sees them, compared pixel for pixel with
// pictures kept under tests/golden. A changed caption, font, alignment,
// position, menu text or shortcut changes a picture.
//
// scripts/update-golden.sh writes the pictures afresh; look at each one that
// changed before committing it.
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QtTest>
#include <utility>

#include "infowindows/window_about.h"
#include "infowindows/window_manual.h"
#include "infowindows/window_splash.h"
#include "platform/bevel_button.h"
#include "platform/edit_field.h"
#include "platform/fonts.h"
#include "simulation/parameter_fields.h"
#include "support/app_fixture.h"
#include "support/picture_compare.h"

namespace {

using testing::TheOpenWindow;

// Selection against A2A2 as the worked-case pictures show it, field by field.
const std::pair<Parameter, const char*> kWorkedCase[] = {
    {Parameter::StartFreqA1, "0.5"}, {Parameter::FitnessA1A1, "1.0"},  {Parameter::FitnessA1A2, "1.0"},
    {Parameter::FitnessA2A2, "0.5"}, {Parameter::MutRate1To2, "0"},    {Parameter::MutRate2To1, "0"},
    {Parameter::FracMigrants, "0"},  {Parameter::FreqInSource, "0.5"}, {Parameter::PopSize, "Infinite"},
    {Parameter::InbrCoeff, "0"},
};

bool Updating() { return qEnvironmentVariableIsSet("QUINTARO_UPDATE_GOLDEN"); }

// Compares with tests/golden/<name>.png; on a difference the picture made now
// is written next to the build output and the message says where.
void Compare(const QImage& grabbed, const QString& name) {
  const QImage actual = grabbed.convertToFormat(QImage::Format_RGB32);
  const QString goldenPath = QStringLiteral(QUINTARO_GOLDEN_DIR "/") + name + QStringLiteral(".png");
  if (Updating()) {
    QVERIFY2(actual.save(goldenPath), qPrintable(goldenPath));
    return;
  }
  const QImage expected(goldenPath);
  QVERIFY2(!expected.isNull(), qPrintable("missing " + goldenPath + " (scripts/update-golden.sh makes it)"));
  const QString where = testing::PictureDifference(actual, expected.convertToFormat(QImage::Format_RGB32));
  if (where.isEmpty()) return;

  QDir().mkpath(QStringLiteral(QUINTARO_ACTUAL_DIR));
  const QString actualPath = QStringLiteral(QUINTARO_ACTUAL_DIR "/") + name + QStringLiteral(".png");
  actual.save(actualPath);
  QFAIL(qPrintable(name + ": " + where + "; the picture made now is " + actualPath + ", the expected one " +
                   goldenPath));
}

// The whole window, frame contents and menu bar included.
QImage WindowPicture(QWidget* window) {
  window->ensurePolished();
  QCoreApplication::processEvents();
  return window->grab().toImage();
}

}  // namespace

class TestGolden : public testing::ProgramTest {
  Q_OBJECT

  void Set(const char* field, const QString& text) { w->Find<EditField>(field).SetText(text); }

 private slots:
  // The pictures hold only fonts that scripts/deps.sh installs.
  void fontsAreTheInstalledOnes() {
    QCOMPARE(QFontInfo(SystemFont(12, false, false)).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("DejaVu Sans"));
  }

  void mainWindow_data() {
    QTest::addColumn<bool>("workedCase");
    QTest::addColumn<bool>("sidePanel");
    QTest::newRow("main-default") << false << false;
    QTest::newRow("main-worked-case") << true << false;
    QTest::newRow("main-side-panel") << true << true;
  }
  void mainWindow() {
    QFETCH(bool, workedCase);
    QFETCH(bool, sidePanel);
    if (workedCase) {
      // Every field and choice the picture shows is typed or chosen here, so
      // that only main-default depends on what a window opens with.
      for (const auto& [field, text] : kWorkedCase) Set(ParameterFieldOf(field).name, QString::fromLatin1(text));
      w->Find<BevelButton>("BevelButtonNumGens").Choose(testing::EntryFor(15));
      w->Find<BevelButton>("BevelButtonPlotWhat").Choose(testing::PlottedEntryFor("Frequency of allele A1"));
      w->TheSimulation();
    }
    if (sidePanel)
      testing::ClickSidePanelTriangle(w);
    testing::Settle();
    Compare(WindowPicture(w), QString::fromLatin1(QTest::currentDataTag()));
  }

  void menus() {
    const QList<QAction*> titles = w->menuBar()->actions();
    QCOMPARE(titles.size(), 4);
    for (QAction* title : titles) {
      QMenu* menu = title->menu();
      QVERIFY(menu);
      // Opened as a click on its title opens it, so its items are enabled for the window.
      menu->popup(QPoint(0, 0));
      QVERIFY(QTest::qWaitForWindowExposed(menu));
      Compare(menu->grab().toImage(), QStringLiteral("menu-") + title->text().remove(QLatin1Char('&')).toLower());
      menu->hide();
    }
  }

  void infoWindows() {
    WindowSplash* splash = TheOpenWindow<WindowSplash>();
    QVERIFY(splash);
    Compare(WindowPicture(splash), QStringLiteral("splash"));

    QVERIFY(app->DispatchMenu(w, QStringLiteral("AppleAboutQuintaro")));
    WindowAbout* about = TheOpenWindow<WindowAbout>();
    QVERIFY(about);
    Compare(WindowPicture(about), QStringLiteral("about"));

    QVERIFY(app->DispatchMenu(w, QStringLiteral("HelpShowonlinemanual")));
    WindowManual* manual = TheOpenWindow<WindowManual>();
    QVERIFY(manual);
    Compare(WindowPicture(manual), QStringLiteral("manual"));
  }
};

QTEST_MAIN(TestGolden)
#include "test_golden.moc"
