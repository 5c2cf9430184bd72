// Must not build: the model knows nothing of the platform layer.
#include "platform/color.h"
