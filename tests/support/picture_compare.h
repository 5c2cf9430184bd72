// How two pictures differ, for the message of a failed comparison: a bare
// "not the same" leaves the reader to guess where to look.
#pragma once

#include <QColor>
#include <QImage>
#include <QMetaEnum>
#include <QPoint>
#include <QString>

namespace testing {

// Empty when the pictures are equal as QImage's == sees them. Otherwise the
// first thing that tells them apart: the sizes, the formats, or how many
// pixels differ and the first of them, row by row, with both its colours.
inline QString PictureDifference(const QImage& actual, const QImage& expected) {
  if (actual == expected) return {};
  if (actual.size() != expected.size())
    return QStringLiteral("size %1 x %2, expected %3 x %4")
        .arg(actual.width())
        .arg(actual.height())
        .arg(expected.width())
        .arg(expected.height());
  if (actual.format() != expected.format()) {
    const QMetaEnum formats = QMetaEnum::fromType<QImage::Format>();
    return QStringLiteral("format %1, expected %2")
        .arg(QString::fromLatin1(formats.valueToKey(actual.format())),
             QString::fromLatin1(formats.valueToKey(expected.format())));
  }
  int differing = 0;
  QPoint first;
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x)
      if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ == 0) first = QPoint(x, y);
  if (differing == 0)
    return QStringLiteral("the same size, format and pixels, but a different colour space or colour table");
  const auto name = [&first](const QImage& image) { return QColor::fromRgb(image.pixel(first)).name(); };
  return QStringLiteral("%1 pixels differ, the first at (%2, %3): %4 instead of %5")
      .arg(differing)
      .arg(first.x())
      .arg(first.y())
      .arg(name(actual), name(expected));
}

}  // namespace testing
