// Text and numbers: the only way the program turns text into numbers and back.
#pragma once

#include <QString>

// Like printf %.15g; "NaN", "Infinity", "-Infinity" for the non-finite values.
QString Str(double v);
// Plain decimal digits.
QString Str(int v);

// Skips leading blanks and reads the longest prefix that is a decimal number
// (sign, digits, point, exponent); anything else reads as 0. A huge exponent
// gives +-infinity.
double Val(const QString& text);

// Text equality ignores letter case, nothing else.
bool TextEquals(const QString& a, const QString& b);

// The character of a code (9 TAB, 13 CR).
inline QString Chr(int code) { return QString(QChar(code)); }
