#include "platform/fonts.h"

#include <QStringList>
#include <cmath>

QFont SystemFont(double size, bool bold, bool underline) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Helvetica"),
                    QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
  // Design sizes are pixels on a 72 dpi screen; keep them pixels here too.
  const double px = std::isfinite(size) ? size : 12.0;
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::clamp(px, 1.0, 500.0) + kFontSizeAdjustment))));
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}
