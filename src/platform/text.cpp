#include "platform/text.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

QString Str(double v) {
  if (std::isnan(v)) return QStringLiteral("NaN");
  if (std::isinf(v)) return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  char buffer[40];
  const int n = std::snprintf(buffer, sizeof buffer, "%.15g", v);
  // The process locale may use a decimal comma; the program always writes a point.
  for (int i = 0; i < n; ++i)
    if (buffer[i] == ',') buffer[i] = '.';
  return QString::fromLatin1(buffer, n);
}

QString Str(int v) { return QString::number(v); }

namespace {
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

locale_t CLocale() {
  static locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}
}  // namespace

double Val(const QString& text) {
  const int n = static_cast<int>(text.size());
  int i = 0;
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  std::string number;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) number += text[i++].toLatin1();
  int digits = 0;
  while (i < n && IsDigit(text[i])) {
    number += text[i++].toLatin1();
    ++digits;
  }
  if (i < n && text[i] == QLatin1Char('.')) {
    number += '.';
    ++i;
    while (i < n && IsDigit(text[i])) {
      number += text[i++].toLatin1();
      ++digits;
    }
  }
  if (digits == 0) return 0.0;
  if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    int j = i + 1;
    std::string exponent = "e";
    if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) exponent += text[j++].toLatin1();
    int expDigits = 0;
    while (j < n && IsDigit(text[j])) {
      exponent += text[j++].toLatin1();
      ++expDigits;
    }
    if (expDigits > 0) number += exponent;
  }
  return strtod_l(number.c_str(), nullptr, CLocale());
}

bool TextEquals(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
