#include "simulation/draw_generator.h"

#include <cmath>
#include <random>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QUINTARO_HAVE_AVX2_PATH 1
#include <immintrin.h>
#endif

namespace {
using Words = std::uint64_t[4][DrawGenerator::kStreams];

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// One xoshiro256+ step of a stream held in four words. Its top 53 bits are the
// form its authors recommend for doubles (the low bits are the weak ones).
std::uint64_t Next(std::uint64_t& s0, std::uint64_t& s1, std::uint64_t& s2, std::uint64_t& s3) {
  const std::uint64_t result = s0 + s3;
  const std::uint64_t t = s1 << 17;
  s2 ^= s0;
  s3 ^= s1;
  s1 ^= s2;
  s0 ^= s3;
  s2 ^= t;
  s3 = Rotl(s3, 45);
  return result;
}

// A draw r = k / 2^53 (k its top 53 bits) lies below p exactly when
// k < ceil(p x 2^53): the scaling is exact, so integers decide as the doubles would.
std::uint64_t Threshold(double p) {
  const double scaled = p * 0x1.0p53;
  if (scaled >= 0x1.0p53) return std::uint64_t{1} << 53;
  if (scaled > 0.0) return static_cast<std::uint64_t>(std::ceil(scaled));
  return 0;  // p <= 0 or NaN: no draw lies below it
}

// Stream by stream, each held in registers for its whole share of the draws.
int CountBelowScalar(Words& words, int n, std::uint64_t threshold) {
  const int rounds = n / DrawGenerator::kStreams;
  const int rest = n % DrawGenerator::kStreams;
  int count = 0;
  for (int i = 0; i < DrawGenerator::kStreams; ++i) {
    std::uint64_t s0 = words[0][i], s1 = words[1][i], s2 = words[2][i], s3 = words[3][i];
    for (int r = 0; r < rounds; ++r) count += (Next(s0, s1, s2, s3) >> 11) < threshold ? 1 : 0;
    if (rest > 0) {
      const bool counted = (Next(s0, s1, s2, s3) >> 11) < threshold;
      if (i < rest && counted) ++count;
    }
    words[0][i] = s0;
    words[1][i] = s1;
    words[2][i] = s2;
    words[3][i] = s3;
  }
  return count;
}

#ifdef QUINTARO_HAVE_AVX2_PATH
#define QUINTARO_AVX2 __attribute__((target("avx2")))

struct Lanes4 {
  __m256i s0, s1, s2, s3;
};

QUINTARO_AVX2 inline __m256i Load(const std::uint64_t* from) {
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(from));
}

QUINTARO_AVX2 inline void Store(std::uint64_t* to, __m256i v) { _mm256_store_si256(reinterpret_cast<__m256i*>(to), v); }

QUINTARO_AVX2 inline Lanes4 Load(const Words& words, int first) {
  return {Load(&words[0][first]), Load(&words[1][first]), Load(&words[2][first]), Load(&words[3][first])};
}

QUINTARO_AVX2 inline void Store(Words& words, int first, const Lanes4& v) {
  Store(&words[0][first], v.s0);
  Store(&words[1][first], v.s1);
  Store(&words[2][first], v.s2);
  Store(&words[3][first], v.s3);
}

// Next() on four streams; returns their top 53 bits. Below 2^63, so signed
// compares order them correctly.
QUINTARO_AVX2 inline __m256i NextTop53(Lanes4& v) {
  const __m256i result = _mm256_add_epi64(v.s0, v.s3);
  const __m256i t = _mm256_slli_epi64(v.s1, 17);
  v.s2 = _mm256_xor_si256(v.s2, v.s0);
  v.s3 = _mm256_xor_si256(v.s3, v.s1);
  v.s1 = _mm256_xor_si256(v.s1, v.s2);
  v.s0 = _mm256_xor_si256(v.s0, v.s3);
  v.s2 = _mm256_xor_si256(v.s2, t);
  v.s3 = _mm256_or_si256(_mm256_slli_epi64(v.s3, 45), _mm256_srli_epi64(v.s3, 19));
  return _mm256_srli_epi64(result, 11);
}

// Streams 0 to 3 and 4 to 7 in two registers each: two independent chains keep
// the vector units busy.
QUINTARO_AVX2 int CountBelowAvx2(Words& words, int n, std::uint64_t threshold) {
  Lanes4 low = Load(words, 0);
  Lanes4 high = Load(words, 4);
  const __m256i limit = _mm256_set1_epi64x(static_cast<long long>(threshold));
  // Compares give -1 per lane below the limit: subtracting them counts.
  __m256i countLow = _mm256_setzero_si256();
  __m256i countHigh = _mm256_setzero_si256();
  const int rounds = n / DrawGenerator::kStreams;
  for (int r = 0; r < rounds; ++r) {
    countLow = _mm256_sub_epi64(countLow, _mm256_cmpgt_epi64(limit, NextTop53(low)));
    countHigh = _mm256_sub_epi64(countHigh, _mm256_cmpgt_epi64(limit, NextTop53(high)));
  }
  if (const int rest = n % DrawGenerator::kStreams; rest > 0) {
    const __m256i counted = _mm256_set1_epi64x(rest);
    const __m256i inLow = _mm256_cmpgt_epi64(counted, _mm256_setr_epi64x(0, 1, 2, 3));
    const __m256i inHigh = _mm256_cmpgt_epi64(counted, _mm256_setr_epi64x(4, 5, 6, 7));
    countLow = _mm256_sub_epi64(countLow, _mm256_and_si256(inLow, _mm256_cmpgt_epi64(limit, NextTop53(low))));
    countHigh = _mm256_sub_epi64(countHigh, _mm256_and_si256(inHigh, _mm256_cmpgt_epi64(limit, NextTop53(high))));
  }
  Store(words, 0, low);
  Store(words, 4, high);
  alignas(32) std::uint64_t sums[4];
  Store(sums, _mm256_add_epi64(countLow, countHigh));
  return static_cast<int>(sums[0] + sums[1] + sums[2] + sums[3]);
}
#endif

DrawGenerator::Path FastestPath() {
  return DrawGenerator::Supported(DrawGenerator::Path::Avx2) ? DrawGenerator::Path::Avx2
                                                             : DrawGenerator::Path::Scalar;
}

std::uint64_t DeviceSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
}  // namespace

DrawGenerator::DrawGenerator() : DrawGenerator(DeviceSeed()) {}

// Every stream starts from its own words of one SplitMix64 sequence, the
// seeding its authors recommend; streams of period 2^256 - 1 started so do not
// meet in any run.
DrawGenerator::DrawGenerator(std::uint64_t seed) : path_(FastestPath()) {
  for (int i = 0; i < kStreams; ++i)
    for (auto& word : words_) word[i] = SplitMix(seed);
}

double DrawGenerator::Uniform() {
  return static_cast<double>(Next(words_[0][0], words_[1][0], words_[2][0], words_[3][0]) >> 11) * 0x1.0p-53;
}

int DrawGenerator::CountBelow(int n, double p) {
  if (n <= 0) return 0;
  const std::uint64_t threshold = Threshold(p);
#ifdef QUINTARO_HAVE_AVX2_PATH
  if (path_ == Path::Avx2) return CountBelowAvx2(words_, n, threshold);
#endif
  return CountBelowScalar(words_, n, threshold);
}

bool DrawGenerator::Supported(Path path) {
  if (path == Path::Scalar) return true;
#ifdef QUINTARO_HAVE_AVX2_PATH
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
#else
  return false;
#endif
}

bool DrawGenerator::ForcePath(Path path) {
  if (!Supported(path)) return false;
  path_ = path;
  return true;
}
