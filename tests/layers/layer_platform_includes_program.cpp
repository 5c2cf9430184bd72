// Must not build: the platform layer knows nothing of the program.
#include "app/app.h"
