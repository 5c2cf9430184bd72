// Whole pictures of the graph and of the two side plots, compared pixel for
// pixel with pictures that this test draws itself from the population model
// and the drawing rules: a line is the 1-pixel line between its end points,
// each point carrying a square pen that hangs right of and below it.
#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "graph/cache_can.h"
#include "graph/copy_box.h"
#include "graph/graph_geometry.h"
#include "graph/line_color.h"
#include "graph/plot_can.h"
#include "platform/bevel_button.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "support/app_fixture.h"
#include "support/picture_compare.h"

namespace {

// The model's parameters, from the texts of the fields (plain decimal texts only).
struct Params {
  double p{}, w11{}, w12{}, w22{}, u{}, v{}, m{}, pm{}, F{};
  bool infinite{};

  void Set(const QString& field, const QString& text) {
    const double value = text.toDouble();
    if (field == QLatin1String("PStartFreqA1")) p = value;
    else if (field == QLatin1String("PFitnessA1A1")) w11 = value;
    else if (field == QLatin1String("PFitnessA1A2")) w12 = value;
    else if (field == QLatin1String("PFitnessA2A2")) w22 = value;
    else if (field == QLatin1String("PMutRate1To2")) u = value;
    else if (field == QLatin1String("PMutRate2To1")) v = value;
    else if (field == QLatin1String("PFracMigrants")) m = value;
    else if (field == QLatin1String("PFreqInSource")) pm = value;
    else if (field == QLatin1String("PInbrCoeff")) F = value;
    else if (field == QLatin1String("PPopSize")) infinite = text == QLatin1String("Infinite");
  }

  double P11(double a) const { return ((a * a) * (1 - F)) + (a * F); }
  double P12(double a) const { return ((2 * a) * (1 - a)) * (1 - F); }
  double P22(double a) const { return (((1 - a) * (1 - a)) * (1 - F)) + ((1 - a) * F); }
  double MeanFitness(double a) const { return ((P11(a) * w11) + (P12(a) * w12)) + (P22(a) * w22); }
  // One generation without drift.
  double Next(double a) const {
    const double wbar = MeanFitness(a);
    const double ps = wbar == 0 ? a : ((P11(a) * w11) + ((0.5 * P12(a)) * w12)) / wbar;
    const double pu = (ps - (ps * u)) + ((1 - ps) * v);
    return ((1 - m) * pu) + (m * pm);
  }
  // The quantity the graph plots, by the entry of the plotted-quantity pop-up.
  double Plotted(int entry, double a) const {
    switch (entry) {
      case 1: return 1 - a;
      case 2: return P11(a);
      case 3: return P12(a);
      case 4: return P22(a);
      default: return a;
    }
  }
};

// The texts the fields open with, then the edits.
Params ParamsOf(const QStringList& edits) {
  Params k;
  for (const ParameterField& field : kParameterFields)
    k.Set(QString::fromLatin1(field.name), QString::fromLatin1(field.defaultText));
  for (const QString& edit : edits) {
    const qsizetype at = edit.indexOf(QLatin1Char('='));
    k.Set(edit.left(at), edit.mid(at + 1));
  }
  return k;
}

std::uint16_t Rgb565(int r, int g, int b) { return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)); }
std::uint16_t Rgb565(Color c) { return Rgb565(int(c >> 16) & 255, GreenOf(c), int(c) & 255); }

// A 16-bit picture drawn by the rules, white to begin with.
class Raster {
 public:
  Raster(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height, 0xFFFF) {}

  // From computed coordinates: truncated toward zero; a segment with a
  // coordinate that is no 32-bit integer is not drawn.
  void Line(double x1, double y1, double x2, double y2, int pen, std::uint16_t colour) {
    for (double c : {x1, y1, x2, y2})
      if (!(c > -2147483649.0 && c < 2147483648.0)) return;
    Line(std::int64_t(x1), std::int64_t(y1), std::int64_t(x2), std::int64_t(y2), pen, colour);
  }

  // Along the longer axis every step is a point; the shorter axis takes the
  // nearest value to the exact line, halves rounded onwards from the start.
  void Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int pen, std::uint16_t colour) {
    const std::int64_t dx = x2 - x1, dy = y2 - y1;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t steps = alongX ? std::llabs(dx) : std::llabs(dy);
    for (std::int64_t i = 0; i <= steps; ++i) {
      const std::int64_t major = i * ((alongX ? dx : dy) < 0 ? -1 : 1);
      const std::int64_t minor = steps == 0 ? 0 : Nearest(i * (alongX ? dy : dx), steps);
      Pen(alongX ? x1 + major : x1 + minor, alongX ? y1 + minor : y1 + major, pen, colour);
    }
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint16_t At(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

 private:
  static std::int64_t Nearest(std::int64_t num, std::int64_t den) {
    const std::int64_t whole = num / den, rest = num % den;
    return 2 * std::llabs(rest) >= den ? whole + (num < 0 ? -1 : 1) : whole;
  }
  void Pen(std::int64_t x, std::int64_t y, int pen, std::uint16_t colour) {
    for (std::int64_t row = y; row < y + pen; ++row)
      for (std::int64_t col = x; col < x + pen; ++col)
        if (col >= 0 && row >= 0 && col < width_ && row < height_) pixels_[std::size_t(row) * width_ + col] = colour;
  }

  int width_, height_;
  std::vector<std::uint16_t> pixels_;
};

// Compares a picture of the program with the drawn one; on a difference both
// are written next to the build output and the message says where.
void ComparePictures(const QImage& actual, const Raster& expected, const QString& name) {
  QCOMPARE(actual.format(), QImage::Format_RGB16);
  QCOMPARE(actual.size(), QSize(expected.Width(), expected.Height()));
  QImage drawn(expected.Width(), expected.Height(), QImage::Format_RGB16);
  for (int y = 0; y < expected.Height(); ++y) {
    auto* out = reinterpret_cast<std::uint16_t*>(drawn.scanLine(y));
    for (int x = 0; x < expected.Width(); ++x) out[x] = expected.At(x, y);
  }
  const QString difference = testing::PictureDifference(actual, drawn);
  if (difference.isEmpty()) return;
  const QString dir = QStringLiteral(QUINTARO_ACTUAL_DIR);
  QDir().mkpath(dir);
  QString file = name;
  file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
  actual.save(dir + "/" + file + "-actual.png");
  drawn.save(dir + "/" + file + "-expected.png");
  QFAIL(qPrintable(QStringLiteral("%1: %2; pictures in %3/%4-*.png").arg(name, difference, dir, file)));
}

// The graph's segments of one run, from the frequencies of its generations.
void DrawRun(Raster& graph, const std::vector<double>& freqs, const Params& k, int plotted, std::uint16_t colour) {
  const int G = static_cast<int>(freqs.size()) - 1;
  const double W = graph_geometry::kWidth, V = graph_geometry::kValueRange;
  for (int gen = 1; gen <= G; ++gen) {
    const double yOld = k.Plotted(plotted, freqs[gen - 1]), yNew = k.Plotted(plotted, freqs[gen]);
    graph.Line((gen * (W / G)) - (W / G), V - (V * yOld), gen * (W / G), V - (V * yNew), 2, colour);
  }
}

// Sample i of the side plots and its column.
double Sample(int i) { return i / 100.0; }
double Column(int i, double width) { return i * (width / 100.0); }

Raster MeanFitnessPlot(const Params& k) {
  Raster plot(140, 100);
  double maxW = 0.0;
  for (int i = 0; i <= 100; ++i) maxW = std::max(maxW, k.MeanFitness(Sample(i)));
  const double H = 100;
  auto row = [&](int i) { return H - (k.MeanFitness(Sample(i)) / maxW) * H; };
  for (int i = 0; i < 100; ++i) plot.Line(Column(i, 140), row(i), Column(i + 1, 140), row(i + 1), 2, Rgb565(50, 150, 60));
  return plot;
}

Raster ChangePlot(const Params& k) {
  Raster plot(140, 100);
  auto change = [&](int i) { return k.Next(Sample(i)) - Sample(i); };
  double minD = 10000.0, maxD = -10000.0;
  for (int i = 0; i <= 100; ++i) {
    const double d = change(i);
    if (maxD < d) maxD = d;
    if (d < minD) minD = d;
  }
  const double range = maxD - minD, H = 100;
  auto row = [&](double d) { return H - (H / range) * (d - minD); };
  // Without a scale (a flat range, 0 / 0) the zero line lies at mid-height.
  const double y0 = std::isfinite(row(0.0)) ? row(0.0) : H / 2;
  plot.Line(0.0, y0, 140.0, y0, 1, Rgb565(0, 0, 0));
  if (1e-11 < range)
    for (int i = 0; i < 100; ++i)
      plot.Line(Column(i, 140), row(change(i)), Column(i + 1, 140), row(change(i + 1)), 2, Rgb565(241, 150, 0));
  return plot;
}

}  // namespace

class TestPictures : public testing::ProgramTest {
  Q_OBJECT

  void Type(const QStringList& edits) {
    for (const QString& edit : edits) {
      const qsizetype at = edit.indexOf(QLatin1Char('='));
      w->Find<EditField>(edit.left(at)).SetText(edit.mid(at + 1));
    }
  }
  void Click(const char* control) { static_cast<QAbstractButton*>(w->FindControl(control)->Widget())->click(); }
  QImage Graph() const { return w->Find<CacheCan>("TheGraph").Cache->Image(); }
  std::vector<double> Rows() const {
    const CopyBox* list = &w->Find<CopyBox>("ListBoxData");
    std::vector<double> freqs;
    for (int row = 0; row < list->ListCount(); ++row) freqs.push_back(list->Cell(row, 1).toDouble());
    return freqs;
  }

 private slots:
  // Two runs, the second from another start frequency, in each line mode; every
  // plotted quantity; generation steps whole and fractional.
  void graph_data() {
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<int>("generations");
    QTest::addColumn<int>("plotted");
    QTest::addColumn<QString>("mode");
    QTest::newRow("A1, 15, A2A2 half fit, single") << QStringList{"PFitnessA2A2=0.5"} << 15 << 0 << "Single";
    QTest::newRow("A2, 20, selection and mutation, multiple")
        << QStringList{"PFitnessA1A1=1.2", "PFitnessA1A2=0.9", "PMutRate1To2=0.02", "PMutRate2To1=0.05"} << 20 << 1
        << "Multiple";
    QTest::newRow("A1A1, 25, inbred recessive advantage, auto")
        << QStringList{"PFitnessA1A1=1.5", "PInbrCoeff=0.4", "PStartFreqA1=0.05"} << 25 << 2 << "Auto";
    QTest::newRow("A1A2, 100, migration, single")
        << QStringList{"PFracMigrants=0.07", "PFreqInSource=0.95", "PStartFreqA1=0.02"} << 100 << 3 << "Single";
    QTest::newRow("A2A2, 500, overdominance, multiple")
        << QStringList{"PFitnessA1A1=0.7", "PFitnessA2A2=0.4", "PInbrCoeff=0.1"} << 500 << 4 << "Multiple";
    QTest::newRow("A1, 1000, all forces, auto")
        << QStringList{"PFitnessA1A1=1.03", "PFitnessA1A2=1.01", "PFitnessA2A2=0.97", "PMutRate1To2=0.0004",
                       "PMutRate2To1=0.0002", "PFracMigrants=0.003", "PFreqInSource=0.1", "PInbrCoeff=0.2"}
        << 1000 << 0 << "Auto";
    QTest::newRow("A1, 15, leaving the picture at the top, single")
        << QStringList{"PFracMigrants=0.3", "PFreqInSource=1.6"} << 15 << 0 << "Single";
    QTest::newRow("A1A2, 30, finite population, single")
        << QStringList{"PPopSize=40", "PFitnessA2A2=0.8"} << 30 << 3 << "Single";
    QTest::newRow("A1, 50, finite population, multiple") << QStringList{"PPopSize=25"} << 50 << 0 << "Multiple";
  }
  void graph() {
    QFETCH(QStringList, edits);
    QFETCH(int, generations);
    QFETCH(int, plotted);
    QFETCH(QString, mode);
    w->Find<BevelButton>("BevelButtonNumGens").Choose(testing::EntryFor(generations));
    w->Find<BevelButton>("BevelButtonPlotWhat").Choose(plotted);
    Click(qPrintable("RadioButton" + mode));
    Type(edits);
    Params k = ParamsOf(edits);

    // The line colour a window opens with, and the two Auto colours after it.
    const std::uint16_t lineColour = Rgb565(DefaultLineColor());
    const std::uint16_t autoColours[] = {Rgb565(NextAutoColor(DefaultLineColor())),
                                         Rgb565(NextAutoColor(NextAutoColor(DefaultLineColor())))};
    const auto white = [] { return Raster(graph_geometry::kWidth, graph_geometry::kHeight); };
    Raster expected = white();
    for (int run = 0; run < 2; ++run) {
      if (run == 1) {
        Type({QStringLiteral("PStartFreqA1=0.9")});
        k.p = 0.9;
      }
      Click("BevelButtonRun");
      std::vector<double> freqs{k.p};
      if (k.infinite) {
        for (int gen = 1; gen <= generations; ++gen) freqs.push_back(k.Next(freqs.back()));
      } else {
        // Drift is random: the frequencies are the run's own rows.
        freqs = Rows();
        QCOMPARE(int(freqs.size()), generations + 1);
        freqs[0] = k.p;
      }
      if (mode == QLatin1String("Single")) expected = white();
      DrawRun(expected, freqs, k, plotted, mode == QLatin1String("Auto") ? autoColours[run] : lineColour);
      ComparePictures(Graph(), expected, QStringLiteral("%1 run %2").arg(QTest::currentDataTag()).arg(run + 1));
    }
  }

  // Both plots, drawn as the fields are typed into with the panel open; the
  // start frequency and the population size play no part.
  void sidePlots_data() {
    QTest::addColumn<QStringList>("edits");
    QTest::newRow("defaults") << QStringList{};
    QTest::newRow("every parameter") << QStringList{"PFitnessA1A1=0.95", "PFitnessA1A2=1.0", "PFitnessA2A2=0.7",
                                                    "PMutRate1To2=0.02",  "PMutRate2To1=0.04", "PFracMigrants=0.05",
                                                    "PFreqInSource=0.9",  "PInbrCoeff=0.1",   "PStartFreqA1=0.3",
                                                    "PPopSize=30"};
    QTest::newRow("heterozygote advantage") << QStringList{"PFitnessA1A1=0.9", "PFitnessA2A2=0.8"};
    QTest::newRow("A1A2 least fit, inbred") << QStringList{"PFitnessA1A2=0.6", "PInbrCoeff=0.3"};
    QTest::newRow("mutation both ways") << QStringList{"PMutRate1To2=0.01", "PMutRate2To1=0.03"};
    QTest::newRow("migration") << QStringList{"PFracMigrants=0.1", "PFreqInSource=0.2"};
    QTest::newRow("A2A2 half fit") << QStringList{"PFitnessA2A2=0.5"};
    QTest::newRow("tiny mutation, a small range") << QStringList{"PMutRate1To2=0.00001"};
    QTest::newRow("low fitnesses, scaled to the top") << QStringList{"PFitnessA1A1=0.3", "PFitnessA1A2=0.2",
                                                                      "PFitnessA2A2=0.1"};
    QTest::newRow("A2A2 harmful, cut off below") << QStringList{"PFitnessA2A2=-0.5"};
    QTest::newRow("all lethal") << QStringList{"PFitnessA1A1=0", "PFitnessA1A2=0", "PFitnessA2A2=0"};
    // The change plot draws its curve only for a range above 1e-11.
    QTest::newRow("range just above the curve's threshold") << QStringList{"PMutRate1To2=1.1e-11"};
    QTest::newRow("range just below the curve's threshold") << QStringList{"PMutRate1To2=9e-12"};
    // Changes all beyond 10000 leave that bound as the scale's end.
    QTest::newRow("every change far above 10000") << QStringList{"PFracMigrants=1", "PFreqInSource=1e6"};
    QTest::newRow("every change just above 10000") << QStringList{"PFracMigrants=1", "PFreqInSource=10002"};
    QTest::newRow("every change just below -10000") << QStringList{"PFracMigrants=1", "PFreqInSource=-10001"};
  }
  void sidePlots() {
    QFETCH(QStringList, edits);
    Click("DisclosureTriangleMore");
    Type(edits);
    const Params k = ParamsOf(edits);
    ComparePictures(w->Find<PlotCan>("MeanFitCan").Backdrop()->Image(), MeanFitnessPlot(k),
                    QStringLiteral("mean fitness, ") + QTest::currentDataTag());
    ComparePictures(w->Find<PlotCan>("DeltaCan").Backdrop()->Image(), ChangePlot(k),
                    QStringLiteral("change, ") + QTest::currentDataTag());
  }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
