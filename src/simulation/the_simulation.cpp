// One simulation run, and the clearing of the final frequencies.
#include <QString>

#include "graph/cache_can.h"
#include "graph/color_can.h"
#include "graph/copy_box.h"
#include "platform/bevel_button.h"
#include "platform/buttons.h"
#include "platform/edit_field.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/run_scope.h"
#include "platform/static_text.h"
#include "platform/text.h"
#include "platform/yield.h"
#include "simulation/model.h"
#include "simulation/window_fr_a1_vs_g.h"

namespace {
constexpr int kPeriodKey = 0x2F;
}

void WindowFrA1vsG::TheSimulation() {
  RunScope run(this);
  auto* graph = Find<CacheCan>(QStringLiteral("TheGraph"));
  auto* list = Find<CopyBox>(QStringLiteral("ListBoxData"));
  auto* plotWhat = Find<BevelButton>(QStringLiteral("BevelButtonPlotWhat"));
  auto text = [this](const char* name) { return Find<EditField>(QString::fromLatin1(name))->Text(); };
  Graphics& g = graph->Cache->GetGraphics();

  // 1. Single mode starts from a white graph, keeping the line colour.
  if (Find<RadioButton>(QStringLiteral("RadioButtonSingle"))->Value()) {
    const Color kept = g.ForeColor();
    graph->ClearCache();
    graph->Refresh(true);
    g.SetForeColor(kept);
  }
  // 2, 3.
  ClearFinalFreqs();
  g.SetPenHeight(2);
  g.SetPenWidth(2);
  // 4. Auto mode steps the line colour.
  if (GraphColorAuto) {
    const Color next = NextAutoColor(g.ForeColor());
    g.SetForeColor(next);
    Find<ColorCan>(QStringLiteral("CanvasCurrentColor"))->SetColor(next);
  }
  // 5, 6. The parameters, read once.
  const int W = 300;
  double p = Val(text("PStartFreqA1"));
  ModelParams k;
  k.w11 = Val(text("PFitnessA1A1"));
  k.w12 = Val(text("PFitnessA1A2"));
  k.w22 = Val(text("PFitnessA2A2"));
  k.u = Val(text("PMutRate1To2"));
  k.v = Val(text("PMutRate2To1"));
  k.m = Val(text("PFracMigrants"));
  k.pm = Val(text("PFreqInSource"));
  double N = 0.0;
  bool infinite = false;
  const QString popSize = text("PPopSize");
  if (TextEquals(popSize, QStringLiteral("Infinite"))) infinite = true;
  else N = Val(popSize);
  k.F = Val(text("PInbrCoeff"));
  // 7.
  const RunLength length = RunLengthFor(Find<BevelButton>(QStringLiteral("BevelButtonNumGens"))->MenuValue());
  const int G = length.generations;
  const int K = length.refreshInterval;
  // 8. The stop hint for long runs.
  auto* hint = Find<StaticText>(QStringLiteral("MessageToStop"));
  if (200.0 < N || 1000 < G) {
    hint->SetVisible(true);
    Refresh(true);
  }
  // 9. Row 0 is the start frequency as typed.
  list->DeleteAllRows();
  list->AddRow(QStringLiteral("0"));
  list->SetCell(0, 1, text("PStartFreqA1"));
  // 10. The generations.
  int gen = 1;
  while (gen <= G) {
    const double next = NextGeneration(p, k, infinite, N, draws_, [](int draws) { YieldPoints(draws); });
    list->AddRow(Str(gen));
    list->SetCell(gen, 1, Str(next));
    const int entry = plotWhat->MenuValue();
    const double yOld = PlottedValue(entry, p, k.F);
    const double yNew = PlottedValue(entry, next, k.F);
    const double step = static_cast<double>(W) / static_cast<double>(G);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // A coordinate that cannot be a pixel (a value out of all bounds) draws nothing.
    const bool xs = ToPixel((gen * step) - step, x1) && ToPixel(gen * step, x2);
    const bool ys = ToPixel(200.0 - (200.0 * yOld), y1) && ToPixel(200.0 - (200.0 * yNew), y2);
    if (xs && ys) g.DrawLine(x1, y1, x2, y2);
    if (xs && gen % K == 0) graph->RefreshRect(x1 - 1, 0, 3, 202, true);
    p = next;
    // Both keys down now, or pressed together since the last generation.
    if ((Keyboard::AsyncCommandKey() && Keyboard::AsyncKeyDown(kPeriodKey)) || Keyboard::TakeCommandChord(kPeriodKey) ||
        run.StopRequested())
      gen = G;
    YieldPoint();
    gen = gen + 1;
  }
  // 11, 12, 13.
  hint->SetVisible(false);
  Refresh(true);
  const FinalFrequencies finals = RoundedFinalFrequencies(p, k.F);
  Find<StaticText>(QStringLiteral("FinFrA1"))->SetText(Str(finals.A1));
  Find<StaticText>(QStringLiteral("FinFrA2"))->SetText(Str(finals.A2));
  Find<StaticText>(QStringLiteral("FinFrA1A1"))->SetText(Str(finals.A1A1));
  Find<StaticText>(QStringLiteral("FinFrA1A2"))->SetText(Str(finals.A1A2));
  Find<StaticText>(QStringLiteral("FinFrA2A2"))->SetText(Str(finals.A2A2));
  graph->Refresh(true);
}

void WindowFrA1vsG::ClearFinalFreqs() {
  for (const char* name : {"FinFrA1", "FinFrA2", "FinFrA1A1", "FinFrA1A2", "FinFrA2A2"})
    Find<StaticText>(QString::fromLatin1(name))->SetText(QString());
  Refresh(true);
}
