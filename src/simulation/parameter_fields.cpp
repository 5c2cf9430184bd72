// Reading the parameter fields, and their TextChange handlers.
#include "simulation/parameter_fields.h"

#include "platform/edit_field.h"
#include "platform/text.h"
#include "simulation/window_fr_a1_vs_g.h"

// The enum's ordinal indexes ui.parameterFields directly, so that array must hold the fields in
// the order of Parameter and kParameterFields.
EditField& WindowFrA1vsG::FieldOf(Parameter parameter) const {
  return *ui.parameterFields[static_cast<std::size_t>(parameter)];
}

QString WindowFrA1vsG::TextOf(Parameter parameter) const { return FieldOf(parameter).Text(); }

// A field is at its default when its current text matches the table's default text, as far as
// TextEquals treats two texts as equal.
bool WindowFrA1vsG::AtDefault(Parameter parameter) const {
  return TextEquals(TextOf(parameter), QString::fromLatin1(ParameterFieldOf(parameter).defaultText));
}

// The loop starts from ModelParams's defaults and writes each member through the table's pointer
// to member. It skips the start frequency and the population size, whose member is null. The same
// index i serves both kParameterFields and ui.parameterFields.
ModelParams WindowFrA1vsG::ReadModelParams() const {
  ModelParams k;
  for (std::size_t i = 0; i < kParameterFields.size(); ++i)
    if (kParameterFields[i].member != nullptr) k.*kParameterFields[i].member = Val(ui.parameterFields[i]->Text());
  return k;
}

// Each redraws both side plots from the texts as they stand; none looks at which field changed.
void WindowFrA1vsG::PFitnessA1A1_TextChange() { TriggerSidePlots(); }
void WindowFrA1vsG::PFitnessA1A2_TextChange() { TriggerSidePlots(); }
void WindowFrA1vsG::PFitnessA2A2_TextChange() { TriggerSidePlots(); }
void WindowFrA1vsG::PMutRate1To2_TextChange() { TriggerSidePlots(); }
void WindowFrA1vsG::PMutRate2To1_TextChange() { TriggerSidePlots(); }
void WindowFrA1vsG::PFracMigrants_TextChange() { TriggerSidePlots(); }
void WindowFrA1vsG::PFreqInSource_TextChange() { TriggerSidePlots(); }
void WindowFrA1vsG::PInbrCoeff_TextChange() { TriggerSidePlots(); }
