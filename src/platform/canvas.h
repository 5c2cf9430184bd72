// A plain canvas: shows its backdrop picture, raises Paint and MouseDown.
#pragma once

#include "platform/control.h"

class Canvas : public Control {
  Q_OBJECT

 public:
  using Control::Control;
  const PictureRef& Backdrop() const { return backdrop_; }
  // Installing a backdrop repaints the canvas.
  void SetBackdrop(PictureRef picture);
  void SetPicture(const PictureRef& picture) override { SetBackdrop(picture); }

  // The canvas's own drawing surface: valid while the canvas paints, else null.
  Graphics* CanvasGraphics() const { return paintGraphics_; }

  // As a click of the user at (x, y) in canvas coordinates.
  bool MouseDownAt(int x, int y) { return RaiseMouseDown(x, y); }

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  friend class CanvasWidget;
  void PaintWith(Graphics& g);
  PictureRef backdrop_;
  Graphics* paintGraphics_ = nullptr;
};
