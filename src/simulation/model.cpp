#include "simulation/model.h"

#include <random>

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

double model_detail::DriftSampleLarge(double pmig, double copies) {
  // Each draw r lies in [0, 1), so "r < pmig" succeeds with pmig clamped to [0, 1].
  double prob = pmig;
  if (!(prob > 0.0)) prob = 0.0;  // also NaN: r < NaN never holds
  if (prob > 1.0) prob = 1.0;
  // Past 2^63 copies no count fits an int64; the sample frequency is then the probability.
  if (!(copies < 0x1p63)) return prob;
  const auto n = static_cast<std::int64_t>(copies);  // floor, as copies > 0
  std::int64_t count = 0;
  if (prob >= 1.0) {
    count = n;
  } else if (prob > 0.0) {
    RndEngine engine;
    std::binomial_distribution<std::int64_t> binomial(n, prob);
    count = binomial(engine);
    // Guard the frequency against any rounding inside the library at huge n.
    if (count < 0) count = 0;
    if (count > n) count = n;
  }
  return static_cast<double>(count) / copies;
}

RunLength RunLengthFor(int entry) {
  static constexpr RunLength kTable[] = {{15, 1},  {20, 1},  {25, 1},   {30, 1},     {50, 1},
                                         {100, 1}, {500, 2}, {1000, 3}, {10000, 33}, {100000, 333}};
  if (entry < 0 || entry > 9) return {500, 2};
  return kTable[entry];
}

double PlottedValue(int entry, double a, double F) {
  switch (entry) {
    case 0: return a;
    case 1: return 1 - a;
    case 2: return GenotypeFrequencies(a, F).P11;
    case 3: return GenotypeFrequencies(a, F).P12;
    case 4: return GenotypeFrequencies(a, F).P22;
    default: return a;
  }
}

Color NextAutoColor(Color current) {
  switch ((current >> 8) & 255) {
    case 100: return RGB(241, 175, 0);
    case 175: return RGB(200, 189, 95);
    case 189: return RGB(230, 225, 0);
    case 225: return RGB(104, 192, 138);
    case 192: return RGB(118, 178, 225);
    case 178: return RGB(156, 135, 186);
    case 135: return RGB(230, 129, 171);
    default: return RGB(233, 100, 67);
  }
}

FinalFrequencies RoundedFinalFrequencies(double p, double F) {
  const Genotypes g = GenotypeFrequencies(p, F);
  FinalFrequencies f;
  f.A1 = Round(p * 100000.0) / 100000.0;
  // From the rounded A1, so the two printed frequencies add up to 1.
  f.A2 = Round((1 - f.A1) * 100000.0) / 100000.0;
  f.A1A1 = Round(g.P11 * 100000.0) / 100000.0;
  f.A1A2 = Round(g.P12 * 100000.0) / 100000.0;
  f.A2A2 = Round(g.P22 * 100000.0) / 100000.0;
  return f;
}
