// The five choices of the plotted-quantity pop-up: entry text, the y-axis
// title's second line and the quantity plotted for a frequency a of A1.
// An entry outside 0 to 4 counts as entry 0.
#pragma once

#include <QString>
#include <span>

struct PlottedQuantity {
  const char* entryText;
  const char* axisTitleLine;
  double (*value)(double a, double F);
};

inline constexpr int kDefaultPlottedEntry = 0;  // "Frequency of allele A1"

std::span<const PlottedQuantity> PlottedQuantities();
const PlottedQuantity& PlottedQuantityFor(int entry);

// The y axis's two-line title for an entry ("Frequency of", CR, its line).
QString YAxisTitle(int entry);

// The quantity of entry at frequency a with inbreeding coefficient F.
inline double PlottedValue(int entry, double a, double F) { return PlottedQuantityFor(entry).value(a, F); }
