// The population model: known trajectories, the rounding of the reported
// frequencies and random drift.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/text.h"
#include "platform/yield.h"
#include "simulation/model.h"

// Registers ModelParams with Qt's meta-type system so that test rows can carry it in a column and
// QFETCH can read it back.
Q_DECLARE_METATYPE(ModelParams)

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Prints both values with 17 significant digits, so two doubles that differ only in their last bit
// show different text in a failure message.
QByteArray Describe(double actual, double expected) {
  return "got " + QByteArray::number(actual, 'g', 17) + ", expected " + QByteArray::number(expected, 'g', 17);
}

// Sets only the three fitnesses. Every other field keeps its ModelParams default, which the
// neutral and single-force rows rely on to switch the other forces off.
ModelParams Selection(double w11, double w12, double w22) {
  ModelParams k;
  k.w11 = w11;
  k.w12 = w12;
  k.w22 = w22;
  return k;
}

// The recurrence written out in one piece with its parenthesisation. The
// results must not move by a single bit, so the helpers are held to it exactly.
double WrittenOutNext(double p, const ModelParams& k) {
  const double F = k.F;
  // Genotype frequencies with inbreeding F. At F 0 they are p², 2p(1 - p) and (1 - p)². At F 1
  // they are p, 0 and 1 - p.
  const double P11 = ((p * p) * (1 - F)) + (p * F);
  const double P12 = ((2 * p) * (1 - p)) * (1 - F);
  const double P22 = (((1 - p) * (1 - p)) * (1 - F)) + ((1 - p) * F);
  const double wbar = ((P11 * k.w11) + (P12 * k.w12)) + (P22 * k.w22);
  // Selection. With w 1, 1, 0.5 at p 0.5: P11 0.25, P12 0.5, P22 0.25, wbar 0.875, ps 0.5 / 0.875
  // = 4/7. A zero mean fitness passes p through unchanged instead of dividing by zero.
  const double ps = wbar == 0.0 ? p : ((P11 * k.w11) + ((0.5 * P12) * k.w12)) / wbar;
  // Mutation is applied to the frequency after selection: A1 is lost at rate u and gained from A2
  // at rate v.
  const double pu = (ps - (ps * k.u)) + ((1 - ps) * k.v);
  // Migration comes last: a fraction m of the population is replaced by migrants at frequency pm.
  return ((1 - k.m) * pu) + (k.m * k.pm);
}

// Counts the draws of a drift sample through its yield callable.
struct DrawCounter {
  // Incremented once per call. The drift tests compare it with the expected number of per-copy
  // draws.
  std::int64_t draws = 0;
  void operator()() { ++draws; }
};
}  // namespace

// Exact equality, with NaN accepted against NaN. Because 0.0 == -0.0, the sign of a zero is not
// checked here; driftEdgeCases checks signbit separately for that.
#define VERIFY_EXACT(actual, expected)                                         \
  do {                                                                         \
    const double a_ = (actual), e_ = (expected);                               \
    QVERIFY2(a_ == e_ || (std::isnan(a_) && std::isnan(e_)), Describe(a_, e_).constData()); \
  } while (0)

// Absolute tolerance. A NaN result always fails, because a comparison with NaN is false. The
// tolerance expression is stringised into the message.
#define VERIFY_NEAR(actual, expected, tolerance)                                         \
  do {                                                                                   \
    const double a_ = (actual), e_ = (expected);                                         \
    QVERIFY2(std::fabs(a_ - e_) <= (tolerance), (Describe(a_, e_) + " within " #tolerance).constData()); \
  } while (0)

// Each private slot is run by QtTest. A slot ending in _data supplies the rows that the slot of
// the same name without it fetches.
class TestModel : public QObject {
  Q_OBJECT

 private slots:
  void neutralPopulationStaysExactlyAtOneHalf();
  void trajectory_data();
  void trajectory();
  void selectionFromOneHalfIsExactlyFourSevenths();
  void sameBitsAsTheWrittenOutRecurrence_data();
  void sameBitsAsTheWrittenOutRecurrence();
  void roundedFinalFrequencies_data();
  void roundedFinalFrequencies();
  void genotypeFrequencies_data();
  void genotypeFrequencies();
  void meanFitness_data();
  void meanFitness();
  void zeroMeanFitnessLeavesSelectionOut_data();
  void zeroMeanFitnessLeavesSelectionOut();
  void changeInOneGeneration_data();
  void changeInOneGeneration();
  void driftDrawsOncePerWholeCopy_data();
  void driftDrawsOncePerWholeCopy();
  void driftEdgeCases_data();
  void driftEdgeCases();
  void driftSpread_data();
  void driftSpread();
  void smallFinitePopulationFixesOrLoses();
};

// With the flag true and an N of 0 the yield callable must never run; if it does, QFAIL inside it
// records a failure. The neutral defaults must keep 0.5 bit for bit for 200 generations.
void TestModel::neutralPopulationStaysExactlyAtOneHalf() {
  const ModelParams neutral;
  DrawGenerator rng(1);
  double p = 0.5;
  for (int generation = 1; generation <= 200; ++generation) {
    p = NextGeneration(p, neutral, true, 0.0, rng, [] { QFAIL("an infinite population draws nothing"); });
    VERIFY_EXACT(p, 0.5);
  }
}

void TestModel::trajectory_data() {
  QTest::addColumn<ModelParams>("params");
  QTest::addColumn<double>("start");
  // Each row gives the frequencies expected after three successive generations from its start
  // value.
  QTest::addColumn<QList<double>>("expected");  // after generations 1, 2, 3

  // Second step from 4/7: P11 16/49, P12 24/49, P22 9/49, wbar 44.5/49, so ps = 28/44.5 = 56/89.
  QTest::newRow("selection against A2A2")
      << Selection(1, 1, 0.5) << 0.5 << QList<double>{4.0 / 7, 56.0 / 89, 9968.0 / 14753};
  QTest::newRow("heterozygote advantage")
      << Selection(0.8, 1, 0.6) << 0.1
      << QList<double>{0.14540059347181009, 0.2006327022995525, 0.26153451591878757};
  ModelParams inbred = Selection(1, 1, 0.5);
  inbred.F = 1;
  // With F 1 and p 0.5: wbar = 0.5 + 0.25 = 0.75, so p becomes 0.5 / 0.75 = 2/3.
  QTest::newRow("selection without heterozygotes") << inbred << 0.5 << QList<double>{2.0 / 3, 0.8, 8.0 / 9};
  ModelParams forward;
  forward.u = 0.01;
  // Each generation multiplies p by 1 - u, giving 0.99 to the power n.
  QTest::newRow("mutation A1 to A2") << forward << 1.0 << QList<double>{0.99, 0.9801, 0.970299};
  ModelParams back;
  back.v = 0.02;
  // Each generation p becomes 0.98 p + 0.02, so 1 - p shrinks to 0.98 to the power n.
  QTest::newRow("mutation A2 to A1") << back << 0.0 << QList<double>{0.02, 0.0396, 0.058808};
  ModelParams migration;
  migration.m = 0.1;
  migration.pm = 1;
  // Each generation p becomes 0.9 p + 0.1.
  QTest::newRow("migration") << migration << 0.0 << QList<double>{0.1, 0.19, 0.271};
  // Every force at once, so the order selection, mutation, migration shows.
  const ModelParams all{1, 0.9, 0.6, 0.001, 0.002, 0.05, 0.2, 0.1};
  QTest::newRow("all forces") << all << 0.3
                              << QList<double>{0.3632379057798891, 0.42403948281128684, 0.4799686471879878};
}

void TestModel::trajectory() {
  QFETCH(ModelParams, params);
  QFETCH(double, start);
  QFETCH(QList<double>, expected);
  // p carries the helper's own result forward, so each generation is checked against its table
  // value rather than letting errors add up unseen.
  double p = start;
  for (const double next : expected) {
    p = DeterministicNext(p, params);
    VERIFY_NEAR(p, next, 1e-15);
  }
}

void TestModel::selectionFromOneHalfIsExactlyFourSevenths() {
  // 0.5 / 0.875 and 4.0 / 7 round the same real number, so any other order of
  // operations that loses a bit shows here.
  VERIFY_EXACT(DeterministicNext(0.5, Selection(1, 1, 0.5)), 4.0 / 7);
}

void TestModel::sameBitsAsTheWrittenOutRecurrence_data() {
  QTest::addColumn<ModelParams>("params");

  // These rows exercise non-trivial combinations of fields in the eight-value brace form.
  QTest::newRow("all forces") << ModelParams{0.97, 0.83, 0.61, 0.0013, 0.0029, 0.07, 0.31, 0.17};
  QTest::newRow("overdominance, inbred") << ModelParams{0.7, 1.0, 0.45, 0.0, 0.0, 0.0, 0.0, 0.62};
  QTest::newRow("strong mutation and migration") << ModelParams{1.0, 1.0, 1.0, 0.11, 0.07, 0.33, 0.9, 0.0};
}

void TestModel::sameBitsAsTheWrittenOutRecurrence() {
  QFETCH(ModelParams, params);
  // 500 generations from 0.123 compare bits, not tolerances. The change over one generation must
  // equal exactly the difference next - p.
  double p = 0.123;
  for (int generation = 0; generation < 500; ++generation) {
    const double next = WrittenOutNext(p, params);
    VERIFY_EXACT(DeterministicNext(p, params), next);
    VERIFY_EXACT(ChangeInOneGeneration(p, params), next - p);
    p = next;
  }
}

void TestModel::roundedFinalFrequencies_data() {
  QTest::addColumn<double>("p");
  QTest::addColumn<double>("F");
  QTest::addColumn<QStringList>("labels");  // A1, A2, A1A1, A1A2, A2A2

  // Checked by hand: A2 is 1 - 0.12346, and p² 0.015241..., 2pq 0.216430... and q² 0.768329...
  // round to the last three labels, which sum to exactly 1.
  QTest::newRow("fifth decimal rounds up") << 0.123456 << 0.0
                                           << QStringList{"0.12346", "0.87654", "0.01524", "0.21643", "0.76833"};
  // 1/64 is exact: A1 x 100000 is exactly 1562.5 and rounds away from zero.
  // A2 comes from the rounded A1 (1 - 0.01563), not from 1 - p, so the pair adds up to 1.
  QTest::newRow("half rounds away, A2 from rounded A1")
      << 0.015625 << 0.0 << QStringList{"0.01563", "0.98437", "0.00024", "0.03076", "0.96899"};
  // The labels show that Str drops trailing zeros, as "0.5", "1" and "0" do here.
  QTest::newRow("inbreeding 0.5") << 0.5 << 0.5 << QStringList{"0.5", "0.5", "0.375", "0.25", "0.375"};
  QTest::newRow("A1 fixed") << 1.0 << 0.0 << QStringList{"1", "0", "1", "0", "0"};
  QTest::newRow("A1 lost") << 0.0 << 0.3 << QStringList{"0", "1", "0", "0", "1"};
}

void TestModel::roundedFinalFrequencies() {
  QFETCH(double, p);
  QFETCH(double, F);
  QFETCH(QStringList, labels);
  const FinalFrequencies f = RoundedFinalFrequencies(p, F);
  // All five values are compared as text through Str, so the number formatting is checked together
  // with the rounding.
  QCOMPARE((QStringList{Str(f.A1), Str(f.A2), Str(f.A1A1), Str(f.A1A2), Str(f.A2A2)}), labels);
}

void TestModel::genotypeFrequencies_data() {
  QTest::addColumn<double>("p");
  QTest::addColumn<double>("F");
  QTest::addColumn<double>("P11");
  QTest::addColumn<double>("P12");
  QTest::addColumn<double>("P22");

  QTest::newRow("Hardy-Weinberg") << 0.3 << 0.0 << 0.09 << 0.42 << 0.49;
  QTest::newRow("half inbred") << 0.5 << 0.5 << 0.375 << 0.25 << 0.375;
  // With p 0.3 and F 0.2: P11 = 0.09 × 0.8 + 0.3 × 0.2 = 0.132, P12 = 0.42 × 0.8 = 0.336, and P22
  // = 0.49 × 0.8 + 0.7 × 0.2 = 0.532.
  QTest::newRow("partly inbred") << 0.3 << 0.2 << 0.132 << 0.336 << 0.532;
  QTest::newRow("fully inbred: no heterozygotes") << 0.3 << 1.0 << 0.3 << 0.0 << 0.7;
  QTest::newRow("A1 lost") << 0.0 << 0.4 << 0.0 << 0.0 << 1.0;
}

void TestModel::genotypeFrequencies() {
  QFETCH(double, p);
  QFETCH(double, F);
  QFETCH(double, P11);
  QFETCH(double, P12);
  QFETCH(double, P22);
  const Genotypes g = GenotypeFrequencies(p, F);
  VERIFY_NEAR(g.P11, P11, 1e-15);
  VERIFY_NEAR(g.P12, P12, 1e-15);
  VERIFY_NEAR(g.P22, P22, 1e-15);
}

void TestModel::meanFitness_data() {
  QTest::addColumn<ModelParams>("params");
  QTest::addColumn<double>("p");
  QTest::addColumn<double>("wbar");

  QTest::newRow("neutral") << ModelParams{} << 0.37 << 1.0;
  QTest::newRow("A2A2 half fit") << Selection(1, 1, 0.5) << 0.5 << 0.875;
  QTest::newRow("A1 lost: w22") << Selection(0.9, 0.7, 0.4) << 0.0 << 0.4;
  QTest::newRow("A1 fixed: w11") << Selection(0.9, 0.7, 0.4) << 1.0 << 0.9;
  ModelParams inbred = Selection(0.9, 0.7, 0.4);
  inbred.F = 1;
  // With F 1 there are no heterozygotes, so P11 is p and P22 is 1 - p and w12 never enters the
  // mean.
  QTest::newRow("fully inbred ignores w12") << inbred << 0.3 << 0.3 * 0.9 + 0.7 * 0.4;
}

void TestModel::meanFitness() {
  QFETCH(ModelParams, params);
  QFETCH(double, p);
  QFETCH(double, wbar);
  VERIFY_NEAR(MeanFitnessAt(p, params), wbar, 1e-15);
}

void TestModel::zeroMeanFitnessLeavesSelectionOut_data() {
  QTest::addColumn<ModelParams>("params");
  QTest::addColumn<double>("p");
  QTest::addColumn<double>("expected");

  QTest::newRow("all lethal") << Selection(0, 0, 0) << 0.3 << 0.3;
  // The negative zeros may sum to -0.0, which still compares equal to 0.0, so the pass-through
  // branch is taken.
  QTest::newRow("negative zeros") << Selection(-0.0, -0.0, -0.0) << 0.3 << 0.3;
  // At p 0.5, P11 and P22 are both 0.25, so 0.25 × 1 + 0.5 × 0 + 0.25 × -1 cancels to exactly
  // zero.
  QTest::newRow("terms cancel to zero") << Selection(1, 0, -1) << 0.5 << 0.5;
  ModelParams mutating = Selection(0, 0, 0);
  mutating.u = 0.1;
  // Selection is skipped, but mutation still takes 0.5 to 0.5 - 0.5 × 0.1 = 0.45.
  QTest::newRow("mutation still acts") << mutating << 0.5 << 0.45;
}

void TestModel::zeroMeanFitnessLeavesSelectionOut() {
  QFETCH(ModelParams, params);
  QFETCH(double, p);
  QFETCH(double, expected);
  VERIFY_EXACT(MeanFitnessAt(p, params), 0.0);
  VERIFY_EXACT(DeterministicNext(p, params), expected);
}

void TestModel::changeInOneGeneration_data() {
  QTest::addColumn<ModelParams>("params");
  QTest::addColumn<double>("p");
  QTest::addColumn<double>("change");

  for (const double p : {0.0, 0.1, 0.37, 0.5, 0.9, 1.0})
    QTest::addRow("neutral at %g", p) << ModelParams{} << p << 0.0;
  ModelParams mutation;
  mutation.u = 0.01;
  QTest::newRow("mutation at 0") << mutation << 0.0 << 0.0;
  QTest::newRow("mutation at 1") << mutation << 1.0 << -0.01;
  ModelParams migration;
  migration.m = 0.1;
  migration.pm = 0.5;
  // From 0, migration adds m × pm = 0.1 × 0.5 = 0.05. From 1 it gives 0.9 + 0.05, a change of
  // -0.05.
  QTest::newRow("migration at 0") << migration << 0.0 << 0.05;
  QTest::newRow("migration at 1") << migration << 1.0 << -0.05;
  QTest::newRow("migration at the source frequency") << migration << 0.5 << 0.0;
  // 4/7 - 1/2 = 1/14.
  QTest::newRow("selection at 0.5") << Selection(1, 1, 0.5) << 0.5 << 1.0 / 14;
}

void TestModel::changeInOneGeneration() {
  QFETCH(ModelParams, params);
  QFETCH(double, p);
  QFETCH(double, change);
  VERIFY_NEAR(ChangeInOneGeneration(p, params), change, 1e-15);
}

void TestModel::driftDrawsOncePerWholeCopy_data() {
  QTest::addColumn<double>("N");
  QTest::addColumn<int>("draws");

  // The number of draws is the whole number of copies, floor(2N): 2.5 gives 5.
  QTest::newRow("N 2.5") << 2.5 << 5;
  QTest::newRow("N 7.5") << 7.5 << 15;
  QTest::newRow("N 0.75: one copy, frequencies in 1.5ths") << 0.75 << 1;
  QTest::newRow("N 0.5") << 0.5 << 1;
  QTest::newRow("N 50") << 50.0 << 100;
}

// For each of 200 samples the draw count must equal floor(2N). p × 2N must be a whole count, and
// that count must lie between 0 and the number of copies.
void TestModel::driftDrawsOncePerWholeCopy() {
  QFETCH(double, N);
  QFETCH(int, draws);
  DrawGenerator rng(2024);
  for (int sample = 0; sample < 200; ++sample) {
    DrawCounter counter;
    const double p = DriftSample(0.5, N, rng, counter);
    QCOMPARE(counter.draws, std::int64_t{draws});
    const double count = p * (2.0 * N);
    QVERIFY2(std::fabs(count - std::round(count)) < 1e-9, Describe(p, std::round(count) / (2.0 * N)).constData());
    QVERIFY(count >= 0 && std::round(count) <= draws);
  }
}

void TestModel::driftEdgeCases_data() {
  QTest::addColumn<double>("pmig");
  QTest::addColumn<double>("N");
  QTest::addColumn<double>("expected");
  QTest::addColumn<int>("draws");

  // Too small to hold one copy: no draws at all, and the count 0 over 2N, so
  // -0 for a negative N; 0 where that is 0/0.
  QTest::newRow("N 0") << 0.5 << 0.0 << 0.0 << 0;
  QTest::newRow("N -0") << 0.5 << -0.0 << 0.0 << 0;
  // A count of 0 over 2N = -6 is -0, and the signbit check below holds the function to that sign.
  QTest::newRow("N negative") << 0.5 << -3.0 << -0.0 << 0;
  QTest::newRow("N -0.2") << 1.0 << -0.2 << -0.0 << 0;
  QTest::newRow("N -infinity") << 0.5 << -kInf << -0.0 << 0;
  QTest::newRow("N NaN") << 0.5 << kNaN << 0.0 << 0;
  QTest::newRow("N 0.4") << 1.0 << 0.4 << 0.0 << 0;
  // Probabilities outside [0, 1], per-copy draws.
  QTest::newRow("pmig above 1, N 2.5") << 1.5 << 2.5 << 1.0 << 5;
  // One copy is drawn and always succeeds, but the count is divided by 2N = 1.5, giving 2/3 rather
  // than 1.
  QTest::newRow("pmig above 1, N 0.75") << 1.5 << 0.75 << 1.0 / 1.5 << 1;
  QTest::newRow("pmig 1, N 7.5") << 1.0 << 7.5 << 1.0 << 15;
  QTest::newRow("pmig 0") << 0.0 << 7.5 << 0.0 << 15;
  // A negative or NaN probability yields no successes among the 15 copies.
  QTest::newRow("pmig negative") << -0.2 << 7.5 << 0.0 << 15;
  QTest::newRow("pmig NaN") << kNaN << 7.5 << 0.0 << 15;
  // One binomial sample from 2^31 - 1 copies on.
  QTest::newRow("pmig above 1, 2^31 - 1 copies") << 1.5 << 1073741823.5 << 1.0 << 0;
  // floor(2147483647.5) copies all succeed, and dividing by 2N leaves a frequency just below 1.
  QTest::newRow("pmig above 1, fractional copies")
      << 1.5 << 1073741823.75 << 2147483647.0 / 2147483647.5 << 0;
  QTest::newRow("pmig above 1, N 2e9") << 1.5 << 2e9 << 1.0 << 0;
  QTest::newRow("pmig 0, N 1e12") << 0.0 << 1e12 << 0.0 << 0;
  QTest::newRow("pmig negative, N 1e12") << -1.0 << 1e12 << 0.0 << 0;
  QTest::newRow("pmig NaN, N 1e12") << kNaN << 1e12 << 0.0 << 0;
  // Beyond what an int64 can count: the probability itself.
  QTest::newRow("N 1e30") << 0.3 << 1e30 << 0.3 << 0;
  QTest::newRow("N infinite") << 0.3 << kInf << 0.3 << 0;
  // 2^63 copies is one more than the largest int64, so no sample is taken and the probability
  // comes back unchanged.
  QTest::newRow("N 2^62: 2^63 copies") << 0.3 << 0x1p62 << 0.3 << 0;
  // Even without sampling, a probability above 1 comes back as 1.0.
  QTest::newRow("N 1e30, pmig above 1") << 1.5 << 1e30 << 1.0 << 0;
  QTest::newRow("N infinite, pmig NaN") << kNaN << kInf << 0.0 << 0;
  QTest::newRow("N infinite, pmig negative") << -1.0 << kInf << 0.0 << 0;
}

void TestModel::driftEdgeCases() {
  QFETCH(double, pmig);
  QFETCH(double, N);
  QFETCH(double, expected);
  QFETCH(int, draws);
  DrawCounter counter;
  DrawGenerator rng(1);
  const double p = DriftSample(pmig, N, rng, counter);
  VERIFY_EXACT(p, expected);
  // Needed because VERIFY_EXACT treats 0 and -0 as equal.
  QCOMPARE(std::signbit(p), std::signbit(expected));
  QCOMPARE(counter.draws, std::int64_t{draws});
}

void TestModel::driftSpread_data() {
  QTest::addColumn<double>("pmig");
  QTest::addColumn<double>("N");
  QTest::addColumn<bool>("normalShape");  // enough copies for the normal shape to show

  QTest::newRow("per-copy draws, N 50") << 0.3 << 50.0 << false;
  QTest::newRow("2^31 - 1 copies") << 0.3 << 1073741823.5 << true;
  QTest::newRow("N 2e9") << 0.5 << 2e9 << true;
  QTest::newRow("N 1e12") << 0.3 << 1e12 << true;
  QTest::newRow("N 1e12, pmig near 1") << 0.999999 << 1e12 << true;
  // The expected count is only 1e-11 × 2e12 = 20 copies, too few for the normal shape test.
  QTest::newRow("N 1e12, small mean") << 1e-11 << 1e12 << false;
  QTest::newRow("N 2^49") << 0.5 << 0x1p49 << true;
  QTest::newRow("N 2^61") << 0.3 << 0x1p61 << true;
  // About 2^63 - 2048 copies, still below the int64 limit, so a sample is drawn.
  QTest::newRow("N just below 2^62") << 0.7 << 0x1p62 - 1024 << true;
  QTest::newRow("N 2^61, pmig 1e-9") << 1e-9 << 0x1p61 << true;
}

// Mean and variance of the sample frequency must be pmig and pmig (1 - pmig) / 2N
// on both sides of the switch to one binomial sample; with many copies the
// standardised samples must also look normal.
void TestModel::driftSpread() {
  QFETCH(double, pmig);
  QFETCH(double, N);
  QFETCH(bool, normalShape);
  DrawGenerator rng(77);
  const int samples = 20000;
  // The variance uses floor(2N), the number of copies actually sampled, as its denominator.
  const double copies = std::floor(2.0 * N);
  const double sd = std::sqrt(pmig * (1 - pmig) / copies);
  std::vector<double> z;
  z.reserve(samples);
  double sum = 0, sumSquares = 0;
  for (int i = 0; i < samples; ++i) {
    // The empty callable does nothing per draw.
    const double p = DriftSample(pmig, N, rng, [] {});
    QVERIFY(p >= 0.0 && p <= 1.0);
    const double standardised = (p - pmig) / sd;
    z.push_back(standardised);
    sum += standardised;
    sumSquares += standardised * standardised;
  }
  const double mean = sum / samples;
  // The variance is taken as the mean of the squares minus the squared mean.
  const double variance = sumSquares / samples - mean * mean;
  // The standard error of the mean of 20000 standard normal values is 1/√20000 ≈ 0.0071, so the
  // bound allows about 0.035.
  QVERIFY2(std::fabs(mean) < 5.0 / std::sqrt(double(samples)), QByteArray::number(mean).constData());
  QVERIFY2(variance > 0.92 && variance < 1.08, QByteArray::number(variance).constData());
  if (!normalShape) return;
  // Kolmogorov-Smirnov distance to the standard normal.
  std::sort(z.begin(), z.end());
  double distance = 0;
  for (int i = 0; i < samples; ++i) {
    // The standard normal CDF written with erfc.
    const double cdf = 0.5 * std::erfc(-z[i] / std::sqrt(2.0));
    // Both edges of each step are checked, because the largest gap can sit just before or just
    // after a jump.
    distance = std::max({distance, std::fabs(cdf - double(i) / samples), std::fabs(cdf - double(i + 1) / samples)});
  }
  QVERIFY2(distance < 0.015, QByteArray::number(distance).constData());
}

void TestModel::smallFinitePopulationFixesOrLoses() {
  // Without mutation or migration, 0 and 1 absorb: 5 copies reach one of them
  // quickly, then stay there.
  const ModelParams k = Selection(1, 1, 0.5);
  DrawGenerator rng(9);
  for (int run = 0; run < 50; ++run) {
    double p = 0.5;
    for (int generation = 0; generation < 100; ++generation) {
      const double before = p;
      // N 2.5 means 5 copies. Each per-copy draw calls YieldPoint.
      p = NextGeneration(p, k, false, 2.5, rng, [] { YieldPoint(); });
      // The frequency must stay a whole number of fifths.
      VERIFY_NEAR(p * 5, std::round(p * 5), 1e-12);
      // Once p has reached 0 or 1, every later generation must keep exactly that value.
      if (before == 0.0 || before == 1.0) VERIFY_EXACT(p, before);
    }
    QVERIFY2(p == 0.0 || p == 1.0, QByteArray::number(p).constData());
  }
}

// Generates a main function that runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestModel)
#include "test_model.moc"
