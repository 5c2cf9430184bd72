// A Graphics that records what is drawn on it into a log the test keeps, so
// the log outlives the Graphics that a caller destroys.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/picture.h"

namespace testing {

struct DrawnLine {
  int x1, y1, x2, y2;
};
struct DrawnString {
  QString text;
  int x, y;
  double size;
};
struct DrawnPicture {
  const Picture* picture;
  int x, y;
};

struct DrawLog {
  std::vector<DrawnLine> lines;
  std::vector<DrawnString> strings;
  std::vector<DrawnPicture> pictures;
  int fills = 0;
  bool destroyed = false;  // the page was given up

  bool Empty() const { return lines.empty() && strings.empty() && pictures.empty() && fills == 0; }
  // The first string with this text, or null.
  const DrawnString* Find(const QString& text) const {
    for (const DrawnString& s : strings)
      if (s.text == text) return &s;
    return nullptr;
  }
};

class RecordingGraphics final : public Graphics {
 public:
  explicit RecordingGraphics(std::shared_ptr<DrawLog> log) : log_(std::move(log)) {}
  ~RecordingGraphics() override { log_->destroyed = true; }

  using Graphics::DrawLine;
  void DrawLine(int x1, int y1, int x2, int y2) override { log_->lines.push_back({x1, y1, x2, y2}); }
  void FillRect(int, int, int, int) override { ++log_->fills; }
  void DrawPicture(const Picture& picture, int x, int y) override { log_->pictures.push_back({&picture, x, y}); }
  void DrawString(const QString& text, int x, int y) override {
    log_->strings.push_back({text, x, y, TextSize()});
  }

 private:
  std::shared_ptr<DrawLog> log_;
};

}  // namespace testing
