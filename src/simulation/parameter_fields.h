// The ten parameter fields: design name, default text and the model parameter
// each gives. Their texts are the only record of the parameters: the run, the
// side plots, Reset and Print all read them through this table.
#pragma once

#include <array>

#include "simulation/model.h"

// Indexes kParameterFields, in the order a run reads the fields.
enum class Parameter {
  StartFreqA1,
  FitnessA1A1,
  FitnessA1A2,
  FitnessA2A2,
  MutRate1To2,
  MutRate2To1,
  FracMigrants,
  FreqInSource,
  PopSize,
  InbrCoeff,
};

struct ParameterField {
  const char* name;
  const char* defaultText;
  // Null for the start frequency and the population size, which the run takes apart.
  double ModelParams::*member;
};

// The population size of a population without drift, also the field's default.
inline constexpr char kInfinitePopulation[] = "Infinite";

inline constexpr std::array<ParameterField, 10> kParameterFields = {{
    {"PStartFreqA1", "0.5", nullptr},
    {"PFitnessA1A1", "1.0", &ModelParams::w11},
    {"PFitnessA1A2", "1.0", &ModelParams::w12},
    {"PFitnessA2A2", "1.0", &ModelParams::w22},
    {"PMutRate1To2", "0", &ModelParams::u},
    {"PMutRate2To1", "0", &ModelParams::v},
    {"PFracMigrants", "0", &ModelParams::m},
    {"PFreqInSource", "0.5", &ModelParams::pm},
    {"PPopSize", kInfinitePopulation, nullptr},
    {"PInbrCoeff", "0", &ModelParams::F},
}};

constexpr const ParameterField& ParameterFieldOf(Parameter parameter) {
  return kParameterFields[static_cast<std::size_t>(parameter)];
}
