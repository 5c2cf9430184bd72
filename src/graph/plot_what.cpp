// The plotted-quantity pop-up under the y-axis title.
#include <array>

#include "platform/bevel_button.h"
#include "platform/static_text.h"
#include "simulation/window_fr_a1_vs_g.h"

namespace {
const std::array<const char*, 5> kEntries = {"Frequency of allele A1", "Frequency of allele A2",
                                             "Frequency of genotype A1A1", "Frequency of genotype A1A2",
                                             "Frequency of genotype A2A2"};
const std::array<const char*, 5> kSecondLines = {"allele A1", "allele A2", "genotype A1A1", "genotype A1A2",
                                                 "genotype A2A2"};
}  // namespace

void WindowFrA1vsG::BevelButtonPlotWhat_Open() {
  auto* me = &Find<BevelButton>(QStringLiteral("BevelButtonPlotWhat"));
  for (const char* entry : kEntries) me->AddRow(QString::fromLatin1(entry));
  me->SetMenuValue(0);
}

void WindowFrA1vsG::BevelButtonPlotWhat_Action() {
  ShowYAxisTitle(Find<BevelButton>(QStringLiteral("BevelButtonPlotWhat")).MenuValue());
  ClearGraph();
}

void WindowFrA1vsG::ShowYAxisTitle(int entry) {
  const char* second = entry >= 0 && entry <= 4 ? kSecondLines[entry] : kSecondLines[0];
  Find<StaticText>(QStringLiteral("LabelYAxis"))
      .SetText(QStringLiteral("Frequency of") + QChar(13) + QString::fromLatin1(second));
}
