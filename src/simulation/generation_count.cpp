// The generation-count pop-up and the x-axis tick labels that follow it.
#include "platform/bevel_button.h"
#include "platform/static_text.h"
#include "simulation/generation_choices.h"
#include "simulation/window_fr_a1_vs_g.h"

void WindowFrA1vsG::BevelButtonNumGens_Open() {
  BevelButton& me = *ui.BevelButtonNumGens;
  // Rows are added in table order, so a menu value is also a GenerationChoices index, which
  // ShowTickLabels relies on.
  for (const GenerationChoice& choice : GenerationChoices()) me.AddRow(QString::fromLatin1(choice.entryText));
  me.SetMenuValue(kDefaultGenerationEntry);
}

void WindowFrA1vsG::BevelButtonNumGens_Action() {
  // The labels are updated before the graph is cleared, so both follow the new entry.
  ShowTickLabels(ui.BevelButtonNumGens->MenuValue());
  ClearGraph();
}

void WindowFrA1vsG::ShowTickLabels(int entry) {
  // The five labels go to LabelTickX2 to LabelTickX6, so label i is shown by LabelTickX(i + 2).
  const GenerationChoice& choice = GenerationChoiceFor(entry);
  // LabelTickX1 stays "0".
  for (std::size_t i = 0; i < choice.tickLabels.size(); ++i)
    Find<StaticText>(QStringLiteral("LabelTickX%1").arg(i + 2)).SetText(QString::fromLatin1(choice.tickLabels[i]));
}
