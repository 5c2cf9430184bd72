/*
 * Holds the fixed table of the ten generation-count pop-up entries and hands it out whole or by
 * index. Each row pairs an entry's text with its run length, repaint interval, x-axis tick labels
 * and printed tick step. GenerationChoiceFor never fails: any index outside the table gets the
 * default row.
 */
#include "simulation/generation_choices.h"

namespace {
// The printed step is a fifth of the run, and the labels are its multiples one to five: 500 gives
// step 100 and labels 100 to 500.
constexpr std::array<GenerationChoice, 10> kChoices = {{
    {"15", 15, 1, {"3", "6", "9", "12", "15"}, 3},
    {"20", 20, 1, {"4", "8", "12", "16", "20"}, 4},
    {"25", 25, 1, {"5", "10", "15", "20", "25"}, 5},
    {"30", 30, 1, {"6", "12", "18", "24", "30"}, 6},
    {"50", 50, 1, {"10", "20", "30", "40", "50"}, 10},
    {"100", 100, 1, {"20", "40", "60", "80", "100"}, 20},
    {"500", 500, 2, {"100", "200", "300", "400", "500"}, 100},
    {"1000", 1000, 3, {"200", "400", "600", "800", "1000"}, 200},
    {"10,000", 10000, 33, {"2000", "4000", "6000", "8000", "10,000"}, 2000},
    {"100,000", 100000, 333, {"20,000", "40,000", "60,000", "80,000", "100,000"}, 20000},
}};
}  // namespace

std::span<const GenerationChoice> GenerationChoices() { return kChoices; }

const GenerationChoice& GenerationChoiceFor(int entry) {
  const bool listed = entry >= 0 && entry < static_cast<int>(kChoices.size());
  // For example, entry -1 or 10 both return row 6, "500".
  return kChoices[listed ? entry : kDefaultGenerationEntry];
}
