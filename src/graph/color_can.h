// A canvas that shows one solid colour.
#pragma once

#include "platform/canvas.h"

class ColorCan : public Canvas {
  Q_OBJECT

 public:
  using Canvas::Canvas;
  // A new picture of the control's size, filled with c, becomes the backdrop.
  void SetColor(Color c);
};
