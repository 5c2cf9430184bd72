// The main window's controls that its code reaches in many places, resolved
// by design name once the window has built them, as a Qt program's ui object.
#pragma once

#include <array>

#include "simulation/parameter_fields.h"

class BevelButton;
class CacheCan;
class Canvas;
class ColorCan;
class CopyBox;
class EditField;
class PlotCan;
class RadioButton;
class StaticText;
class Window;

struct MainWindowControls {
  CacheCan* TheGraph = nullptr;
  CopyBox* ListBoxData = nullptr;
  BevelButton* BevelButtonNumGens = nullptr;
  BevelButton* BevelButtonPlotWhat = nullptr;
  RadioButton* RadioButtonSingle = nullptr;
  ColorCan* CanvasCurrentColor = nullptr;
  Canvas* CanvasPalette = nullptr;
  PlotCan* MeanFitCan = nullptr;
  PlotCan* DeltaCan = nullptr;
  StaticText* MessageToStop = nullptr;
  StaticText* FinFrA1 = nullptr;
  StaticText* FinFrA2 = nullptr;
  StaticText* FinFrA1A1 = nullptr;
  StaticText* FinFrA1A2 = nullptr;
  StaticText* FinFrA2A2 = nullptr;
  std::array<EditField*, kParameterFields.size()> parameterFields{};  // indexed by Parameter

  void Resolve(const Window& window);
};
