// Off-screen pictures and the Graphics interface that draws on pictures and printer pages.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

#include "platform/color.h"

class Picture;
using PictureRef = std::shared_ptr<Picture>;

// A drawing surface. Fore colour, pen size and text size stay set between calls.
class Graphics {
 public:
  virtual ~Graphics() = default;

  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color c) { foreColor_ = c & 0xFFFFFFu; }
  int PenWidth() const { return penWidth_; }
  void SetPenWidth(int w) { penWidth_ = w; }
  int PenHeight() const { return penHeight_; }
  void SetPenHeight(int h) { penHeight_ = h; }
  double TextSize() const { return textSize_; }
  void SetTextSize(double s) { textSize_ = s; }

  // A line with a square pen of PenWidth x PenHeight hanging right of and
  // below each point of the 1-pixel line.
  virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
  // The same from computed coordinates: draws nothing when any coordinate
  // cannot become a pixel (not finite, or absurdly far away).
  void DrawLine(double x1, double y1, double x2, double y2);
  virtual void FillRect(int x, int y, int width, int height) = 0;
  // Draws the whole picture at its natural size.
  virtual void DrawPicture(const Picture& picture, int x, int y) = 0;
  // Draws text with its baseline at y, without wrapping.
  virtual void DrawString(const QString& text, int x, int y) = 0;
  // The colour of one pixel; black outside the surface or where it cannot be read.
  virtual Color Pixel(int x, int y) const;

 private:
  Color foreColor_ = 0;
  int penWidth_ = 1;
  int penHeight_ = 1;
  double textSize_ = 12;
};

// A picture owns its image and one persistent Graphics over it.
class Picture {
 public:
  // depth 16 or 32; a new picture is white.
  Picture(int width, int height, int depth);
  explicit Picture(QImage image);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  int Depth() const;
  Graphics& GetGraphics() { return *graphics_; }
  const QImage& Image() const { return image_; }
  QImage& Image() { return image_; }

 private:
  QImage image_;
  std::unique_ptr<Graphics> graphics_;
};

PictureRef NewPicture(int width, int height, int depth);
