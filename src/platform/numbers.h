// Number helpers that need no GUI: rounding, pixel conversion and the random generator.
#pragma once

#include <cmath>
#include <cstdint>

// Rounds halves away from zero.
inline double Round(double v) { return std::round(v); }

// The only way a computed coordinate becomes a pixel: truncation toward zero.
// Values that are not finite or whose truncation leaves the 32-bit range are
// refused, so no input can reach an undefined double-to-int conversion; the
// caller then draws nothing.
inline bool ToPixel(double v, int& out) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return false;  // also false for NaN
  out = static_cast<int>(v);
  return true;
}

// xoshiro256** generator, seeded once per process from std::random_device.
// The drift draws from the model's own generator; this one stays as the
// layer's uniform draw and as the benchmark's reference loop.
namespace rnd_detail {
struct State {
  std::uint64_t s[4];
};
State& GlobalState();
inline std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace rnd_detail

// The next bits of a given state; loops hold the global state once instead of
// looking it up for every draw.
inline std::uint64_t RndBits(rnd_detail::State& state) {
  std::uint64_t* s = state.s;
  const std::uint64_t result = rnd_detail::Rotl(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = rnd_detail::Rotl(s[3], 45);
  return result;
}

inline std::uint64_t RndBits() { return RndBits(rnd_detail::GlobalState()); }

// A uniform double in [0, 1) from 53 random bits.
inline double Rnd(rnd_detail::State& state) { return static_cast<double>(RndBits(state) >> 11) * 0x1.0p-53; }
inline double Rnd() { return Rnd(rnd_detail::GlobalState()); }

// Test seam: while it lives, Rnd gives the repeatable sequence of the seed;
// the generator's previous state comes back when it goes.
class RndSeedScope {
 public:
  explicit RndSeedScope(std::uint64_t seed);
  ~RndSeedScope();
  RndSeedScope(const RndSeedScope&) = delete;
  RndSeedScope& operator=(const RndSeedScope&) = delete;

 private:
  rnd_detail::State previous_;
};
