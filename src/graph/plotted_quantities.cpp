/*
 * Holds the fixed table of the five plotted quantities and looks entries up in it. An entry that
 * is out of range maps to kDefaultPlottedEntry, so a lookup never indexes past the table. Each
 * value function takes the A1 frequency a and F. The two allele rows ignore F, and the three
 * genotype rows take their share from GenotypeFrequencies(a, F).
 */
#include "graph/plotted_quantities.h"

#include <array>

#include "simulation/model.h"

namespace {
const std::array<PlottedQuantity, 5> kQuantities = {{
    {"Frequency of allele A1", "allele A1", [](double a, double) { return a; }},
    {"Frequency of allele A2", "allele A2", [](double a, double) { return 1 - a; }},
    {"Frequency of genotype A1A1", "genotype A1A1", [](double a, double F) { return GenotypeFrequencies(a, F).P11; }},
    {"Frequency of genotype A1A2", "genotype A1A2", [](double a, double F) { return GenotypeFrequencies(a, F).P12; }},
    {"Frequency of genotype A2A2", "genotype A2A2", [](double a, double F) { return GenotypeFrequencies(a, F).P22; }},
}};
}  // namespace

std::span<const PlottedQuantity> PlottedQuantities() { return kQuantities; }

const PlottedQuantity& PlottedQuantityFor(int entry) {
  // For example, entry 5 or -1 is not listed and falls back to entry 0, "allele A1".
  const bool listed = entry >= 0 && entry < static_cast<int>(kQuantities.size());
  return kQuantities[listed ? entry : kDefaultPlottedEntry];
}

QString YAxisTitle(int entry) {
  // For entry 2 this gives "Frequency of", CR, "genotype A1A1".
  return QStringLiteral("Frequency of") + QChar(13) + QString::fromLatin1(PlottedQuantityFor(entry).axisTitleLine);
}
