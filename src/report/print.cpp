// File > Print: the graph with its axes and the parameter report on one page.
#include <QString>
#include <initializer_list>
#include <memory>

#include "graph/cache_can.h"
#include "graph/graph_geometry.h"
#include "platform/bevel_button.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/numbers.h"
#include "platform/picture.h"
#include "platform/services.h"
#include "platform/static_text.h"
#include "platform/text.h"
#include "platform/yield.h"
#include "simulation/generation_choices.h"
#include "simulation/window_fr_a1_vs_g.h"

namespace {

// Page layout, in page units.
constexpr int kLeft = 150;   // graph's left edge and the y axis
constexpr int kTop = 50;     // graph's top edge
constexpr int kLine = 16;    // line spacing
constexpr int kIndent = 5;   // report lines under their heading
constexpr int kTextSize = 10;

using graph_geometry::kXTickSteps;
using graph_geometry::kYTickSteps;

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
  const CacheCan& graph = *ui.TheGraph;
  const int H = graph.Height();
  const int W = graph.Width();

  std::unique_ptr<Graphics> page = OpenPrinterDialog(this);
  if (!page) return;
  Graphics& g = *page;
  g.SetTextSize(kTextSize);

  if (graph.Cache) g.DrawPicture(*graph.Cache, kLeft, kTop);

  // X axis with a tick at the origin and after each step; the positions accumulate.
  g.DrawLine(kLeft, kTop + H, kLeft + W, kTop + H);
  const int step = GenerationChoiceFor(ui.BevelButtonNumGens->MenuValue()).printedTickStep;
  int x = kLeft;
  for (int i = 1; i <= kXTickSteps + 1; ++i) {
    g.DrawLine(x, kTop + H, x, kTop + H + 2);
    const QString label = Str((i - 1) * step);
    g.DrawString(label, x - 3 * static_cast<int>(label.size()), kTop + H + 14);
    x = Pixel(x + W / static_cast<double>(kXTickSteps));
    YieldPoint();
  }

  // Y ticks, labelled 1.0 at the top down to 0; each position is computed
  // from the top so none accumulate.
  const double valueStep = 1.0 / kYTickSteps;
  int y = kTop;
  for (int j = 1; j <= kYTickSteps + 1; ++j) {
    g.DrawLine(kLeft - 2, y, kLeft, y);
    const int labelX = (j == 1 || j == kYTickSteps + 1) ? kLeft - 11 : kLeft - 20;
    g.DrawString(Str((kYTickSteps + 1 - j) * valueStep), labelX, y + 4);
    y = Pixel(kTop + j * (H / static_cast<double>(kYTickSteps)));
    YieldPoint();
  }
  g.DrawLine(kLeft, kTop, kLeft, kTop + H);

  // Axis titles. The y title stays fixed whatever quantity the graph shows.
  const int yTitle = Pixel((kTop + H / 2.0) - 10.0);
  g.DrawString(QStringLiteral("Frequency"), kLeft - 85, yTitle);
  g.DrawString(QStringLiteral("of allele A1"), kLeft - 85, yTitle + kLine);
  g.DrawString(QStringLiteral("Generation"), Pixel((kLeft + W / 2.0) - 20.0), kTop + H + 2 * kLine);

  // Parameter report, from the field texts as they stand now: a force is off
  // while its fields hold their default texts.
  const int headingY = kTop + H + 80;
  const bool lineModeMultiple = Find<RadioButton>(QStringLiteral("RadioButtonMultiple")).Value();
  g.DrawString(lineModeMultiple ? QStringLiteral("Model parameters (final run):") : QStringLiteral("Model parameters:"),
               kLeft - 60, headingY);
  auto value = [this](Parameter parameter) { return Value(TextOf(parameter)); };

  ReportColumn params(g, kLeft - 60 + kIndent, headingY);
  params.Block({QStringLiteral("Starting frequency of allele A1: ") + value(Parameter::StartFreqA1),
                QStringLiteral("Starting frequency of allele A2: ") + Str(1.0 - Val(TextOf(Parameter::StartFreqA1)))});
  if (AtDefault(Parameter::FitnessA1A1) && AtDefault(Parameter::FitnessA1A2) && AtDefault(Parameter::FitnessA2A2))
    params.Block({QStringLiteral("No selection")});
  else
    params.Block({QStringLiteral("Fitness of genotype A1A1: ") + value(Parameter::FitnessA1A1),
                  QStringLiteral("Fitness of genotype A1A2: ") + value(Parameter::FitnessA1A2),
                  QStringLiteral("Fitness of genotype A2A2: ") + value(Parameter::FitnessA2A2)});
  if (AtDefault(Parameter::MutRate1To2) && AtDefault(Parameter::MutRate2To1))
    params.Block({QStringLiteral("No mutation")});
  else
    params.Block({QStringLiteral("Mutation rate from A1 to A2: ") + value(Parameter::MutRate1To2),
                  QStringLiteral("Mutation rate from A2 to A1: ") + value(Parameter::MutRate2To1)});
  if (AtDefault(Parameter::FracMigrants))
    params.Block({QStringLiteral("No migration")});
  else
    params.Block({QStringLiteral("Fraction of migrants each generation: ") + value(Parameter::FracMigrants),
                  QStringLiteral("Frequency of A1 in source populations: ") + value(Parameter::FreqInSource)});
  if (AtDefault(Parameter::PopSize))
    params.Block({QStringLiteral("No drift")});
  else
    params.Block({QStringLiteral("Population size: ") + value(Parameter::PopSize)});
  if (AtDefault(Parameter::InbrCoeff))
    params.Block({QStringLiteral("Random mating")});
  else
    params.Block({QStringLiteral("Inbreeding coefficient: ") + value(Parameter::InbrCoeff)});

  // Ending frequencies, from the final-frequency labels.
  g.DrawString(QStringLiteral("Ending frequencies:"), kLeft + 220, headingY);
  auto label = [](const StaticText* shown) { return Value(shown->Text()); };
  ReportColumn ending(g, kLeft + 220 + kIndent, headingY);
  ending.Block({QStringLiteral("Allele A1: ") + label(ui.FinFrA1), QStringLiteral("Allele A2: ") + label(ui.FinFrA2)});
  ending.Block({QStringLiteral("Genotype A1A1: ") + label(ui.FinFrA1A1),
                QStringLiteral("Genotype A1A2: ") + label(ui.FinFrA1A2),
                QStringLiteral("Genotype A2A2: ") + label(ui.FinFrA2A2)});
  // The page is finished when the graphics context goes.
}
