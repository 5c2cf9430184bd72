// The data list's headings; its rows come from the run.
#include "graph/copy_box.h"
#include "simulation/window_fr_a1_vs_g.h"

void WindowFrA1vsG::ListBoxData_Open() {
  ui.ListBoxData->SetHeading(0, QStringLiteral("Generation"));
  ui.ListBoxData->SetHeading(1, QStringLiteral("Freq of A1"));
}
