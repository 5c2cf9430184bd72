// A canvas that keeps its drawing in an off-screen picture and repaints by copying it.
#pragma once

#include "platform/canvas.h"

class CacheCan : public Canvas {
  Q_OBJECT

 public:
  using Canvas::Canvas;
  PictureRef Cache;  // set by the control's owner

  // Fills the picture with white and leaves its drawing colour white.
  void ClearCache();
  // Draws the whole picture at (0, 0) through the canvas's own drawing surface.
  void BlitCache();
};
