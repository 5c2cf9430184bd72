#include "platform/painter_graphics.h"

#include "platform/fonts.h"

void PainterGraphics::DrawLine(int x1, int y1, int x2, int y2) {
  painter_.save();
  painter_.setPen(QPen(QColor::fromRgb(ForeColor()), std::max(1, PenWidth()), Qt::SolidLine, Qt::SquareCap));
  painter_.drawLine(x1, y1, x2, y2);
  painter_.restore();
}

void PainterGraphics::FillRect(int x, int y, int width, int height) {
  painter_.fillRect(QRect(x, y, width, height), QColor::fromRgb(ForeColor()));
}

void PainterGraphics::DrawPicture(const Picture& picture, int x, int y) {
  painter_.save();
  // Scaled onto a page, pixels stay sharp squares rather than blurred.
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_.drawImage(QRect(x, y, picture.Width(), picture.Height()), picture.Image());
  painter_.restore();
}

void PainterGraphics::DrawString(const QString& text, int x, int y) {
  painter_.save();
  // At the design size itself: on a page, drawn in points, a size-10 text is 10 points.
  painter_.setFont(SystemFont(TextSize() - kFontSizeAdjustment));
  painter_.setPen(QColor::fromRgb(ForeColor()));
  painter_.drawText(QPoint(x, y), text);
  painter_.restore();
}
