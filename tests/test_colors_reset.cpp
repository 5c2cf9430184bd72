// Line colours, line modes, Reset and the plotted quantity.
#include <QAbstractButton>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "graph/cache_can.h"
#include "graph/color_can.h"
#include "graph/copy_box.h"
#include "graph/graph_geometry.h"
#include "graph/line_color.h"
#include "platform/bevel_button.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/static_text.h"
#include "support/app_fixture.h"
#include "support/picture_compare.h"

// Tests the graph's line colour, which starts as the palette pixel at (5, 5), follows palette
// picks and, in Auto mode, steps through eight colours on each run. They also cover Reset, the
// Clear and Reset commands and the choice of plotted quantity. The helpers read the window w
// through its named controls. State() packs everything Reset must restore into one string list, so
// tests compare a snapshot taken before any change with one taken after.
class TestColorsReset : public testing::ProgramTest {
  Q_OBJECT

 private:
  // The fore colour of the graph's cache picture, which the next run draws its line with.
  Color LineColor() { return w->Find<CacheCan>("TheGraph").Cache->GetGraphics().ForeColor(); }
  // One pixel of the swatch's backdrop, at (5, 5), stands for the whole swatch.
  Color Swatch() { return w->Find<ColorCan>("CanvasCurrentColor").Backdrop()->GetGraphics().Pixel(5, 5); }
  Color GraphPixel(int x, int y) { return w->Find<CacheCan>("TheGraph").Cache->GetGraphics().Pixel(x, y); }
  // Calls the palette's mouse-down handler directly with palette coordinates, without a Qt mouse
  // event.
  void Pick(int x, int y) { w->Find<Canvas>("CanvasPalette").MouseDownAt(x, y); }
  void Mode(const char* radio) {
    auto* button = &w->Find<RadioButton>(radio);
    // Clicks 5 pixels in from the left, halfway down, so the click lands on the radio button
    // itself.
    QTest::mouseClick(button->Widget(), Qt::LeftButton, {}, QPoint(5, button->Height() / 2));
  }
  // How a colour comes back from the 16-bit graph picture.
  static Color AsStoredInGraph(Color c) {
    // Draws the colour into a 1×1 picture of depth 16 and reads it back. Graph pixels are compared
    // with this, since the 16-bit graph picture may not hold the exact colour.
    PictureRef p = NewPicture(1, 1, 16);
    p->GetGraphics().SetForeColor(c);
    p->GetGraphics().FillRect(0, 0, 1, 1);
    return p->GetGraphics().Pixel(0, 0);
  }

  // Everything Reset promises, in one snapshot.
  QStringList State() {
    QStringList s;
    // Entries keep a fixed order (fields, labels, then the values below), because the lists are
    // compared element by element.
    for (const ParameterField& field : kParameterFields) s << w->Find<EditField>(field.name).Text();
    for (const char* l : {"FinFrA1", "FinFrA2", "FinFrA1A1", "FinFrA1A2", "FinFrA2A2", "LabelTickX2", "LabelTickX3",
                          "LabelTickX4", "LabelTickX5", "LabelTickX6", "LabelYAxis"})
      s << w->Find<StaticText>(l).Text();
    // Colours go in as hex; the graph pixel at (150, 100) shows whether a drawn line is left on
    // the graph.
    s << QString::number(w->Find<RadioButton>("RadioButtonSingle").Value())
      << QString::number(w->GraphColorAuto) << QString::number(LineColor(), 16) << QString::number(Swatch(), 16)
      << QString::number(w->Find<BevelButton>("BevelButtonNumGens").MenuValue())
      << QString::number(w->Find<BevelButton>("BevelButtonPlotWhat").MenuValue())
      << QString::number(w->Find<CopyBox>("ListBoxData").ListCount())
      << QString::number(GraphPixel(150, 100), 16);
    return s;
  }

 private slots:
  // The one place that states the default colour's value.
  void defaultColourIsThePalettesPixel55() {
    const Color palette55 = w->Find<Canvas>("CanvasPalette").Backdrop()->GetGraphics().Pixel(5, 5);
    // The only literal for the default colour; the other tests use DefaultLineColor().
    QCOMPARE(palette55, RGB(233, 100, 67));
    QCOMPARE(LineColor(), palette55);
    QCOMPARE(Swatch(), palette55);
    QCOMPARE(DefaultLineColor(), palette55);
  }

  void aPickedColourIsTheNextRunsLine() {
    Pick(50, 8);
    // Reads the expected colour from the palette picture, so the test does not depend on what the
    // palette shows at (50, 8).
    const Color picked = w->Find<Canvas>("CanvasPalette").Backdrop()->GetGraphics().Pixel(50, 8);
    QCOMPARE(Swatch(), picked);
    QCOMPARE(LineColor(), picked);
    w->Find<EditField>("PStartFreqA1").SetText("0.5");  // a flat line on row 100
    w->TheSimulation();
    QCOMPARE(LineColor(), picked);
    // The run drew a flat line through row 100, so this pixel holds the picked colour as a 16-bit
    // picture stores it.
    QCOMPARE(GraphPixel(150, 100), AsStoredInGraph(picked));
    Pick(50, 8);  // the same point twice changes nothing more
    QCOMPARE(LineColor(), picked);
  }

  // A click on the palette repaints the swatch on the screen in the picked
  // colour: the window's backing store shows it, not only the swatch's picture.
  void aPickShowsInTheSwatchOnTheScreen() {
    // The screen grab reads what the window actually shows, so the window must be exposed and
    // pending work settled first.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    testing::Settle();
    QWidget* swatch = w->Find<ColorCan>("CanvasCurrentColor").Widget();
    // The colours that the swatch's pixels show on the screen.
    auto onScreen = [swatch] {
      // grabWindow takes a rectangle relative to the window, so the swatch's origin is mapped into
      // window coordinates.
      const QPoint at = swatch->mapTo(swatch->window(), QPoint(0, 0));
      const QImage shown = swatch->screen()
                               ->grabWindow(swatch->window()->winId(), at.x(), at.y(), swatch->width(), swatch->height())
                               .toImage();
      QStringList colours;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
          if (const QString c = shown.pixelColor(x, y).name(); !colours.contains(c)) colours << c;
      return colours;
    };
    auto name = [](Color c) { return QColor::fromRgb(c).name(); };
    QCOMPARE(onScreen(), QStringList{name(DefaultLineColor())});
    const QPoint at(50, 8);
    const Color picked = w->Find<Canvas>("CanvasPalette").Backdrop()->GetGraphics().Pixel(at.x(), at.y());
    // Without a colour different from the default, the last comparison would pass even if nothing
    // were repainted.
    QVERIFY(picked != DefaultLineColor());
    // A real Qt mouse click, unlike Pick, so the repaint goes through the widget's event path.
    QTest::mouseClick(w->Find<Canvas>("CanvasPalette").Widget(), Qt::LeftButton, {}, at);
    testing::Settle();
    QCOMPARE(onScreen(), QStringList{name(picked)});
  }

  void clicksOutsideThePaletteReadNoMemoryOutsideIt() {
    Pick(-5, 400);
    Pick(121, 16);
    // Both points lie outside the palette picture, and the line colour is expected to become
    // black.
    QCOMPARE(LineColor(), RGB(0, 0, 0));
  }

  void autoCyclesThroughEightColours() {
    Mode("RadioButtonAuto");
    QVERIFY(w->GraphColorAuto);
    QCOMPARE(LineColor(), DefaultLineColor());  // choosing Auto changes nothing at once
    // Nine expected colours for nine runs: eight distinct ones, the eighth being the default, then
    // the first again, showing the cycle wraps. From the default, the first Auto run gives (241,
    // 175, 0).
    const QList<Color> expected = {RGB(241, 175, 0),   RGB(200, 189, 95),  RGB(230, 225, 0),
                                   RGB(104, 192, 138), RGB(118, 178, 225), RGB(156, 135, 186),
                                   RGB(230, 129, 171), RGB(233, 100, 67),  RGB(241, 175, 0)};
    for (Color c : expected) {
      w->TheSimulation();
      QCOMPARE(LineColor(), c);
      QCOMPARE(Swatch(), c);
    }
    // Multiple keeps the last Auto colour.
    Mode("RadioButtonMultiple");
    QVERIFY(!w->GraphColorAuto);
    w->TheSimulation();
    // The ninth Auto run left (241, 175, 0), and a run in Multiple mode does not change it.
    QCOMPARE(LineColor(), RGB(241, 175, 0));
  }

  void aPickWhoseGreenIsNoKeyLeadsToTheFirstColour() {
    Pick(115, 8);  // the last swatch, green 129
    QCOMPARE(LineColor(), RGB(230, 129, 171));
    Mode("RadioButtonAuto");
    w->TheSimulation();
    QCOMPARE(LineColor(), RGB(233, 100, 67));
  }

  void resetRestoresEveryDefault() {
    // Taken before any change, so it records the window's starting state.
    const QStringList fresh = State();
    // A mix of edits, runs, picks and choices.
    w->Find<EditField>("PMutRate1To2").SetText("0.3");
    w->Find<EditField>("PPopSize").SetText("50");
    w->Find<EditField>("PStartFreqA1").SetText("0.1");
    Mode("RadioButtonAuto");
    w->TheSimulation();
    Pick(100, 3);
    w->Find<BevelButton>("BevelButtonNumGens").Choose(testing::EntryFor(10000));
    w->Find<BevelButton>("BevelButtonPlotWhat").Choose(testing::PlottedEntryFor("Frequency of genotype A1A2"));
    w->TheSimulation();
    // Proves the edits changed the snapshot; otherwise the comparison after Reset would say
    // nothing.
    QVERIFY(State() != fresh);
    w->Reset();
    QCOMPARE(State(), fresh);
    // Reset on a window that was just reset must leave every value as it is.
    w->Reset();
    QCOMPARE(State(), fresh);
    QVERIFY(!w->Find<StaticText>("MessageToStop").Visible());
    QCOMPARE(w->Title(), QStringLiteral("Quintaro"));
  }

  // The Clear and Reset buttons and their menu shortcuts, after a run in
  // Multiple mode with a changed field and a picked colour.
  void clearAndResetCommands_data() {
    // Button rows carry shortcut 0; shortcut rows carry an empty button name, and shortcut != 0
    // picks which kind is sent.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("shortcut");
    QTest::addColumn<bool>("resets");
    QTest::newRow("Clear button") << "BevelButtonClear" << 0 << false;
    QTest::newRow("Simulation > Clear, Cmd+K") << "" << int(Qt::Key_K) << false;
    QTest::newRow("Reset button") << "BevelButtonReset" << 0 << true;
    QTest::newRow("Simulation > Reset, Cmd+D") << "" << int(Qt::Key_D) << true;
  }
  void clearAndResetCommands() {
    QFETCH(QString, button);
    QFETCH(int, shortcut);
    QFETCH(bool, resets);
    const QStringList fresh = State();
    w->Find<EditField>("PFitnessA2A2").SetText("0.5");
    Mode("RadioButtonMultiple");
    Pick(50, 8);
    w->TheSimulation();
    const Color colour = LineColor();
    // Qt maps ControlModifier to the Command key on macOS, which gives the Cmd+K and Cmd+D of the
    // row names.
    if (shortcut != 0) QTest::keyClick(w->ContentArea(), Qt::Key(shortcut), Qt::ControlModifier);
    else static_cast<QAbstractButton*>(w->FindControl(button)->Widget())->click();
    // Reset rows end once the whole snapshot matches; the checks below show that Clear empties
    // only the graph, the list and the final-frequency labels.
    if (resets) {
      QCOMPARE(State(), fresh);
      return;
    }
    const QImage graph = w->Find<CacheCan>("TheGraph").Cache->Image();
    // The reference is a new blank 16-bit picture of the graph's size, treated here as a white
    // graph.
    const QString difference =
        testing::PictureDifference(graph, NewPicture(graph_geometry::kWidth, graph_geometry::kHeight, 16)->Image());
    QVERIFY2(difference.isEmpty(), qPrintable("not a white graph: " + difference));
    QCOMPARE(w->Find<CopyBox>("ListBoxData").ListCount(), 0);
    for (const char* label : {"FinFrA1", "FinFrA2", "FinFrA1A1", "FinFrA1A2", "FinFrA2A2"})
      QCOMPARE(w->Find<StaticText>(label).Text(), QString());
    // Clear keeps the colour picked before the run.
    QCOMPARE(LineColor(), colour);
    QCOMPARE(w->Find<EditField>("PFitnessA2A2").Text(), QStringLiteral("0.5"));
    QVERIFY(w->Find<RadioButton>("RadioButtonMultiple").Value());
  }

  void resetLeavesTheSidePanelAndOtherWindowsAlone() {
    testing::ClickSidePanelTriangle(w);
    TheApp()->DispatchMenu(w, "FileNew");
    WindowFrA1vsG* other = nullptr;
    // With two windows open, the one that is not w is the window FileNew made.
    for (auto* candidate : testing::MainWindows())
      if (candidate != w) other = candidate;
    other->Find<EditField>("PInbrCoeff").SetText("0.2");
    w->Reset();
    // The side panel opened above, and Reset must not close it, so the width stays 750.
    QCOMPARE(w->Width(), 750);
    QCOMPARE(other->Find<EditField>("PInbrCoeff").Text(), QStringLiteral("0.2"));
  }

  void plottedQuantity_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("title");
    // The axis label breaks its two lines with a carriage return.
    QTest::newRow("A1") << QByteArray("Frequency of allele A1") << "Frequency of\rallele A1";
    QTest::newRow("A2") << QByteArray("Frequency of allele A2") << "Frequency of\rallele A2";
    QTest::newRow("A1A1") << QByteArray("Frequency of genotype A1A1") << "Frequency of\rgenotype A1A1";
    QTest::newRow("A1A2") << QByteArray("Frequency of genotype A1A2") << "Frequency of\rgenotype A1A2";
    QTest::newRow("A2A2") << QByteArray("Frequency of genotype A2A2") << "Frequency of\rgenotype A2A2";
  }
  void plottedQuantity() {
    QFETCH(QByteArray, entry);
    QFETCH(QString, title);
    w->Find<EditField>("PStartFreqA1").SetText("0.5");  // a flat line on row 100
    w->TheSimulation();
    const Color before = LineColor();
    w->Find<BevelButton>("BevelButtonPlotWhat").Choose(testing::PlottedEntryFor(entry.constData()));
    QCOMPARE(w->Find<StaticText>("LabelYAxis").Text(), title);
    // Choosing a quantity clears the graph, so the pixel where the flat line ran is white again.
    QCOMPARE(GraphPixel(150, 100), RGB(255, 255, 255));  // cleared
    QCOMPARE(w->Find<CopyBox>("ListBoxData").ListCount(), 0);
    QCOMPARE(LineColor(), before);
    w->TheSimulation();
    QCOMPARE(w->Find<CopyBox>("ListBoxData").Cell(1, 1), QStringLiteral("0.5"));  // the list keeps A1
  }
};

QTEST_MAIN(TestColorsReset)
#include "test_colors_reset.moc"
