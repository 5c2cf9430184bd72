// The window's choice tables: each row must agree with itself, so that a typo
// in one column shows up against the others.
#include <QTest>
#include <limits>

#include "graph/plotted_quantities.h"
#include "simulation/generation_choices.h"

namespace {
// Digits, with a comma before the last three only from 10,000 up.
QString CountText(int n) {
  if (n < 10000) return QString::number(n);
  return QStringLiteral("%1,%2").arg(n / 1000).arg(n % 1000, 3, 10, QLatin1Char('0'));
}
}  // namespace

class TestChoices : public QObject {
  Q_OBJECT

 private slots:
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

  void otherEntriesCountAsTheDefault() {
    const GenerationChoice& fallback = GenerationChoiceFor(kDefaultGenerationEntry);
    QCOMPARE(QLatin1String(fallback.entryText), QLatin1String("500"));
    for (const int other : {-1, 10, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
      QCOMPARE(&GenerationChoiceFor(other), &fallback);
    QCOMPARE(&PlottedQuantityFor(5), &PlottedQuantityFor(0));
    QCOMPARE(&PlottedQuantityFor(-1), &PlottedQuantityFor(kDefaultPlottedEntry));
  }

  void axisTitleNamesThePlottedQuantity() {
    QCOMPARE(PlottedQuantities().size(), std::size_t{5});
    for (const PlottedQuantity& quantity : PlottedQuantities())
      QCOMPARE(QStringLiteral("Frequency of ") + QLatin1String(quantity.axisTitleLine),
               QLatin1String(quantity.entryText));
  }
};

QTEST_MAIN(TestChoices)
#include "test_choices.moc"
