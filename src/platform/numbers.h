// Number helpers that need no GUI: the conversion of a computed coordinate to a pixel.
#pragma once

// The only way a computed coordinate becomes a pixel: truncation toward zero.
// Values that are not finite or whose truncation leaves the 32-bit range are
// refused, so no input can reach an undefined double-to-int conversion; the
// caller then draws nothing.
inline bool ToPixel(double v, int& out) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return false;  // also false for NaN
  out = static_cast<int>(v);
  return true;
}
