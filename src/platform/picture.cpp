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

Color Graphics::Pixel(int, int) const { return 0; }

namespace {

// Draws straight into the image's memory: lines and fills are exact, fast and
// never depend on a paint engine's rounding.
class ImageGraphics final : public Graphics {
 public:
  explicit ImageGraphics(QImage& image) : image_(image) {}

  // Along the longer axis every step is a point; the shorter axis takes the
  // value nearest the exact line, halves rounded onwards from the start. Each
  // point is computed on its own, so only the steps whose pen can touch the
  // picture are visited, and a line cut by the edge keeps its pixels.
  void DrawLine(int x1, int y1, int x2, int y2) override {
    const int pw = std::max(PenWidth(), 1), ph = std::max(PenHeight(), 1);
    const std::int64_t dx = std::int64_t{x2} - x1, dy = std::int64_t{y2} - y1;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t steps = alongX ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t dMajor = alongX ? dx : dy, dMinor = alongX ? dy : dx;
    const std::int64_t start = alongX ? x1 : y1, startMinor = alongX ? y1 : x1;
    // Major coordinates whose pen reaches the picture: [low, high].
    const std::int64_t low = 1 - (alongX ? pw : ph), high = (alongX ? image_.width() : image_.height()) - 1;
    std::int64_t first = 0, last = steps;
    if (dMajor > 0) {
      first = std::max<std::int64_t>(first, low - start);
      last = std::min<std::int64_t>(last, high - start);
    } else if (dMajor < 0) {
      first = std::max<std::int64_t>(first, start - high);
      last = std::min<std::int64_t>(last, start - low);
    } else if (start < low || start > high) {
      return;
    }
    const std::uint32_t value = PixelValue();
    for (std::int64_t i = first; i <= last; ++i) {
      const std::int64_t major = start + (dMajor < 0 ? -i : i);
      const std::int64_t minor = startMinor + (steps == 0 ? 0 : NearestQuotient(static_cast<__int128>(i) * dMinor, steps));
      const std::int64_t x = alongX ? major : minor, y = alongX ? minor : major;
      if (x + pw <= 0 || y + ph <= 0 || x >= image_.width() || y >= image_.height()) continue;
      Block(static_cast<int>(x), static_cast<int>(y), pw, ph, value);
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

  // num / den (den > 0) to the nearest integer, halves away from zero.
  static std::int64_t NearestQuotient(__int128 num, std::int64_t den) {
    const __int128 whole = num / den, rest = num % den;
    const __int128 twiceRest = rest < 0 ? -2 * rest : 2 * rest;
    return static_cast<std::int64_t>(twiceRest >= den ? whole + (num < 0 ? -1 : 1) : whole);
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
