// The window's choice tables and the Auto colours. Each row must also agree with
// itself, so that a typo in one column shows up against the others.
#include <QTest>
#include <cmath>
#include <limits>
#include <span>

#include "graph/line_color.h"
#include "graph/plotted_quantities.h"
#include "simulation/generation_choices.h"

namespace {
// Digits, with a comma before the last three only from 10,000 up.
QString CountText(int n) {
  // Only one comma is placed, with the remainder padded to three digits: 1000 gives "1000", 10000
  // gives "10,000" and 10005 gives "10,005".
  if (n < 10000) return QString::number(n);
  return QStringLiteral("%1,%2").arg(n / 1000).arg(n % 1000, 3, 10, QLatin1Char('0'));
}

// The first entry after a table's last one.
template <class T>
int PastTheLast(std::span<const T> table) {
  // The table's size is the first index outside it, so GenerationChoiceFor and PlottedQuantityFor
  // see it as an unknown entry.
  return static_cast<int>(table.size());
}
}  // namespace

class TestChoices : public QObject {
  Q_OBJECT

 private slots:
  // The table must have ten rows. Each row's entry text must be its count, the count must be five
  // tick steps, and the five labels must be the step's multiples. For example, 500 generations
  // gives a step of 100 and the labels 100 to 500.
  void generationChoicesAgreeWithTheirCount() {
    QCOMPARE(GenerationChoices().size(), std::size_t{10});
    for (const GenerationChoice& choice : GenerationChoices()) {
      const QByteArray row = choice.entryText;
      QVERIFY2(CountText(choice.generations) == QLatin1String(choice.entryText), row);
      QVERIFY2(choice.printedTickStep * 5 == choice.generations, row);
      for (int k = 0; k < 5; ++k)
        QVERIFY2(CountText((k + 1) * choice.printedTickStep) == QLatin1String(choice.tickLabels[k]), row);
    }
  }

  // The comparisons use addresses, so every unknown entry, down to both int extremes, must return
  // the very same fallback row, not an equal copy.
  void otherEntriesCountAsTheDefault() {
    const GenerationChoice& fallback = GenerationChoiceFor(kDefaultGenerationEntry);
    QCOMPARE(QLatin1String(fallback.entryText), QLatin1String("500"));
    for (const int other : {-1, PastTheLast(GenerationChoices()), std::numeric_limits<int>::min(),
                            std::numeric_limits<int>::max()})
      QCOMPARE(&GenerationChoiceFor(other), &fallback);
    const PlottedQuantity& plottedFallback = PlottedQuantityFor(kDefaultPlottedEntry);
    QCOMPARE(QLatin1String(plottedFallback.entryText), QLatin1String("Frequency of allele A1"));
    QCOMPARE(&PlottedQuantityFor(PastTheLast(PlottedQuantities())), &plottedFallback);
    QCOMPARE(&PlottedQuantityFor(-1), &plottedFallback);
  }

  // The table must have five rows, and each pop-up entry must read "Frequency of " followed by its
  // axis title line.
  void axisTitleNamesThePlottedQuantity() {
    QCOMPARE(PlottedQuantities().size(), std::size_t{5});
    for (const PlottedQuantity& quantity : PlottedQuantities())
      QCOMPARE(QStringLiteral("Frequency of ") + QLatin1String(quantity.axisTitleLine),
               QLatin1String(quantity.entryText));
  }

  // Row i gives entry i's generations and its refresh interval, the n in TheSimulation's gen %
  // refreshInterval test. Entry 8, for instance, runs 10000 generations and refreshes every 33rd.
  // Unknown entries take the row at kDefaultGenerationEntry.
  void runLength_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("generations");
    QTest::addColumn<int>("refreshInterval");

    const int table[][2] = {{15, 1},  {20, 1},  {25, 1},   {30, 1},     {50, 1},
                            {100, 1}, {500, 2}, {1000, 3}, {10000, 33}, {100000, 333}};
    for (int entry = 0; entry < 10; ++entry)
      QTest::addRow("entry %d", entry) << entry << table[entry][0] << table[entry][1];
    // Other entries run as the default entry does.
    for (const int other : {-1, PastTheLast(GenerationChoices()), std::numeric_limits<int>::min(),
                            std::numeric_limits<int>::max()})
      QTest::addRow("other entry %d", other) << other << table[kDefaultGenerationEntry][0]
                                              << table[kDefaultGenerationEntry][1];
  }

  void runLength() {
    QFETCH(int, entry);
    QFETCH(int, generations);
    QFETCH(int, refreshInterval);
    const GenerationChoice& length = GenerationChoiceFor(entry);
    QCOMPARE(length.generations, generations);
    QCOMPARE(length.refreshInterval, refreshInterval);
  }

  // The expected values are worked by hand with p = 0.3, q = 0.7 and F = 0.2. A1A1 is p² + Fpq =
  // 0.09 + 0.042 = 0.132. A1A2 is 2pq(1 − F) = 0.42 × 0.8 = 0.336. A2A2 is q² + Fpq = 0.49 + 0.042
  // = 0.532.
  void plottedValue_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<double>("value");  // at a = 0.3, F = 0.2

    const char* const names[] = {"A1", "A2", "A1A1", "A1A2", "A2A2"};
    const double values[] = {0.3, 0.7, 0.132, 0.336, 0.532};
    for (int entry = 0; entry < 5; ++entry) QTest::newRow(names[entry]) << entry << values[entry];
    // Other entries plot the default entry's quantity.
    QTest::newRow("other: past the last") << PastTheLast(PlottedQuantities()) << values[kDefaultPlottedEntry];
    QTest::newRow("other: -1") << -1 << values[kDefaultPlottedEntry];
  }

  // A tolerance of 1e-15 allows for floating-point sums that miss the decimal literal by a last
  // bit.
  void plottedValue() {
    QFETCH(int, entry);
    QFETCH(double, value);
    QVERIFY(std::fabs(PlottedValue(entry, 0.3, 0.2) - value) <= 1e-15);
  }

  // Per these rows, only the current green decides the result. Green 175 leads to (200, 189, 95),
  // green 100 to (241, 175, 0), and any other green to (233, 100, 67), whatever the red and blue.
  void nextAutoColorKeysOnGreen_data() {
    QTest::addColumn<Color>("current");
    QTest::addColumn<Color>("next");

    QTest::newRow("green 175, other red and blue") << RGB(1, 175, 255) << RGB(200, 189, 95);
    QTest::newRow("green 100, other red and blue") << RGB(0, 100, 0) << RGB(241, 175, 0);
    QTest::newRow("black") << RGB(0, 0, 0) << RGB(233, 100, 67);
    QTest::newRow("white") << RGB(255, 255, 255) << RGB(233, 100, 67);
    QTest::newRow("red 175 is not the key") << RGB(175, 0, 175) << RGB(233, 100, 67);
  }

  void nextAutoColorKeysOnGreen() {
    QFETCH(Color, current);
    QFETCH(Color, next);
    QCOMPARE(NextAutoColor(current), next);
  }
};

// QTEST_MAIN creates the application and runs every private slot. The moc file is included because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestChoices)
#include "test_choices.moc"
