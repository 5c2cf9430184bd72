// File > Print: the graph with its axes and the parameter report on one page.
#include <QString>
#include <initializer_list>
#include <memory>

#include "graph/cache_can.h"
#include "platform/bevel_button.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/services.h"
#include "platform/static_text.h"
#include "platform/text.h"
#include "platform/yield.h"
#include "simulation/window_fr_a1_vs_g.h"

namespace {

// Page layout, in page units.
constexpr int kLeft = 150;   // graph's left edge and the y axis
constexpr int kTop = 50;     // graph's top edge
constexpr int kLine = 16;    // line spacing
constexpr int kIndent = 5;   // report lines under their heading
constexpr int kTextSize = 10;

// Five steps span the run length of each generation-count entry.
int TickStep(int menuValue) {
  static constexpr int kSteps[] = {3, 4, 5, 6, 10, 20, 100, 200, 2000, 20000};
  return menuValue >= 0 && menuValue < 10 ? kSteps[menuValue] : 100;
}

// Layout values come from the control's size, so they are always finite.
int Pixel(double v) {
  int out = 0;
  ToPixel(v, out);
  return out;
}

// A number typed as text, in its standard form.
QString Value(const QString& text) { return Str(Val(text)); }

// A column of report lines: each block starts two lines below the previous
// line, its further lines one line apart.
class ReportColumn {
 public:
  ReportColumn(Graphics& g, int x, int y) : g_(g), x_(x), y_(y) {}

  void Block(std::initializer_list<QString> lines) {
    y_ += kLine;
    for (const QString& line : lines) {
      y_ += kLine;
      g_.DrawString(line, x_, y_);
    }
  }

 private:
  Graphics& g_;
  int x_;
  int y_;
};

}  // namespace

void WindowFrA1vsG::Print() {
  auto* graph = Find<CacheCan>(QStringLiteral("TheGraph"));
  const int H = graph->Height();
  const int W = graph->Width();

  std::unique_ptr<Graphics> page = OpenPrinterDialog(this);
  if (!page) return;
  Graphics& g = *page;
  g.SetTextSize(kTextSize);

  if (graph->Cache) g.DrawPicture(*graph->Cache, kLeft, kTop);

  // X axis with ticks; the positions accumulate.
  g.DrawLine(kLeft, kTop + H, kLeft + W, kTop + H);
  const int step = TickStep(Find<BevelButton>(QStringLiteral("BevelButtonNumGens"))->MenuValue());
  int x = kLeft;
  for (int i = 1; i <= 6; ++i) {
    g.DrawLine(x, kTop + H, x, kTop + H + 2);
    const QString label = Str((i - 1) * step);
    g.DrawString(label, x - 3 * static_cast<int>(label.size()), kTop + H + 14);
    x = Pixel(x + W / 5.0);
    YieldPoint();
  }

  // Y ticks; each position is computed from the top so none accumulate.
  int y = kTop;
  for (int j = 1; j <= 11; ++j) {
    g.DrawLine(kLeft - 2, y, kLeft, y);
    const int labelX = (j == 1 || j == 11) ? kLeft - 11 : kLeft - 20;
    g.DrawString(Str((11 - j) * 0.1), labelX, y + 4);
    y = Pixel(kTop + j * (H / 10.0));
    YieldPoint();
  }
  g.DrawLine(kLeft, kTop, kLeft, kTop + H);

  // Axis titles. The y title stays fixed whatever quantity the graph shows.
  const int yTitle = Pixel((kTop + H / 2.0) - 10.0);
  g.DrawString(QStringLiteral("Frequency"), kLeft - 85, yTitle);
  g.DrawString(QStringLiteral("of allele A1"), kLeft - 85, yTitle + kLine);
  g.DrawString(QStringLiteral("Generation"), Pixel((kLeft + W / 2.0) - 20.0), kTop + H + 2 * kLine);

  // Parameter report, from the field texts as they stand now.
  const int headingY = kTop + H + 80;
  const bool finalRun = Find<RadioButton>(QStringLiteral("RadioButtonMultiple"))->Value();
  g.DrawString(finalRun ? QStringLiteral("Model parameters (final run):") : QStringLiteral("Model parameters:"),
               kLeft - 60, headingY);
  auto field = [this](const char* name) { return Find<EditField>(QString::fromLatin1(name))->Text(); };
  auto is = [&field](const char* name, const char* text) { return TextEquals(field(name), QString::fromLatin1(text)); };

  ReportColumn params(g, kLeft - 60 + kIndent, headingY);
  params.Block({QStringLiteral("Starting frequency of allele A1: ") + Value(field("PStartFreqA1")),
                QStringLiteral("Starting frequency of allele A2: ") + Str(1.0 - Val(field("PStartFreqA1")))});
  if (is("PFitnessA1A1", "1.0") && is("PFitnessA1A2", "1.0") && is("PFitnessA2A2", "1.0"))
    params.Block({QStringLiteral("No selection")});
  else
    params.Block({QStringLiteral("Fitness of genotype A1A1: ") + Value(field("PFitnessA1A1")),
                  QStringLiteral("Fitness of genotype A1A2: ") + Value(field("PFitnessA1A2")),
                  QStringLiteral("Fitness of genotype A2A2: ") + Value(field("PFitnessA2A2"))});
  if (is("PMutRate1To2", "0") && is("PMutRate2To1", "0"))
    params.Block({QStringLiteral("No mutation")});
  else
    params.Block({QStringLiteral("Mutation rate from A1 to A2: ") + Value(field("PMutRate1To2")),
                  QStringLiteral("Mutation rate from A2 to A1: ") + Value(field("PMutRate2To1"))});
  if (is("PFracMigrants", "0"))
    params.Block({QStringLiteral("No migration")});
  else
    params.Block({QStringLiteral("Fraction of migrants each generation: ") + Value(field("PFracMigrants")),
                  QStringLiteral("Frequency of A1 in source populations: ") + Value(field("PFreqInSource"))});
  if (is("PPopSize", "Infinite"))
    params.Block({QStringLiteral("No drift")});
  else
    params.Block({QStringLiteral("Population size: ") + Value(field("PPopSize"))});
  if (is("PInbrCoeff", "0"))
    params.Block({QStringLiteral("Random mating")});
  else
    params.Block({QStringLiteral("Inbreeding coefficient: ") + Value(field("PInbrCoeff"))});

  // Ending frequencies, from the final-frequency labels.
  g.DrawString(QStringLiteral("Ending frequencies:"), kLeft + 220, headingY);
  auto label = [this](const char* name) { return Value(Find<StaticText>(QString::fromLatin1(name))->Text()); };
  ReportColumn ending(g, kLeft + 220 + kIndent, headingY);
  ending.Block({QStringLiteral("Allele A1: ") + label("FinFrA1"), QStringLiteral("Allele A2: ") + label("FinFrA2")});
  ending.Block({QStringLiteral("Genotype A1A1: ") + label("FinFrA1A1"),
                QStringLiteral("Genotype A1A2: ") + label("FinFrA1A2"),
                QStringLiteral("Genotype A2A2: ") + label("FinFrA2A2")});
  // The page is finished when the graphics context goes.
}
