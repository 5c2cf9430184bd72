// The random draws of a finite population: each a 53-bit uniform double
// compared with the frequency, the same on the vector and the scalar path, and
// counts that follow the binomial distribution with independent streams.
#include <QtTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "simulation/draw_generator.h"
#include "simulation/model.h"

namespace {
using Path = DrawGenerator::Path;

// The draws as defined, written out one stream at a time: eight xoshiro256+
// streams seeded with consecutive SplitMix64 outputs, four words a stream;
// draw i of a count comes from stream i mod 8, and a last short round still
// advances every stream.
class ReferenceDraws {
 public:
  explicit ReferenceDraws(std::uint64_t seed) {
    for (auto& stream : s_)
      for (auto& word : stream) {
        std::uint64_t z = (seed += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        word = z ^ (z >> 31);
      }
  }
  std::vector<double> Take(int n) {
    std::vector<double> draws;
    for (int first = 0; first < n; first += DrawGenerator::kStreams)
      for (int i = 0; i < DrawGenerator::kStreams; ++i) {
        const double r = Next(s_[i]);
        if (first + i < n) draws.push_back(r);
      }
    return draws;
  }
  double Uniform() { return Next(s_[0]); }

 private:
  static double Next(std::array<std::uint64_t, 4>& s) {
    const std::uint64_t result = s[0] + s[3];
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = (s[3] << 45) | (s[3] >> 19);
    return static_cast<double>(result >> 11) * 0x1.0p-53;
  }
  std::array<std::array<std::uint64_t, 4>, DrawGenerator::kStreams> s_;
};

// Pearson's chi-square of samples[k] (how often k successes came up) against
// the exact binomial probabilities, cells pooled to at least 50 expected.
// Empty when the statistic lies within four of its standard deviations.
QByteArray BinomialMismatch(const std::vector<std::int64_t>& samples, std::int64_t n, double p) {
  double total = 0;
  for (const std::int64_t s : samples) total += static_cast<double>(s);
  double chiSquare = 0, observed = 0, expected = 0;
  int cells = 0;
  for (std::int64_t k = 0; k <= n; ++k) {
    const double logProbability = std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) +
                                  k * std::log(p) + (n - k) * std::log1p(-p);
    observed += static_cast<double>(samples[static_cast<std::size_t>(k)]);
    expected += total * std::exp(logProbability);
    if (expected >= 50 || k == n) {
      chiSquare += (observed - expected) * (observed - expected) / expected;
      ++cells;
      observed = expected = 0;
    }
  }
  const double freedom = cells - 1;
  if (freedom >= 1 && chiSquare < freedom + 4 * std::sqrt(2 * freedom)) return {};
  return "chi-square " + QByteArray::number(chiSquare) + " for " + QByteArray::number(freedom) +
         " degrees of freedom";
}

// How often each count of n draws below p came up in that many counts.
std::vector<std::int64_t> CountHistogram(DrawGenerator& rng, int n, double p, int counts) {
  std::vector<std::int64_t> samples(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 0; i < counts; ++i) ++samples[static_cast<std::size_t>(rng.CountBelow(n, p))];
  return samples;
}

void AddPathColumn() {
  QTest::addColumn<Path>("path");
}

const char* PathName(Path path) { return path == Path::Avx2 ? "AVX2" : "scalar"; }
}  // namespace

Q_DECLARE_METATYPE(DrawGenerator::Path)

// Forces the row's path on rng, or skips the row where the processor lacks it.
#define FORCE_PATH(rng, path)                                                              \
  do {                                                                                     \
    if (!(rng).ForcePath(path)) QSKIP("this processor lacks the instructions of the path"); \
  } while (false)

class TestDriftDraws : public QObject {
  Q_OBJECT

 private slots:
  void fastestPathByDefault();
  void seedsRepeat();
  void drawsAreThoseDefined_data();
  void drawsAreThoseDefined();
  void bothPathsCountAlike();
  void countsFollowTheBinomial_data();
  void countsFollowTheBinomial();
  void streamsAreIndependent_data();
  void streamsAreIndependent();
  void binomialMatchesExactDistribution_data();
  void binomialMatchesExactDistribution();
};

void TestDriftDraws::fastestPathByDefault() {
  const Path fastest = DrawGenerator::Supported(Path::Avx2) ? Path::Avx2 : Path::Scalar;
  QCOMPARE(DrawGenerator(1).CurrentPath(), fastest);
  QCOMPARE(DrawGenerator().CurrentPath(), fastest);
  DrawGenerator rng(1);
  QVERIFY(rng.ForcePath(Path::Scalar));
  QCOMPARE(rng.CurrentPath(), Path::Scalar);
}

void TestDriftDraws::seedsRepeat() {
  auto draws = [](DrawGenerator rng) {
    std::vector<double> values;
    for (int i = 0; i < 20; ++i) values.push_back(rng.Uniform());
    return values;
  };
  QVERIFY(draws(DrawGenerator(42)) == draws(DrawGenerator(42)));
  QVERIFY(draws(DrawGenerator(42)) != draws(DrawGenerator(43)));
  // From std::random_device: two windows do not share their draws.
  QVERIFY(draws(DrawGenerator()) != draws(DrawGenerator()));
}

void TestDriftDraws::drawsAreThoseDefined_data() {
  AddPathColumn();
  QTest::addColumn<int>("n");
  for (const Path path : {Path::Scalar, Path::Avx2})
    for (const int n : {1, 3, 8, 13, 1027})
      QTest::addRow("%s, %d draws", PathName(path), n) << path << n;
}

// Every draw is a 53-bit uniform double compared strictly with p: with p set to
// one of the draws exactly, that draw does not count, and with p one step above
// it, it does. Successive counts go on where the last left off.
void TestDriftDraws::drawsAreThoseDefined() {
  QFETCH(Path, path);
  QFETCH(int, n);
  constexpr std::uint64_t kSeed = 20261214;
  DrawGenerator rng(kSeed);
  FORCE_PATH(rng, path);
  ReferenceDraws reference(kSeed);
  for (int call = 0; call < 4; ++call) {
    const std::vector<double> draws = reference.Take(n);
    std::vector<double> limits = {0.0, 0.5, 1.0, 1.5, -0.25, std::numeric_limits<double>::quiet_NaN(), 1e-300};
    for (const double r : {draws.front(), draws[draws.size() / 2], draws.back()}) {
      limits.push_back(r);
      limits.push_back(std::nextafter(r, 2.0));
    }
    for (const double p : limits) {
      int expected = 0;
      for (const double r : draws) expected += r < p ? 1 : 0;
      DrawGenerator probe = rng;
      QCOMPARE(probe.CountBelow(n, p), expected);
    }
    rng.CountBelow(n, 0.5);
  }
  // The single draws of the large-population sampling come from the first stream.
  QCOMPARE(rng.Uniform(), reference.Uniform());
}

// Both paths count alike and leave the same state behind, for any length of a count.
void TestDriftDraws::bothPathsCountAlike() {
  DrawGenerator vector(7), scalar(7);
  FORCE_PATH(vector, Path::Avx2);
  QVERIFY(scalar.ForcePath(Path::Scalar));
  for (const int n : {0, -5, 1, 7, 8, 9, 15, 16, 17, 1023, 1024, 1025, 20000})
    for (const double p : {0.5, 0.0, 1.0, 1e-9, 0.999999999, 0.3}) QCOMPARE(vector.CountBelow(n, p), scalar.CountBelow(n, p));
  QCOMPARE(vector.Uniform(), scalar.Uniform());
  QCOMPARE(vector.CountBelow(20000, 0.5), scalar.CountBelow(20000, 0.5));
}

void TestDriftDraws::countsFollowTheBinomial_data() {
  AddPathColumn();
  QTest::addColumn<double>("p");
  for (const Path path : {Path::Scalar, Path::Avx2})
    for (const double p : {0.5, 0.2, 0.002, 0.998})
      QTest::addRow("%s, p %g", PathName(path), p) << path << p;
}

// Counts of 203 draws (25 full rounds of the streams and a short one), over
// 200,000 generations.
void TestDriftDraws::countsFollowTheBinomial() {
  QFETCH(Path, path);
  QFETCH(double, p);
  DrawGenerator rng(99);
  FORCE_PATH(rng, path);
  const int n = 203;
  const QByteArray mismatch = BinomialMismatch(CountHistogram(rng, n, p, 200000), n, p);
  QVERIFY2(mismatch.isEmpty(), mismatch.constData());
}

void TestDriftDraws::streamsAreIndependent_data() {
  AddPathColumn();
  QTest::addColumn<int>("n");
  QTest::addColumn<double>("p");
  for (const Path path : {Path::Scalar, Path::Avx2}) {
    QTest::addRow("%s, all eight streams", PathName(path)) << path << 8 << 0.5;
    QTest::addRow("%s, all eight streams, p 0.1", PathName(path)) << path << 8 << 0.1;
    QTest::addRow("%s, the streams of one register", PathName(path)) << path << 4 << 0.5;
    QTest::addRow("%s, streams 0 to 5", PathName(path)) << path << 6 << 0.3;
  }
}

// One draw from each of several streams at a time: streams that copy one
// another would widen the spread of their sum. (A copy a few steps behind
// shows in the longer counts of countsFollowTheBinomial.)
void TestDriftDraws::streamsAreIndependent() {
  QFETCH(Path, path);
  QFETCH(int, n);
  QFETCH(double, p);
  DrawGenerator rng(4);
  FORCE_PATH(rng, path);
  const QByteArray mismatch = BinomialMismatch(CountHistogram(rng, n, p, 1000000), n, p);
  QVERIFY2(mismatch.isEmpty(), mismatch.constData());
}

void TestDriftDraws::binomialMatchesExactDistribution_data() {
  QTest::addColumn<qint64>("n");
  QTest::addColumn<double>("p");

  QTest::newRow("small mean") << qint64{20} << 0.2;
  QTest::newRow("small mean, p above 1/2") << qint64{20} << 0.8;
  QTest::newRow("mean 10, many trials") << qint64{100000} << 1e-4;
  QTest::newRow("mean 10, few trials") << qint64{100} << 0.1;
  QTest::newRow("p 1/2") << qint64{200} << 0.5;
  QTest::newRow("p near 1") << qint64{1000} << 0.97;
  QTest::newRow("wide") << qint64{5000} << 0.42;
}

// The one binomial sample that stands for the draws of a huge population.
void TestDriftDraws::binomialMatchesExactDistribution() {
  QFETCH(qint64, n);
  QFETCH(double, p);
  DrawGenerator rng(5);
  const int samples = 2000000;
  std::vector<std::int64_t> counts(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 0; i < samples; ++i) {
    const std::int64_t k = model_detail::BinomialSample(n, p, rng);
    QVERIFY(k >= 0 && k <= n);
    ++counts[static_cast<std::size_t>(k)];
  }
  const QByteArray mismatch = BinomialMismatch(counts, n, p);
  QVERIFY2(mismatch.isEmpty(), mismatch.constData());
}

QTEST_APPLESS_MAIN(TestDriftDraws)
#include "test_drift_draws.moc"
