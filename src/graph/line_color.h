// The graph's line colours: the default one, read from the palette picture,
// and the cycle of eight that the line mode Auto steps through.
#pragma once

#include "platform/color.h"
#include "platform/picture.h"

// The palette picture drawn at its natural size into a new white 32-bit
// picture of the given size.
PictureRef PaletteCopy(int width, int height);

// Pixel (5, 5) of a 32-bit copy of the palette picture: the line colour and the
// swatch's colour when a window opens and after Reset.
Color DefaultLineColor();

// The colour after current in the Auto cycle, chosen by its green component alone.
Color NextAutoColor(Color current);
