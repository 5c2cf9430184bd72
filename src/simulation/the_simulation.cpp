// One simulation run, and the clearing of the final frequencies.
#include <QString>

#include "graph/cache_can.h"
#include "graph/color_can.h"
#include "graph/copy_box.h"
#include "graph/graph_geometry.h"
#include "graph/line_color.h"
#include "graph/plotted_quantities.h"
#include "platform/bevel_button.h"
#include "platform/buttons.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/run_scope.h"
#include "platform/static_text.h"
#include "platform/text.h"
#include "platform/yield.h"
#include "simulation/generation_choices.h"
#include "simulation/model.h"
#include "simulation/window_fr_a1_vs_g.h"

namespace {
constexpr int kPeriodKey = 0x2F;
}  // namespace

using graph_geometry::kValueRange;

void WindowFrA1vsG::TheSimulation() {
  RunScope run(this);
  CacheCan& graph = *ui.TheGraph;
  CopyBox& list = *ui.ListBoxData;
  Graphics& g = graph.Cache->GetGraphics();

  // Line mode Single starts from a white graph, in the same line colour.
  if (ui.RadioButtonSingle->Value()) ClearGraphPicture(g.ForeColor());
  ClearFinalFreqs();
  g.SetPenHeight(2);
  g.SetPenWidth(2);
  // Line mode Auto steps the line colour and shows it in the swatch.
  if (GraphColorAuto) {
    const Color next = NextAutoColor(g.ForeColor());
    g.SetForeColor(next);
    ui.CanvasCurrentColor->SetColor(next);
  }

  // The parameters, read once. An infinite population has no size and no drift.
  double p = Val(TextOf(Parameter::StartFreqA1));
  const ModelParams params = ReadModelParams();
  const QString popSize = TextOf(Parameter::PopSize);
  const bool infinite = TextEquals(popSize, QString::fromLatin1(kInfinitePopulation));
  const double populationSize = infinite ? 0.0 : Val(popSize);
  const GenerationChoice& length = GenerationChoiceFor(ui.BevelButtonNumGens->MenuValue());
  const int generations = length.generations;

  // Long runs say how to stop them.
  if (200.0 < populationSize || 1000 < generations) {
    ui.MessageToStop->SetVisible(true);
    Refresh();
  }
  // Row 0 is the start frequency as typed.
  list.DeleteAllRows();
  list.AddRow(QStringLiteral("0"));
  list.SetCell(0, 1, TextOf(Parameter::StartFreqA1));

  // Pixels per generation: the run spans the graph's designed width, whatever the control's.
  const double step = static_cast<double>(graph_geometry::kWidth) / static_cast<double>(generations);
  for (int gen = 1; gen <= generations; ++gen) {
    const double next = NextGeneration(p, params, infinite, populationSize, draws_,
                                       [](int draws) { YieldPoints(draws); });
    list.AddRow(Str(gen));
    list.SetCell(gen, 1, Str(next));
    // The plotted quantity is read anew each generation.
    const int entry = ui.BevelButtonPlotWhat->MenuValue();
    const double yOld = PlottedValue(entry, p, params.F);
    const double yNew = PlottedValue(entry, next, params.F);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // A coordinate that cannot be a pixel (a value out of all bounds) draws nothing.
    const bool xs = ToPixel((gen * step) - step, x1) && ToPixel(gen * step, x2);
    const bool ys = ToPixel(kValueRange - (kValueRange * yOld), y1) && ToPixel(kValueRange - (kValueRange * yNew), y2);
    if (xs && ys) g.DrawLine(x1, y1, x2, y2);
    if (xs && gen % length.refreshInterval == 0) graph.RefreshRect(x1 - 1, 0, 3, graph_geometry::kHeight);
    p = next;
    // Command-period ends the run after this generation, whether both keys are
    // down now or were pressed together since the last generation; so does a close or quit.
    const bool stop = (Keyboard::AsyncCommandKey() && Keyboard::AsyncKeyDown(kPeriodKey)) ||
                      Keyboard::TakeCommandChord(kPeriodKey) || run.StopRequested();
    YieldPoint();
    if (stop) break;
  }

  ui.MessageToStop->SetVisible(false);
  Refresh();
  const FinalFrequencies finals = RoundedFinalFrequencies(p, params.F);
  ui.FinFrA1->SetText(Str(finals.A1));
  ui.FinFrA2->SetText(Str(finals.A2));
  ui.FinFrA1A1->SetText(Str(finals.A1A1));
  ui.FinFrA1A2->SetText(Str(finals.A1A2));
  ui.FinFrA2A2->SetText(Str(finals.A2A2));
  graph.Refresh();
}

void WindowFrA1vsG::ClearFinalFreqs() {
  for (StaticText* label : {ui.FinFrA1, ui.FinFrA2, ui.FinFrA1A1, ui.FinFrA1A2, ui.FinFrA2A2}) label->SetText(QString());
  Refresh();
}
