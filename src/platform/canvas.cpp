/*
 * Draws a canvas through a QWidget subclass: each Qt paint event wraps a QPainter in
 * PainterGraphics, draws the backdrop at the origin, then hands the same surface to the Paint
 * handler.
 */
#include "platform/canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "platform/painter_graphics.h"

class CanvasWidget : public QWidget {
  Q_OBJECT

 public:
  CanvasWidget(QWidget* parent, Canvas* canvas) : QWidget(parent), canvas_(canvas) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PainterGraphics g(painter);
    canvas_->PaintWith(g);
  }
  void mousePressEvent(QMouseEvent* event) override {
    // Clicks the canvas does not take go on to QWidget's default handling.
    if (event->button() != Qt::LeftButton || !canvas_->HasMouseDownHandler()) {
      QWidget::mousePressEvent(event);
      return;
    }
    const QPoint at = event->position().toPoint();
    canvas_->RaiseMouseDown(at.x(), at.y());
  }

 private:
  Canvas* canvas_;
};

QWidget* Canvas::CreateWidget(QWidget* parent) { return new CanvasWidget(parent, this); }

void Canvas::SetBackdrop(PictureRef picture) {
  backdrop_ = std::move(picture);
  Refresh();
}

void Canvas::PaintWith(Graphics& g) {
  if (backdrop_) g.DrawPicture(*backdrop_, 0, 0);
  // Set only around the handler, so CanvasGraphics is null outside painting.
  paintGraphics_ = &g;
  RaisePaint(g);
  paintGraphics_ = nullptr;
}

#include "canvas.moc"
