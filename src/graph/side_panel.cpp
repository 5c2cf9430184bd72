// The side panel's disclosure triangle.
#include "platform/buttons.h"
#include "simulation/window_fr_a1_vs_g.h"

void WindowFrA1vsG::DisclosureTriangleMore_Action() {
  // With the triangle open the window takes the wider of the two widths, and the side plots then
  // redraw at the new size.
  SetWidth(Find<DisclosureTriangle>(QStringLiteral("DisclosureTriangleMore")).Value() ? 750 : 534);
  TriggerSidePlots();
}
