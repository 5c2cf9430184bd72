// A canvas with one event of its own, Update, raised on request.
#pragma once

#include "platform/canvas.h"

class PlotCan : public Canvas {
  Q_OBJECT

 public:
  using Canvas::Canvas;
  // Raises Update at once; returns when its handler has returned.
  void TriggerUpdate() { Raise(Event::Update); }
};
