#pragma once

#include <QFont>

// The "System" font at a design size, chosen so captions fit their designed rectangles.
QFont SystemFont(double size, bool bold = false, bool underline = false);
