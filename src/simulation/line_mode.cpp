// The three line-mode radio buttons: only Auto makes a run step the line colour.
#include "simulation/window_fr_a1_vs_g.h"

void WindowFrA1vsG::RadioButtonSingle_Action() { GraphColorAuto = false; }
void WindowFrA1vsG::RadioButtonMultiple_Action() { GraphColorAuto = false; }
void WindowFrA1vsG::RadioButtonAuto_Action() { GraphColorAuto = true; }
