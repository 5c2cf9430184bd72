#include "simulation/model.h"

#include <algorithm>
#include <array>
#include <cmath>

// Evaluated as written: the build turns floating-point contraction off for
// every target, so no fused multiply-add moves the last bits.

Genotypes GenotypeFrequencies(double p, double F) {
  Genotypes g;
  g.P11 = ((p * p) * (1 - F)) + (p * F);
  g.P12 = ((2 * p) * (1 - p)) * (1 - F);
  g.P22 = (((1 - p) * (1 - p)) * (1 - F)) + ((1 - p) * F);
  return g;
}

double MeanFitness(const Genotypes& g, const ModelParams& k) {
  return ((g.P11 * k.w11) + (g.P12 * k.w12)) + (g.P22 * k.w22);
}

double MeanFitnessAt(double p, const ModelParams& k) { return MeanFitness(GenotypeFrequencies(p, k.F), k); }

double AfterSelection(double p, const Genotypes& g, double wbar, const ModelParams& k) {
  if (wbar == 0.0) return p;  // true for -0.0 as well
  return ((g.P11 * k.w11) + ((0.5 * g.P12) * k.w12)) / wbar;
}

double AfterMutation(double ps, double u, double v) { return (ps - (ps * u)) + ((1 - ps) * v); }

double AfterMigration(double pu, double m, double pm) { return ((1 - m) * pu) + (m * pm); }

double DeterministicNext(double p, const ModelParams& k) {
  const Genotypes g = GenotypeFrequencies(p, k.F);
  const double ps = AfterSelection(p, g, MeanFitness(g, k), k);
  const double pu = AfterMutation(ps, k.u, k.v);
  return AfterMigration(pu, k.m, k.pm);
}

double ChangeInOneGeneration(double p, const ModelParams& k) { return DeterministicNext(p, k) - p; }

namespace {
constexpr double kLogSqrt2Pi = 0.91893853320467274178;  // log(2 pi) / 2

// fc(k) = log k! - ((k + 1/2) log(k + 1) - (k + 1) + log(2 pi) / 2): the tail of
// Stirling's series, which stays accurate where lgamma of a huge k has lost
// all its fractional digits.
double StirlingTail(double k) {
  if (k < 10) {
    static const std::array<double, 10> small = [] {
      std::array<double, 10> t{};
      for (int i = 0; i < 10; ++i)
        t[i] = std::lgamma(i + 1.0) - ((i + 0.5) * std::log(i + 1.0) - (i + 1.0) + kLogSqrt2Pi);
      return t;
    }();
    return small[static_cast<int>(k)];
  }
  const double k1 = k + 1.0;
  const double k1sq = k1 * k1;
  return (1.0 / 12 - (1.0 / 360 - 1.0 / 1260 / k1sq) / k1sq) / k1;
}

// Inversion, for a small mean (n p < 10): walks up the probabilities from 0.
std::int64_t BinomialByInversion(std::int64_t n, double p, DrawGenerator& rng) {
  const double nd = static_cast<double>(n);
  const double s = p / (1.0 - p);
  const double a = (nd + 1.0) * s;
  const double f0 = std::exp(nd * std::log1p(-p));  // (1 - p)^n, no underflow for n p < 10
  // Past this many successes the remaining probability is far below what a
  // double can resolve; restarting there only protects against rounding.
  const std::int64_t bound = std::min<std::int64_t>(n, 110);
  for (;;) {
    double u = rng.Uniform();
    double f = f0;
    std::int64_t x = 0;
    while (u > f && x <= bound) {
      u -= f;
      ++x;
      f *= a / static_cast<double>(x) - s;
    }
    if (x <= bound) return x;
  }
}

// Hoermann's transformed rejection with squeeze (BTRS), for n p >= 10 and p <= 1/2.
// Everything is measured as an offset d from the mode m, and log(f(m + d) / f(m))
// is formed from log1p terms, so a population of 10^18 is as exact as one of 100.
std::int64_t BinomialByRejection(std::int64_t n, double p, DrawGenerator& rng) {
  const double nd = static_cast<double>(n);
  const double q = 1.0 - p;
  const double npHi = nd * p;
  const double npLo = std::fma(nd, p, -npHi);  // n p = npHi + npLo exactly
  const double md = std::floor(npHi + p);       // the mode, floor((n + 1) p), up to rounding
  const auto m = static_cast<std::int64_t>(md);
  const double fromMode = (npHi - md) + npLo;  // n p - m, exact enough though both are huge
  const double spq = std::sqrt(nd * p * q);
  const double b = 1.15 + 2.53 * spq;
  const double a = -0.0873 + 0.0248 * b + 0.01 * p;
  const double alpha = (2.83 + 5.1 / b) * spq;
  const double vr = 0.92 - 4.2 / b;
  const double upper = static_cast<double>(n - m);
  const double modeTails = StirlingTail(md) + StirlingTail(upper);
  for (;;) {
    const double u = rng.Uniform() - 0.5;
    const double v = rng.Uniform();
    const double us = 0.5 - std::fabs(u);
    const double d = std::floor((2.0 * a / us + b) * u + (fromMode + 0.5));
    if (!(d >= -md && d <= upper)) continue;  // k outside 0..n
    const std::int64_t k = m + static_cast<std::int64_t>(d);
    if (k < 0 || k > n) continue;
    if (us >= 0.07 && v <= vr) return k;
    const double kd = md + d;
    const double logRatio = -(md + 0.5) * std::log1p(d / (md + 1.0)) -
                            (upper + 0.5) * std::log1p(-d / (upper + 1.0)) +
                            d * std::log1p(((fromMode + 2.0 * p - 1.0) - d) / ((kd + 1.0) * q)) + modeTails -
                            StirlingTail(kd) - StirlingTail(static_cast<double>(n - k));
    if (std::log(v * alpha / (a / (us * us) + b)) <= logRatio) return k;
  }
}
}  // namespace

std::int64_t model_detail::BinomialSample(std::int64_t n, double p, DrawGenerator& rng) {
  if (n <= 0 || !(p > 0.0)) return 0;
  if (p >= 1.0) return n;
  // Sample the rarer outcome; 1 - p is exact for p >= 1/2.
  if (p > 0.5) return n - BinomialSample(n, 1.0 - p, rng);
  if (static_cast<double>(n) * p < 10.0) return BinomialByInversion(n, p, rng);
  return BinomialByRejection(n, p, rng);
}

double model_detail::DriftSampleLarge(double pmig, double copies, DrawGenerator& rng) {
  // Each draw r lies in [0, 1), so "r < pmig" succeeds with pmig clamped to [0, 1].
  double prob = pmig;
  if (!(prob > 0.0)) prob = 0.0;  // also NaN: r < NaN never holds
  if (prob > 1.0) prob = 1.0;
  // Past 2^63 copies no count fits an int64; the sample frequency is then the probability.
  if (!(copies < 0x1p63)) return prob;
  const auto n = static_cast<std::int64_t>(copies);  // floor, as copies > 0
  return static_cast<double>(BinomialSample(n, prob, rng)) / copies;
}

FinalFrequencies RoundedFinalFrequencies(double p, double F) {
  const Genotypes g = GenotypeFrequencies(p, F);
  FinalFrequencies f;
  f.A1 = std::round(p * 100000.0) / 100000.0;
  // From the rounded A1, so the two printed frequencies add up to 1.
  f.A2 = std::round((1 - f.A1) * 100000.0) / 100000.0;
  f.A1A1 = std::round(g.P11 * 100000.0) / 100000.0;
  f.A1A2 = std::round(g.P12 * 100000.0) / 100000.0;
  f.A2A2 = std::round(g.P22 * 100000.0) / 100000.0;
  return f;
}
