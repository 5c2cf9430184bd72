// The model's source of random draws: eight xoshiro256+ streams side by side,
// so that the draws of a finite population can be counted several at a time
// in vector registers. Standard library only.
#pragma once

#include <cstdint>

class DrawGenerator {
 public:
  static constexpr int kStreams = 8;

  // How the draws are counted. Both give the same count from the same state.
  enum class Path { Scalar, Avx2 };

  // Seeded from std::random_device.
  DrawGenerator();
  // The same seed gives the same draws.
  explicit DrawGenerator(std::uint64_t seed);

  // One uniform double on [0, 1) with 53 random bits, from the first stream.
  double Uniform();

  // How many of n draws lie strictly below p, each draw a uniform double on
  // [0, 1) with 53 random bits. Draw i comes from stream i mod 8; a last round
  // of fewer than eight draws still advances every stream once.
  int CountBelow(int n, double p);

  Path CurrentPath() const { return path_; }
  static bool Supported(Path path);
  // Tests and the benchmark choose the path; false, and no change, where this
  // processor lacks its instructions.
  bool ForcePath(Path path);

 private:
  // Word w of stream i is words_[w][i]: the vector path loads four streams at once.
  alignas(32) std::uint64_t words_[4][kStreams];
  Path path_;
};
