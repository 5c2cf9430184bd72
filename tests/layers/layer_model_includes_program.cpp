// Must not build: the model knows nothing of the program.
#include "simulation/window_fr_a1_vs_g.h"
