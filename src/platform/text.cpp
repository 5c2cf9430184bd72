#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

QString Str(double v) {
  if (std::isnan(v)) return QStringLiteral("NaN");
  if (std::isinf(v)) return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  // As printf's %.15g in the C locale, whatever the process locale is.
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15);
  return QString::fromLatin1(buffer, static_cast<qsizetype>(written.ptr - buffer));
}

QString Str(int v) { return QString::number(v); }

namespace {
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Beyond this exponent every number with a significant digit is out of range.
constexpr long long kExponentCap = 1000000000;

// The power of ten of the first significant digit of digits (with an optional
// point) times ten to the exponent; digits holds one that is not 0.
long long DecimalOrder(const std::string& digits, long long exponent) {
  const auto point = static_cast<long long>(std::min(digits.find('.'), digits.size()));
  const auto first = static_cast<long long>(digits.find_first_of("123456789"));
  return exponent + (first < point ? point - first - 1 : point - first);
}
}  // namespace

double Val(const QString& text) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  // The longest prefix that is a decimal number, as std::from_chars reads it (no plus sign).
  bool negative = false;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) negative = text[i++] == QLatin1Char('-');
  std::string digits;
  int count = 0;
  while (i < n && IsDigit(text[i])) {
    digits += text[i++].toLatin1();
    ++count;
  }
  if (i < n && text[i] == QLatin1Char('.')) {
    digits += '.';
    ++i;
    while (i < n && IsDigit(text[i])) {
      digits += text[i++].toLatin1();
      ++count;
    }
  }
  if (count == 0) return 0.0;
  std::string exponentText;
  long long exponent = 0;
  if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    qsizetype j = i + 1;
    bool negativeExponent = false;
    if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) negativeExponent = text[j++] == QLatin1Char('-');
    while (j < n && IsDigit(text[j])) {
      exponentText += text[j].toLatin1();
      exponent = std::min(exponent * 10 + (text[j++].toLatin1() - '0'), kExponentCap);
    }
    if (negativeExponent) exponent = -exponent;
    if (!exponentText.empty()) exponentText.insert(0, negativeExponent ? "e-" : "e");
  }
  const std::string number = (negative ? "-" : "") + digits + exponentText;
  double value = 0.0;
  const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
  if (read.ec == std::errc::result_out_of_range) {
    // Too large a magnitude reads as infinity, one that rounds to no double as zero.
    const double magnitude = DecimalOrder(digits, exponent) >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
  }
  return value;
}

bool TextEquals(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
