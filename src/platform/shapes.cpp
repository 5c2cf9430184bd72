/*
 * Three passive decorations as Qt widgets: a line drawn from stored end points, a white rectangle
 * with a black border, and a sunken vertical frame. LineControl keeps the line in its parent's
 * coordinates and gives Control the line's bounding box as the widget's rect. The line widget
 * reads that stored line through a pointer at each paint and shifts it by its own position.
 */
#include "platform/shapes.h"

#include <QFrame>
#include <QPainter>
#include <QWidget>

namespace {
class LineWidget : public QWidget {
  Q_OBJECT

 public:
  LineWidget(QWidget* parent, const QLine* line) : QWidget(parent), line_(line) {
    // Mouse events pass through to whatever lies beneath, so a line never takes a click.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    // line_ is in the parent's coordinates; subtracting the widget's position maps it into the
    // widget, e.g. a line from (605,482) in a widget at (605,482) draws from (0,0).
    painter.drawLine(line_->translated(-pos()));
  }

 private:
  // Points at the LineControl's line_, so a later ApplyDesign shows at the next paint without a
  // new widget.
  const QLine* line_;
};

class RectWidget : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    // A one-pixel pen on rect() would put the right and bottom edges just outside the widget, so
    // the rect is shrunk by one first.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};
}  // namespace

QWidget* LineControl::CreateWidget(QWidget* parent) { return new LineWidget(parent, &line_); }

void LineControl::ApplyDesign(const Design& design) {
  Design d = design;
  line_ = design.line;
  // The bounding box of the end points, one pixel wide at least.
  d.rect = QRect(QPoint(std::min(line_.x1(), line_.x2()), std::min(line_.y1(), line_.y2())),
                 QPoint(std::max(line_.x1(), line_.x2()), std::max(line_.y1(), line_.y2())));
  // Control places the widget by the derived box; the design's own rect is ignored.
  Control::ApplyDesign(d);
}

QWidget* RectangleControl::CreateWidget(QWidget* parent) { return new RectWidget(parent); }

QWidget* Separator::CreateWidget(QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::VLine);
  frame->setFrameShadow(QFrame::Sunken);
  return frame;
}

#include "shapes.moc"
