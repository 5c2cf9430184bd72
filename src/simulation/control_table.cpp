// The main window's 93 controls, in creation order.
#include <QLine>
#include <array>

#include "app/pictures.h"
#include "graph/cache_can.h"
#include "graph/color_can.h"
#include "graph/copy_box.h"
#include "graph/graph_geometry.h"
#include "graph/plot_can.h"
#include "graph/plotted_quantities.h"
#include "platform/bevel_button.h"
#include "platform/buttons.h"
#include "platform/control_table.h"
#include "platform/edit_field.h"
#include "platform/shapes.h"
#include "platform/static_text.h"
#include "simulation/generation_choices.h"
#include "simulation/parameter_fields.h"
#include "simulation/window_fr_a1_vs_g.h"

using enum TextAlign;

namespace {
using W = WindowFrA1vsG;
using Row = ControlRow<W>;

// A parameter field, named and filled from the parameter table.
Row ParameterRow(Parameter parameter, QRect r, int tab, std::vector<EventBinding<W>> events = {}) {
  // The field's design name and opening text both come from the parameter table; the row leaves
  // the picture and menu-item slots empty and carries only the events passed in.
  const ParameterField& field = ParameterFieldOf(parameter);
  return {field.name, Make<EditField>, {.rect = r, .text = field.defaultText, .tabIndex = tab}, nullptr, {},
          std::move(events)};
}
// Left aligned unless told otherwise; every other design value keeps its default.
Design Label(QRect r, const QString& text, TextAlign align = Left) {
  return {.rect = r, .text = text, .textAlign = align};
}
// multiline turns on word wrap in StaticText, and a CR in the text shows as a line break.
Design TwoLines(QRect r, const QString& text, TextAlign align) {
  return {.rect = r, .text = text, .textAlign = align, .multiline = true};
}
// Size 9 text, used for the small axis labels under the plots.
Design Small(QRect r, const char* text) { return {.rect = r, .text = text, .textSize = 9}; }
// Only the line is set, since LineControl derives the rect from the end points, e.g.
// Stroke(605,482,605,483) gives a box one wide and two tall at (605,482).
Design Stroke(int x1, int y1, int x2, int y2) { return {.line = QLine(x1, y1, x2, y2)}; }

// The graph's top left corner in the window; its axes' ticks stand by the
// graph's geometry, tick n of an axis being tick n - 1 from the origin.
constexpr int kGraphLeft = 114;
constexpr int kGraphTop = 19;
// The graph's rect from its top-left corner and the size the graph geometry fixes.
QRect GraphRect() { return R(kGraphLeft, kGraphTop, graph_geometry::kWidth, graph_geometry::kHeight); }
Design XTick(int n) {
  // Tick n takes offset n - 1, so XTick(1) uses the geometry's first offset, from the graph's left
  // edge.
  const int x = kGraphLeft + graph_geometry::XTickOffset(n - 1);
  // The vertical span 225 to 228 is fixed here, not derived from the graph's height.
  return Stroke(x, 225, x, 228);
}
Design YTick(int n) {
  const int y = kGraphTop + graph_geometry::YTickOffset(n - 1);
  // The horizontal span 106 to 109 is fixed, left of the graph's left edge at 114.
  return Stroke(106, y, 109, y);
}
// Label n of the x axis (2 to 6) for the run length a window opens with.
Design XTickLabel(int n, QRect r) {
  // Labels follow the run length a window opens with, not the current choice.
  const GenerationChoice& choice = GenerationChoiceFor(kDefaultGenerationEntry);
  // n - 2 indexes the table, so label 2 reads entry 0 and label 6 entry 4.
  return Label(r, QString::fromLatin1(choice.tickLabels[static_cast<std::size_t>(n - 2)]), Centre);
}
Design Plain(QRect r) { return {.rect = r}; }
// chosen goes into value, which marks the radio button on; tab is its Tab index.
Design Radio(QRect r, const char* text, int tab, bool chosen = false) {
  return {.rect = r, .text = text, .value = chosen, .tabIndex = tab};
}
// A command button's caption in size 12 text.
Design CommandButton(QRect r, const char* caption) { return {.rect = r, .text = caption, .textSize = 12}; }
// A pop-up bevel button: menuValue is the entry chosen at first, hasMenu the kind of menu, OnRight
// or Normal.
Design PopUp(QRect r, BevelMenu hasMenu, int menuValue) {
  return {.rect = r, .textSize = 12, .menuValue = menuValue, .hasMenu = hasMenu};
}
// A CR, which StaticText shows as a line break while Text() keeps it.
QString CR() { return QStringLiteral("\r"); }

}  // namespace

// First half of the window's controls; the static table is built on the first call and reused by
// every window built later.
void WindowFrA1vsG::CreateControls0() {
  // Rows are in creation order, which sets the order of Open events and breaks ties among equal
  // tab indexes; ticks are listed as they stand, e.g. TickX5 before TickX2. Only the relative
  // order of tab indexes matters, since ApplyTabOrder sorts them, so gaps such as 0 to 42 are
  // harmless.
  static const std::vector<Row> rows = {
      ParameterRow(Parameter::StartFreqA1, R(195, 285, 40, 18), 0),
      {"TheGraph", Make<CacheCan>, {.rect = GraphRect(), .enabled = false}, nullptr, {},
       {{Event::Open, &W::TheGraph_Open}, {Event::Paint, &W::TheGraph_Paint}}},
      {"LabelXAxis", Make<StaticText>, Label(R(238, 249, 84, 16), "Generation")},
      {"LabelYAxis", Make<StaticText>, TwoLines(R(0, 106, 79, 41), YAxisTitle(kDefaultPlottedEntry), Right)},
      {"LabelStartFreqA1", Make<StaticText>, Label(R(15, 286, 172, 16), "Starting frequency of allele A1:", Right)},
      {"LabelFitnessA1A1", Make<StaticText>, Label(R(21, 314, 166, 16), "Fitness of genotype A1A1:", Right)},
      {"LabelFitnessA1A2", Make<StaticText>, Label(R(21, 339, 166, 16), "Fitness of genotype A1A2:", Right)},
      {"LabelFitnessA2A2", Make<StaticText>, Label(R(21, 364, 166, 16), "Fitness of genotype A2A2:", Right)},
      {"TickX1", Make<LineControl>, XTick(1)},
      {"TickX5", Make<LineControl>, XTick(5)},
      {"TickX2", Make<LineControl>, XTick(2)},
      {"TickX3", Make<LineControl>, XTick(3)},
      {"TickX4", Make<LineControl>, XTick(4)},
      {"TickX6", Make<LineControl>, XTick(6)},
      {"LabelTickX1", Make<StaticText>, Label(R(111, 230, 11, 16), "0")},
      {"LabelTickX2", Make<StaticText>, XTickLabel(2, R(149, 230, 50, 16))},
      {"LabelTickX3", Make<StaticText>, XTickLabel(3, R(209, 230, 50, 16))},
      {"LabelTickX4", Make<StaticText>, XTickLabel(4, R(270, 230, 50, 16))},
      {"LabelTickX5", Make<StaticText>, XTickLabel(5, R(329, 230, 50, 16))},
      {"LabelTickX6", Make<StaticText>, XTickLabel(6, R(390, 230, 50, 16))},
      {"TickY1", Make<LineControl>, YTick(1)},
      {"TickY9", Make<LineControl>, YTick(9)},
      {"TickY3", Make<LineControl>, YTick(3)},
      {"TickY5", Make<LineControl>, YTick(5)},
      {"TickY7", Make<LineControl>, YTick(7)},
      {"TickY11", Make<LineControl>, YTick(11)},
      {"LabelTickY1", Make<StaticText>, Label(R(96, 212, 11, 16), "0")},
      {"LabelTickY2", Make<StaticText>, Label(R(87, 171, 20, 16), "0.2")},
      {"LabelTickY3", Make<StaticText>, Label(R(86, 131, 20, 16), "0.4")},
      {"LabelTickY4", Make<StaticText>, Label(R(87, 92, 20, 16), "0.6")},
      {"LabelTickY5", Make<StaticText>, Label(R(87, 51, 20, 16), "0.8")},
      {"LabelTickY6", Make<StaticText>, Label(R(87, 12, 20, 16), "1.0")},
      {"TickY8", Make<LineControl>, YTick(8)},
      {"TickY2", Make<LineControl>, YTick(2)},
      {"TickY4", Make<LineControl>, YTick(4)},
      {"TickY6", Make<LineControl>, YTick(6)},
      {"TickY10", Make<LineControl>, YTick(10)},
      {"LabelMutRate1To2", Make<StaticText>, Label(R(15, 392, 172, 16), "Mutation rate from A1 to A2:", Right)},
      {"LabelMutRate2To1", Make<StaticText>, Label(R(21, 417, 166, 16), "Mutation rate from A2 to A1:", Right)},
      ParameterRow(Parameter::MutRate1To2, R(195, 391, 70, 18), 42, {{Event::TextChange, &W::PMutRate1To2_TextChange}}),
      ParameterRow(Parameter::MutRate2To1, R(195, 416, 70, 18), 43, {{Event::TextChange, &W::PMutRate2To1_TextChange}}),
      {"LabelFracMigrants", Make<StaticText>, Label(R(238, 286, 215, 16), "Fraction migrants each generation:", Right)},
      {"LabelFreqInSource", Make<StaticText>, Label(R(278, 311, 193, 16), "Frequency of A1 in source pop'n:", Right)},
      ParameterRow(Parameter::FracMigrants, R(461, 285, 48, 18), 46,
                   {{Event::TextChange, &W::PFracMigrants_TextChange}}),
      ParameterRow(Parameter::FreqInSource, R(479, 310, 30, 18), 47,
                   {{Event::TextChange, &W::PFreqInSource_TextChange}}),
      {"LabelPopSize", Make<StaticText>, Label(R(305, 339, 148, 16), "Population size:", Right)},
      ParameterRow(Parameter::PopSize, R(461, 338, 48, 18), 49),
      {"LabelInbrCoeff", Make<StaticText>, Label(R(312, 367, 160, 16), "Inbreeding coefficient (F):", Right)},
      ParameterRow(Parameter::InbrCoeff, R(479, 366, 30, 18), 51, {{Event::TextChange, &W::PInbrCoeff_TextChange}}),
      {"LabelFinalFreqs", Make<StaticText>, {.rect = R(428, 60, 106, 16), .text = "Final frequencies", .underline = true}},
  };
  // Adds each row of this table to the window; CreateControls1 adds the rest with its own table.
  BuildControls(*this, rows);
}

void WindowFrA1vsG::CreateControls1() {
  // Second half: final-frequency labels, run controls, colour palette, the extra plots and data
  // list, and last the fitness fields. The FinFr labels open empty, so printing before any run
  // reads Val("") as 0 and shows "0". MessageToStop is created hidden. Only ListBoxData names a
  // menu item, EditCopy.
  static const std::vector<Row> rows = {
      {"LabelFinFreqA1", Make<StaticText>, Label(R(420, 84, 55, 16), "A1:", Right)},
      {"FinFrA1", Make<StaticText>, Label(R(480, 84, 52, 16), "")},
      {"LabelFinFreqA2", Make<StaticText>, Label(R(420, 102, 55, 16), "A2:", Right)},
      {"FinFrA2", Make<StaticText>, Label(R(480, 102, 52, 16), "")},
      {"LabelFinFrA1A1", Make<StaticText>, Label(R(419, 126, 56, 16), "A1A1:", Right)},
      {"FinFrA1A1", Make<StaticText>, Label(R(480, 126, 52, 16), "")},
      {"LabelFinFrA1A2", Make<StaticText>, Label(R(419, 145, 56, 16), " A1A2:", Right)},
      {"FinFrA1A2", Make<StaticText>, Label(R(480, 145, 52, 16), "")},
      {"LabelFinFrA2A2", Make<StaticText>, Label(R(419, 164, 56, 16), "A2A2:", Right)},
      {"FinFrA2A2", Make<StaticText>, Label(R(480, 164, 52, 16), "")},
      {"RadioButtonSingle", Make<RadioButton>, Radio(R(316, 464, 62, 16), "Single", 63, true), nullptr, {},
       {{Event::Action, &W::RadioButtonSingle_Action}}},
      {"RadioButtonMultiple", Make<RadioButton>, Radio(R(383, 464, 79, 16), "Multiple", 64), nullptr, {},
       {{Event::Action, &W::RadioButtonMultiple_Action}}},
      {"LabelGraphLines", Make<StaticText>, Label(R(301, 442, 113, 16), "Graph lines:")},
      {"MessageToStop", Make<StaticText>,
       {.rect = R(39, 1, 447, 16), .text = "To stop the simulation press the command and period keys.",
        .textAlign = Centre, .visible = false}},
      {"BevelButtonNumGens", Make<BevelButton>, PopUp(R(417, 212, 10, 14), BevelMenu::OnRight, kDefaultGenerationEntry),
       nullptr, {},
       {{Event::Action, &W::BevelButtonNumGens_Action}, {Event::Open, &W::BevelButtonNumGens_Open}}},
      {"BevelButtonRun", Make<BevelButton>, CommandButton(R(51, 478, 72, 28), "Run"), &IconRunButton, {},
       {{Event::Action, &W::BevelButtonRun_Action}}},
      {"BevelButtonClear", Make<BevelButton>, CommandButton(R(125, 478, 72, 28), "Clear"), &IconClearButton, {},
       {{Event::Action, &W::BevelButtonClear_Action}}},
      {"BevelButtonReset", Make<BevelButton>, CommandButton(R(199, 478, 72, 28), "Reset"), &IconResetButton, {},
       {{Event::Action, &W::BevelButtonReset_Action}}},
      {"Rectangle1", Make<RectangleControl>, Plain(R(318, 490, 42, 16))},
      {"CanvasCurrentColor", Make<ColorCan>, Plain(R(319, 491, 40, 14)), nullptr, {},
       {{Event::Open, &W::CanvasCurrentColor_Open}}},
      {"CanvasPalette", Make<Canvas>, Plain(R(385, 490, 121, 16)), nullptr, {},
       {{Event::MouseDown, &W::CanvasPalette_MouseDown}, {Event::Open, &W::CanvasPalette_Open}}},
      {"RadioButtonAuto", Make<RadioButton>, Radio(R(464, 464, 67, 16), "Auto", 74), nullptr, {},
       {{Event::Action, &W::RadioButtonAuto_Action}}},
      {"BevelButtonPlotWhat", Make<BevelButton>, PopUp(R(65, 149, 14, 10), BevelMenu::Normal, kDefaultPlottedEntry),
       nullptr, {},
       {{Event::Action, &W::BevelButtonPlotWhat_Action}, {Event::Open, &W::BevelButtonPlotWhat_Open}}},
      {"DisclosureTriangleMore", Make<DisclosureTriangle>, Plain(R(518, 5, 18, 18)), nullptr, {},
       {{Event::Action, &W::DisclosureTriangleMore_Action}}},
      {"Separator1", Make<Separator>, Plain(R(544, 2, 4, 526))},
      {"MeanFitCan", Make<PlotCan>, Plain(R(605, 264, 140, 100)), nullptr, {},
       {{Event::Update, &W::MeanFitCan_Update}}},
      {"DeltaCan", Make<PlotCan>, Plain(R(605, 381, 140, 100)), nullptr, {}, {{Event::Update, &W::DeltaCan_Update}}},
      {"StaticText1", Make<StaticText>, Label(R(605, 496, 139, 19), "Frequency of allele A1", Centre)},
      {"StaticText2", Make<StaticText>, TwoLines(R(550, 308, 48, 50), "Mean" + CR() + "fitness", Right)},
      {"StaticText3", Make<StaticText>, TwoLines(R(558, 425, 40, 50), "Delta" + CR() + "Fr(A1)", Right)},
      {"ListBoxData", Make<CopyBox>,
       {.rect = R(569, 32, 176, 190), .tabIndex = 83, .columnCount = 2, .hasHeading = true}, nullptr, {"EditCopy"},
       {{Event::Open, &W::ListBoxData_Open}}},
      {"StaticText4", Make<StaticText>, Label(R(569, 14, 37, 16), "Data:")},
      {"Line1", Make<LineControl>, Stroke(605, 482, 605, 483)},
      {"Line2", Make<LineControl>, Stroke(632, 482, 632, 483)},
      {"Line3", Make<LineControl>, Stroke(660, 482, 660, 483)},
      {"Line4", Make<LineControl>, Stroke(688, 482, 688, 483)},
      {"Line5", Make<LineControl>, Stroke(716, 482, 716, 483)},
      {"Line6", Make<LineControl>, Stroke(744, 482, 744, 483)},
      {"StaticText5", Make<StaticText>, Small(R(603, 484, 11, 16), "0")},
      {"StaticText6", Make<StaticText>, Small(R(742, 484, 11, 16), "1")},
      ParameterRow(Parameter::FitnessA1A1, R(195, 313, 32, 18), 92, {{Event::TextChange, &W::PFitnessA1A1_TextChange}}),
      ParameterRow(Parameter::FitnessA1A2, R(195, 338, 32, 18), 93, {{Event::TextChange, &W::PFitnessA1A2_TextChange}}),
      ParameterRow(Parameter::FitnessA2A2, R(195, 363, 32, 18), 94, {{Event::TextChange, &W::PFitnessA2A2_TextChange}}),
  };
  // Tab indexes 92 to 94 put the fitness fields last in Tab order too, after ListBoxData at 83,
  // though they stand among the first fields on screen.
  BuildControls(*this, rows);
}
