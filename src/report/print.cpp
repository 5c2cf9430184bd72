// File > Print: the graph with its axes and the parameter report on one page.
#include "simulation/window_fr_a1_vs_g.h"

void WindowFrA1vsG::Print() {}
