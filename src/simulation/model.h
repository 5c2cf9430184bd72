// The one-locus, two-allele model as plain functions. Each formula exists once:
// the run, the mean-fitness plot and the change plot all call these. The
// parenthesisation is deliberate; it fixes the results to the last bit.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "simulation/draw_generator.h"

// The defaults describe a neutral population: nothing changes p.
struct ModelParams {
  double w11 = 1.0;  // fitness of A1A1
  double w12 = 1.0;  // fitness of A1A2
  double w22 = 1.0;  // fitness of A2A2
  double u = 0.0;    // mutation rate A1 -> A2
  double v = 0.0;    // mutation rate A2 -> A1
  double m = 0.0;    // fraction of migrants per generation
  double pm = 0.0;   // frequency of A1 among the migrants
  double F = 0.0;    // inbreeding coefficient
};

struct Genotypes {
  double P11, P12, P22;
};

Genotypes GenotypeFrequencies(double p, double F);
double MeanFitness(const Genotypes& g, const ModelParams& k);  // wbar
double MeanFitnessAt(double p, const ModelParams& k);

// Returns p unchanged when the mean fitness is zero (all genotypes lethal).
double AfterSelection(double p, const Genotypes& g, double wbar, const ModelParams& k);
double AfterMutation(double ps, double u, double v);
double AfterMigration(double pu, double m, double pm);

// Selection, mutation and migration: the next p of an infinite population.
double DeterministicNext(double p, const ModelParams& k);
// DeterministicNext(p) - p, for the change-per-generation plot.
double ChangeInOneGeneration(double p, const ModelParams& k);

namespace model_detail {
// From this many allele copies on, a 32-bit draw counter would overflow.
inline constexpr double kMaxLoopCopies = 2147483647.0;
// Draws counted at a time between two offers of yield points.
inline constexpr int kDrawBlock = 1024;
// One binomial sample instead of the per-copy loop, or the limit for copy
// counts no 64-bit integer can hold.
double DriftSampleLarge(double pmig, double copies, DrawGenerator& rng);
// Number of successes in n trials of probability p (0 <= p <= 1). Exact for
// every n up to 2^63, where std::binomial_distribution is not.
std::int64_t BinomialSample(std::int64_t n, double p, DrawGenerator& rng);
}  // namespace model_detail

// Random sampling of the 2N allele copies of the next generation: one draw per
// whole copy, so N = 2.5 makes 5 draws. The yield callable runs once per draw
// and is a template parameter so that it inlines into this tight loop.
template <class Yield>
double DriftSample(double pmig, double N, DrawGenerator& rng, Yield&& yield) {
  const double copies = 2.0 * N;
  // Not even one copy: no draws, so the count 0 over 2N (-0 for a negative N).
  // N = 0 (0/0) and NaN lose the allele: 0, and no endless loop.
  if (!(copies >= 1.0)) return copies < 0.0 || copies > 0.0 ? 0.0 / copies : 0.0;
  if (copies >= model_detail::kMaxLoopCopies) return model_detail::DriftSampleLarge(pmig, copies, rng);
  // One draw per whole copy. The draws are counted in blocks and offer their
  // yield points a block at a time (to a yield callable taking a count) or one
  // by one (to one taking nothing): the same points either way.
  const int draws = static_cast<int>(copies);
  int count = 0;
  for (int done = 0; done < draws;) {
    const int block = draws - done < model_detail::kDrawBlock ? draws - done : model_detail::kDrawBlock;
    count += rng.CountBelow(block, pmig);
    done += block;
    if constexpr (std::is_invocable_v<Yield, int>) {
      yield(block);
    } else {
      for (int i = 0; i < block; ++i) yield();
    }
  }
  return count / copies;
}

// One whole generation; the caller passes [](int n) { YieldPoints(n); } as yield.
template <class Yield>
double NextGeneration(double p, const ModelParams& k, bool infinite, double N, DrawGenerator& rng, Yield&& yield) {
  const double pmig = DeterministicNext(p, k);
  if (infinite) return pmig;
  return DriftSample(pmig, N, rng, std::forward<Yield>(yield));
}

// What the run reports at the end, rounded to five decimals.
struct FinalFrequencies {
  double A1, A2, A1A1, A1A2, A2A2;
};
FinalFrequencies RoundedFinalFrequencies(double p, double F);
