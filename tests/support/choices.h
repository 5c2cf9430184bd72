// The program's tables as the tests and the benchmark reach them. Inputs are
// taken from the tables, so that a change of a table changes what the tests
// feed in rather than what they test.
#pragma once

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <cstring>
#include <span>

#include "graph/plotted_quantities.h"
#include "simulation/generation_choices.h"
#include "simulation/parameter_fields.h"

namespace testing {

// The entry of the generation-count pop-up that runs this many generations. A
// count that no entry runs ends the program: an entry outside the table would
// run the default count unnoticed.
inline int EntryFor(int generations) {
  const std::span<const GenerationChoice> choices = GenerationChoices();
  for (std::size_t entry = 0; entry < choices.size(); ++entry)
    if (choices[entry].generations == generations) return static_cast<int>(entry);
  qFatal("no generation-count entry runs %d generations", generations);
}

// The entry of the plotted-quantity pop-up that shows this text. A text that no
// entry shows ends the program, as a count does for EntryFor.
inline int PlottedEntryFor(const char* entryText) {
  const std::span<const PlottedQuantity> quantities = PlottedQuantities();
  for (std::size_t entry = 0; entry < quantities.size(); ++entry)
    if (std::strcmp(quantities[entry].entryText, entryText) == 0) return static_cast<int>(entry);
  qFatal("no plotted-quantity entry shows \"%s\"", entryText);
}

// The generations of a run with the entry a window opens with.
inline int DefaultGenerations() { return GenerationChoiceFor(kDefaultGenerationEntry).generations; }

// The text a parameter field opens with, and that Reset puts back.
inline QString DefaultText(Parameter parameter) {
  return QString::fromLatin1(ParameterFieldOf(parameter).defaultText);
}

}  // namespace testing
