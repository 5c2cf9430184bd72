// The ten choices of the generation-count pop-up: what each entry shows, runs,
// labels and prints. An entry outside 0 to 9 counts as the default entry.
#pragma once

#include <array>
#include <span>

struct GenerationChoice {
  const char* entryText;
  int generations;
  int refreshInterval;  // generations between two partial repaints of the graph
  // x-axis tick labels 2 to 6; fixed texts, with a comma only from 10,000 up
  std::array<const char*, 5> tickLabels;
  int printedTickStep;  // the printed x axis's step: five steps span the run
};

inline constexpr int kDefaultGenerationEntry = 6;  // "500"

std::span<const GenerationChoice> GenerationChoices();
const GenerationChoice& GenerationChoiceFor(int entry);
