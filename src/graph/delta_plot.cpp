// The change-in-frequency plot.
#include "simulation/window_fr_a1_vs_g.h"

void WindowFrA1vsG::DeltaCan_Update() {}
