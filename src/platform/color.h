// Colours as plain 24-bit numbers (red * 65536 + green * 256 + blue), so the
// model needs no GUI types.
#pragma once

#include <cstdint>

using Color = std::uint32_t;

// Each component is expected in 0..255.
constexpr Color RGB(int r, int g, int b) {
  return static_cast<Color>(r) * 65536u + static_cast<Color>(g) * 256u + static_cast<Color>(b);
}

constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 255u); }
