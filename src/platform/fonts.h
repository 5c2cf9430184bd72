#pragma once

#include <QFont>

// The pixels a text is set larger than its design size, so that captions fill
// their designed rectangles as they were drawn. Drawing that must keep the
// design size itself, a printed page's text, asks for this much less.
inline constexpr double kFontSizeAdjustment = 1.0;

// The "System" font at a design size, kFontSizeAdjustment pixels larger.
QFont SystemFont(double size, bool bold = false, bool underline = false);
