/*
 * Keeps one process-wide generator state, seeded from std::random_device on the first GlobalState
 * call. RndSeedScope reseeds it from a fixed value, and its destructor assigns previous_ back, so
 * nested scopes unwind in order.
 */
#include "platform/numbers.h"

#include <random>

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

void Fill(rnd_detail::State& st, std::uint64_t seed) {
  // Each word takes the next output, while seed advances through the reference.
  for (auto& word : st.s) word = SplitMix(seed);
}

rnd_detail::State MakeSeeded() {
  rnd_detail::State st{};
  std::random_device device;
  const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  Fill(st, seed);
  return st;
}
}  // namespace

rnd_detail::State& rnd_detail::GlobalState() {
  static State state = MakeSeeded();
  return state;
}

RndSeedScope::RndSeedScope(std::uint64_t seed) : previous_(rnd_detail::GlobalState()) {
  Fill(rnd_detail::GlobalState(), seed);
}

RndSeedScope::~RndSeedScope() { rnd_detail::GlobalState() = previous_; }
