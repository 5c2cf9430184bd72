#include "platform/picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/fonts.h"
#include "platform/numbers.h"

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
  int ix1, iy1, ix2, iy2;
  if (ToPixel(x1, ix1) && ToPixel(y1, iy1) && ToPixel(x2, ix2) && ToPixel(y2, iy2)) DrawLine(ix1, iy1, ix2, iy2);
}

int Graphics::StringWidth(const QString& text) const {
  return QFontMetrics(SystemFont(TextSize())).horizontalAdvance(text);
}

Color Graphics::Pixel(int, int) const { return 0; }

namespace {

// Draws straight into the image's memory: lines and fills are exact, fast and
// never depend on a paint engine's rounding.
class ImageGraphics final : public Graphics {
 public:
  explicit ImageGraphics(QImage& image) : image_(image) {}

  void DrawLine(int x1, int y1, int x2, int y2) override {
    const int w = image_.width(), h = image_.height();
    const int pw = std::max(PenWidth(), 1), ph = std::max(PenHeight(), 1);
    std::int64_t ax = x1, ay = y1, bx = x2, by = y2;
    // Only the part of the line that can touch the picture is walked.
    if (!ClipToBox(ax, ay, bx, by, -pw, -ph, w, h)) return;
    const std::uint32_t value = PixelValue();
    std::int64_t dx = std::llabs(bx - ax), dy = -std::llabs(by - ay);
    const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    std::int64_t err = dx + dy;
    for (;;) {
      Block(static_cast<int>(ax), static_cast<int>(ay), pw, ph, value);
      if (ax == bx && ay == by) break;
      const std::int64_t e2 = 2 * err;
      if (e2 >= dy) { err += dy; ax += sx; }
      if (e2 <= dx) { err += dx; ay += sy; }
    }
  }

  void FillRect(int x, int y, int width, int height) override {
    if (width <= 0 || height <= 0) return;
    Block(x, y, width, height, PixelValue());
  }

  void DrawPicture(const Picture& picture, int x, int y) override {
    QPainter painter(&image_);
    painter.drawImage(QPoint(x, y), picture.Image());
  }

  void DrawString(const QString& text, int x, int y) override {
    QPainter painter(&image_);
    painter.setFont(SystemFont(TextSize()));
    painter.setPen(QColor::fromRgb(ForeColor()));
    painter.drawText(QPoint(x, y), text);
  }

  Color Pixel(int x, int y) const override {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return 0;
    return image_.pixel(x, y) & 0xFFFFFFu;
  }

 private:
  std::uint32_t PixelValue() const {
    const QRgb rgb = 0xFF000000u | ForeColor();
    if (image_.format() == QImage::Format_RGB16) {
      return static_cast<std::uint32_t>(((qRed(rgb) >> 3) << 11) | ((qGreen(rgb) >> 2) << 5) | (qBlue(rgb) >> 3));
    }
    return rgb;
  }

  void Block(int x, int y, int bw, int bh, std::uint32_t value) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // Summed in 64 bits so that no pen size overflows; the result is within the picture.
    const int x1 = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(x) + bw, image_.width()));
    const int y1 = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(y) + bh, image_.height()));
    if (x0 >= x1 || y0 >= y1) return;
    if (image_.format() == QImage::Format_RGB16) {
      for (int row = y0; row < y1; ++row) {
        auto* line = reinterpret_cast<std::uint16_t*>(image_.scanLine(row));
        std::fill(line + x0, line + x1, static_cast<std::uint16_t>(value));
      }
    } else if (image_.depth() == 32) {
      for (int row = y0; row < y1; ++row) {
        auto* line = reinterpret_cast<std::uint32_t*>(image_.scanLine(row));
        std::fill(line + x0, line + x1, value);
      }
    } else {
      QPainter painter(&image_);
      painter.fillRect(QRect(x0, y0, x1 - x0, y1 - y0), QColor::fromRgb(value));
    }
  }

  // Liang-Barsky against the box [left, right] x [top, bottom]; the clipped end
  // points are rounded, which keeps the visible part of a long line in place.
  static bool ClipToBox(std::int64_t& ax, std::int64_t& ay, std::int64_t& bx, std::int64_t& by, int left, int top,
                        int right, int bottom) {
    auto inside = [&](std::int64_t x, std::int64_t y) { return x >= left && x <= right && y >= top && y <= bottom; };
    if (inside(ax, ay) && inside(bx, by)) return true;
    const double x0 = static_cast<double>(ax), y0 = static_cast<double>(ay);
    const double dx = static_cast<double>(bx - ax), dy = static_cast<double>(by - ay);
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int i = 0; i < 4; ++i) {
      if (p[i] == 0.0) {
        if (q[i] < 0.0) return false;
        continue;
      }
      const double t = q[i] / p[i];
      if (p[i] < 0.0) t0 = std::max(t0, t);
      else t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
    const std::int64_t nax = std::llround(x0 + t0 * dx), nay = std::llround(y0 + t0 * dy);
    const std::int64_t nbx = std::llround(x0 + t1 * dx), nby = std::llround(y0 + t1 * dy);
    ax = nax; ay = nay; bx = nbx; by = nby;
    return true;
  }

  QImage& image_;
};

QImage::Format FormatForDepth(int depth) { return depth == 16 ? QImage::Format_RGB16 : QImage::Format_RGB32; }

int ClampSize(int v) { return std::clamp(v, 1, 32000); }

}  // namespace

Picture::Picture(int width, int height, int depth)
    : image_(ClampSize(width), ClampSize(height), FormatForDepth(depth)),
      graphics_(std::make_unique<ImageGraphics>(image_)) {
  image_.fill(Qt::white);
}

Picture::Picture(QImage image) : image_(std::move(image)), graphics_(std::make_unique<ImageGraphics>(image_)) {}

Picture::~Picture() = default;

int Picture::Depth() const { return image_.format() == QImage::Format_RGB16 ? 16 : 32; }

PictureRef NewPicture(int width, int height, int depth) { return std::make_shared<Picture>(width, height, depth); }
