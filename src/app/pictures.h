// The application's five pictures, each loaded by number on first use and kept until exit.
#pragma once

#include "platform/picture.h"

PictureRef IconRunButton();    // 168
PictureRef IconResetButton();  // 169
PictureRef IconClearButton();  // 171
PictureRef LineColors();       // 174: the line-colour palette, 121 x 16
PictureRef VHCover();          // 175: the textbook cover, 166 x 204

void ReleasePictures();
