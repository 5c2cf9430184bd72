// Numbers to text and back, and pixel conversion.
#include <QtTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "platform/text.h"

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// NaN counts as equal to NaN. 0 and -0 also compare equal, so signs of zero are not told apart
// here.
bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The C library in the C locale: how numbers were written and read before
// the standard's locale-free conversions, the reference they must match.
locale_t CLocale() {
  // Created once and kept for the life of the process. It holds only the numeric category from the
  // C locale.
  static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

QString CLibraryText(double v) {
  // uselocale changes the locale for this thread only. The previous one is restored before
  // returning.
  const locale_t previous = uselocale(CLocale());
  char buffer[40];
  // %.15g text, whose longest finite forms, such as a negative number with a three-digit exponent,
  // fit well within 40 bytes.
  const int n = std::snprintf(buffer, sizeof buffer, "%.15g", v);
  uselocale(previous);
  return QString::fromLatin1(buffer, n);
}

// Reads the longest leading number and ignores whatever follows, always with a point as the
// decimal mark.
double CLibraryValue(const std::string& text) { return strtod_l(text.c_str(), nullptr, CLocale()); }

// Also tells 0 from -0. NaN payloads are not compared.
bool SameBits(double a, double b) { return Same(a, b) && std::signbit(a) == std::signbit(b); }

QByteArray Describe(double actual, double expected) {
  return "got " + QByteArray::number(actual, 'g', 17) + ", expected " + QByteArray::number(expected, 'g', 17);
}
}  // namespace

class TestNumbers : public QObject {
  Q_OBJECT

 private slots:
  void strOfDouble_data();
  void strOfDouble();
  void strOfInt_data();
  void strOfInt();
  void val_data();
  void val();
  void valOfVeryLongText();
  void decimalCommaLocaleChangesNothing();
  void strWritesAsTheCLibrary();
  void valReadsAsTheCLibrary();
  void toPixel_data();
  void toPixel();
  void textEquals_data();
  void textEquals();
  void chr();
};

void TestNumbers::strOfDouble_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");

  QTest::newRow("half") << 0.5 << "0.5";
  QTest::newRow("15 significant digits") << 4.0 / 7 << "0.571428571428571";
  // 0.1 + 0.2 is 0.30000000000000004, and rounding to 15 significant digits gives 0.3.
  QTest::newRow("0.1 + 0.2 hides its last bit") << 0.1 + 0.2 << "0.3";
  QTest::newRow("rounded frequency") << 0.88109 << "0.88109";
  QTest::newRow("small: exponent form") << 1e-5 << "1e-05";
  QTest::newRow("15 integer digits") << 123456789012345.0 << "123456789012345";
  // 1e15 needs 16 digits, more than the 15 of precision, so %g switches to exponent form.
  QTest::newRow("16 integer digits: exponent form") << 1e15 << "1e+15";
  QTest::newRow("negative") << -2.5 << "-2.5";
  QTest::newRow("zero") << 0.0 << "0";
  // The C library's %g spells these differently, which is why the comparison with it below keeps
  // only finite values.
  QTest::newRow("NaN") << kNaN << "NaN";
  QTest::newRow("infinity") << kInf << "Infinity";
  QTest::newRow("minus infinity") << -kInf << "-Infinity";
}

void TestNumbers::strOfDouble() {
  QFETCH(double, value);
  QFETCH(QString, text);
  QCOMPARE(Str(value), text);
}

void TestNumbers::strOfInt_data() {
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("text");

  QTest::newRow("100000 without exponent or grouping") << 100000 << "100000";
  QTest::newRow("negative") << -7 << "-7";
  QTest::newRow("smallest int") << std::numeric_limits<int>::min() << "-2147483648";
}

void TestNumbers::strOfInt() {
  QFETCH(int, value);
  QFETCH(QString, text);
  QCOMPARE(Str(value), text);
}

void TestNumbers::val_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<double>("value");

  QTest::newRow("empty") << "" << 0.0;
  QTest::newRow("blank") << " " << 0.0;
  QTest::newRow("letters") << "abc" << 0.0;
  QTest::newRow("zero") << "0" << 0.0;
  // Same treats -0 and 0 as equal; the sign is checked against strtod_l in valReadsAsTheCLibrary.
  QTest::newRow("minus zero") << "-0" << 0.0;
  QTest::newRow("negative") << "-1" << -1.0;
  QTest::newRow("plus sign") << "+3" << 3.0;
  QTest::newRow("trailing letters") << "0.5abc" << 0.5;
  QTest::newRow("leading blanks") << "  2.5" << 2.5;
  QTest::newRow("leading tab") << "\t7" << 7.0;
  QTest::newRow("inner blank ends the number") << "1 000" << 1.0;
  QTest::newRow("comma ends the number") << "1,5" << 1.0;
  QTest::newRow("second point ends the number") << "1.2.3" << 1.2;
  QTest::newRow("no leading digit") << ".5" << 0.5;
  QTest::newRow("negative, no leading digit") << "-.5" << -0.5;
  QTest::newRow("no trailing digit") << "5." << 5.0;
  QTest::newRow("point alone") << "." << 0.0;
  QTest::newRow("sign then blank") << "- 1" << 0.0;
  QTest::newRow("two signs") << "+-1" << 0.0;
  QTest::newRow("exponent") << "1e10" << 1e10;
  QTest::newRow("negative exponent") << "2.5E-3" << 0.0025;
  QTest::newRow("exponent, trailing letters") << "1e5x" << 100000.0;
  // An exponent marker without digits is ignored and the mantissa stands alone.
  QTest::newRow("exponent without digits") << "1e" << 1.0;
  QTest::newRow("exponent sign without digits") << "1e+" << 1.0;
  QTest::newRow("exponent alone") << "e5" << 0.0;
  QTest::newRow("largest int") << "2147483647" << 2147483647.0;
  QTest::newRow("overflow") << "1e999" << kInf;
  QTest::newRow("negative overflow") << "-1e999" << -kInf;
  QTest::newRow("denormal") << "1e-320" << 1e-320;
  QTest::newRow("nan is not a number word") << "nan" << 0.0;
  QTest::newRow("inf is not a number word") << "inf" << 0.0;
  QTest::newRow("Infinite with blank") << "Infinite " << 0.0;
  QTest::newRow("infinite") << "infinite" << 0.0;
  QTest::newRow("hexadecimal") << "0x10" << 0.0;
  // Only ASCII digits count as digits.
  QTest::newRow("Arabic-Indic digit") << QString::fromUtf8("\u0663") << 0.0;
  QTest::newRow("full-width digit") << QString::fromUtf8("\uFF13") << 0.0;
}

void TestNumbers::val() {
  QFETCH(QString, text);
  QFETCH(double, value);
  const double result = Val(text);
  QVERIFY2(Same(result, value), Describe(result, value).constData());
  // 1e-320 is below the smallest normal double, so the result must be a subnormal and not flushed
  // to zero.
  if (value == 1e-320) QVERIFY(result > 0 && result < std::numeric_limits<double>::min());
}

void TestNumbers::valOfVeryLongText() {
  const QString digits(10000, QLatin1Char('7'));
  const double huge = Val(digits);
  // 10000 digits overflow to infinity, which also passes this check.
  QVERIFY(huge > 1e300);  // infinity qualifies
  // 0.777… converges to 7/9.
  const double fraction = Val(QStringLiteral("0.") + digits);
  QVERIFY2(std::fabs(fraction - 7.0 / 9) < 1e-15, QByteArray::number(fraction, 'g', 17).constData());
}

void TestNumbers::decimalCommaLocaleChangesNothing() {
  // Copied into a std::string because a later setlocale call may overwrite the text the pointer
  // refers to.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  // scripts/deps.sh generates this locale.
  QVERIFY2(std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr, "the locale de_DE.UTF-8 is not generated");
  const QString written = Str(0.25);
  const double read = Val(QStringLiteral("0.75"));
  // The locale is restored before the comparisons, so a failing QCOMPARE, which returns at once,
  // cannot leave the decimal-comma locale in place.
  std::setlocale(LC_NUMERIC, previous.c_str());
  QCOMPARE(written, QStringLiteral("0.25"));
  QCOMPARE(read, 0.75);
}

void TestNumbers::strWritesAsTheCLibrary() {
  std::mt19937_64 bits(7);
  std::vector<double> values = {0.5, 4.0 / 7, 0.1 + 0.2, 0.88109, 1e-5, 123456789012345.0, 1e15, -2.5, 0.0, -0.0,
                                1e-320, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::min(), 999999999999999.5, 0.000099999999999999995};
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t pattern = bits();
    double v;
    // memcpy reinterprets the random bits as a double without undefined behaviour.
    std::memcpy(&v, &pattern, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
    // pattern % 2000001 ranges over 0 to 2000000. Dividing by 1000 and subtracting 1000 gives
    // -1000 to 1000 in steps of 0.001.
    values.push_back(static_cast<double>(pattern % 2000001) / 1000.0 - 1000.0);  // run-sized values
  }
  for (double v : values) QCOMPARE(Str(v), CLibraryText(v));
}

void TestNumbers::valReadsAsTheCLibrary() {
  // Every text of the val table, then texts made of number characters only,
  // where the C library's reading and Val's agree by definition.
  std::vector<std::string> texts = {"0", "-0", "-1", "+3", "0.5abc", "1,5", "1.2.3", ".5", "-.5", "5.", ".",
                                    "- 1", "+-1", "1e10", "2.5E-3", "1e5x", "1e", "1e+", "e5", "2147483647",
                                    "1e999", "-1e999", "1e-320", "-1e-400", "2.4703282292062327e-324",
                                    "2.4703282292062328e-324", "1.7976931348623158e308", "1.7976931348623159e308",
                                    "1e99999999999999999999", "-1e-99999999999999999999", "0e99999", "0.000e-99999",
                                    std::string(400, '9'), "0." + std::string(400, '0') + "1", std::string(10000, '7')};
  std::mt19937_64 random(11);
  const char alphabet[] = "0123456789.eE+-";
  for (int i = 0; i < 100000; ++i) {
    std::string text;
    // Random strings of 1 to 24 characters drawn from digits, point, exponent letters and signs.
    const int length = 1 + static_cast<int>(random() % 24);
    for (int k = 0; k < length; ++k) text += alphabet[random() % (sizeof alphabet - 1)];
    texts.push_back(text);
    // Numbers near the ends of the range of doubles.
    std::string digits = std::to_string(random() % 100000000000000000ULL);
    // The point goes anywhere after the first digit, including at the end.
    digits.insert(1 + random() % digits.size(), ".");
    // Exponents from -380 to 379 reach overflow, subnormals and underflow to zero.
    const int exponent = static_cast<int>(random() % 760) - 380;
    texts.push_back((random() % 2 ? "-" : "") + digits + "e" + std::to_string(exponent));
  }
  for (const std::string& text : texts) {
    const double read = Val(QString::fromStdString(text));
    const double reference = CLibraryValue(text);
    // The text is cut to 60 characters so the 10000-digit case keeps the message short.
    QVERIFY2(SameBits(read, reference), (text.substr(0, 60) + ": " + Describe(read, reference).toStdString()).c_str());
  }
}

void TestNumbers::toPixel_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<bool>("accepted");
  QTest::addColumn<int>("pixel");

  QTest::newRow("truncates") << 1.9 << true << 1;
  // Truncation is toward zero, and only values whose truncation fits in an int are accepted.
  QTest::newRow("truncates toward zero") << -1.9 << true << -1;
  QTest::newRow("-0.7 is 0") << -0.7 << true << 0;
  QTest::newRow("0.7 is 0") << 0.7 << true << 0;
  QTest::newRow("1e9 + 1") << 1e9 + 1 << true << 1000000001;
  QTest::newRow("largest int") << 2147483647.0 << true << 2147483647;
  // 2147483647.75 truncates to the largest int, so it is accepted. 2^31 itself is not.
  QTest::newRow("just below 2^31") << 2147483647.75 << true << 2147483647;
  QTest::newRow("2^31") << 2147483648.0 << false << 0;
  // Written as -2147483647 - 1 because 2147483648 does not fit in an int before negation.
  QTest::newRow("smallest int") << -2147483648.0 << true << -2147483647 - 1;
  QTest::newRow("just above -2^31 - 1") << -2147483648.75 << true << -2147483647 - 1;
  QTest::newRow("-2^31 - 1") << -2147483649.0 << false << 0;
  QTest::newRow("1e10") << 1e10 << false << 0;
  QTest::newRow("-1e10") << -1e10 << false << 0;
  QTest::newRow("NaN") << kNaN << false << 0;
  QTest::newRow("infinity") << kInf << false << 0;
  QTest::newRow("minus infinity") << -kInf << false << 0;
}

void TestNumbers::toPixel() {
  QFETCH(double, value);
  QFETCH(bool, accepted);
  QFETCH(int, pixel);
  int out = 0;
  QCOMPARE(ToPixel(value, out), accepted);
  // On rejection the value written to out is not checked.
  if (accepted) QCOMPARE(out, pixel);
}

void TestNumbers::textEquals_data() {
  QTest::addColumn<QString>("a");
  QTest::addColumn<QString>("b");
  QTest::addColumn<bool>("equal");

  QTest::newRow("case differs") << "Infinite" << "infinite" << true;
  QTest::newRow("all capitals") << "INFINITE" << "infinite" << true;
  // Case is ignored, but blanks are not trimmed.
  QTest::newRow("trailing blank counts") << "Infinite " << "infinite" << false;
  QTest::newRow("leading blank counts") << " x" << "x" << false;
  QTest::newRow("empty") << "" << "" << true;
  QTest::newRow("empty and blank") << "" << " " << false;
  // Case folding extends beyond ASCII.
  QTest::newRow("non-ASCII letters") << QString::fromUtf8("\u00C4") << QString::fromUtf8("\u00E4") << true;
  QTest::newRow("different letters") << "a" << "b" << false;
}

void TestNumbers::textEquals() {
  QFETCH(QString, a);
  QFETCH(QString, b);
  QFETCH(bool, equal);
  QCOMPARE(TextEquals(a, b), equal);
  // Both argument orders must give the same answer.
  QCOMPARE(TextEquals(b, a), equal);
}

void TestNumbers::chr() {
  // Chr turns a character code into a one-character string.
  QCOMPARE(Chr(9), QStringLiteral("\t"));
  QCOMPARE(Chr(13), QStringLiteral("\r"));
  QCOMPARE(Chr(65), QStringLiteral("A"));
}

QTEST_APPLESS_MAIN(TestNumbers)
#include "test_numbers.moc"
