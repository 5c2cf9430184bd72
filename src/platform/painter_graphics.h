// Graphics over a QPainter: a canvas while it paints, or a printer page.
#pragma once

#include <QPainter>

#include "platform/picture.h"

class PainterGraphics : public Graphics {
 public:
  explicit PainterGraphics(QPainter& painter) : painter_(painter) {}

  void DrawLine(int x1, int y1, int x2, int y2) override;
  using Graphics::DrawLine;
  void FillRect(int x, int y, int width, int height) override;
  void DrawPicture(const Picture& picture, int x, int y) override;
  void DrawString(const QString& text, int x, int y) override;

 protected:
  QPainter& painter_;
};
