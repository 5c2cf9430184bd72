// The generation-count pop-up and the x-axis tick labels that follow it.
#include <array>

#include "platform/bevel_button.h"
#include "platform/static_text.h"
#include "simulation/window_fr_a1_vs_g.h"

namespace {
const std::array<const char*, 10> kEntries = {"15", "20", "25", "30", "50", "100", "500", "1000", "10,000", "100,000"};

// Tick labels 2 to 6 per entry; fixed texts, with a comma only from 10,000 up.
const std::array<std::array<const char*, 5>, 10> kTickLabels = {{
    {"3", "6", "9", "12", "15"},
    {"4", "8", "12", "16", "20"},
    {"5", "10", "15", "20", "25"},
    {"6", "12", "18", "24", "30"},
    {"10", "20", "30", "40", "50"},
    {"20", "40", "60", "80", "100"},
    {"100", "200", "300", "400", "500"},
    {"200", "400", "600", "800", "1000"},
    {"2000", "4000", "6000", "8000", "10,000"},
    {"20,000", "40,000", "60,000", "80,000", "100,000"},
}};
}  // namespace

void WindowFrA1vsG::BevelButtonNumGens_Open() {
  auto* me = &Find<BevelButton>(QStringLiteral("BevelButtonNumGens"));
  for (const char* entry : kEntries) me->AddRow(QString::fromLatin1(entry));
  me->SetMenuValue(6);
}

void WindowFrA1vsG::BevelButtonNumGens_Action() {
  ShowTickLabels(Find<BevelButton>(QStringLiteral("BevelButtonNumGens")).MenuValue());
  ClearGraph();
}

void WindowFrA1vsG::ShowTickLabels(int entry) {
  const auto& labels = entry >= 0 && entry <= 9 ? kTickLabels[entry] : kTickLabels[6];
  for (int i = 0; i < 5; ++i)
    Find<StaticText>(QStringLiteral("LabelTickX%1").arg(i + 2)).SetText(QString::fromLatin1(labels[i]));
}
