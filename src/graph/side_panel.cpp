// The side panel's triangle and the mean-fitness plot.
#include "platform/buttons.h"
#include "simulation/window_fr_a1_vs_g.h"

void WindowFrA1vsG::DisclosureTriangleMore_Action() {
  SetWidth(Find<DisclosureTriangle>(QStringLiteral("DisclosureTriangleMore"))->Value() ? 750 : 534);
  TriggerSidePlots();
}

void WindowFrA1vsG::MeanFitCan_Update() {}
