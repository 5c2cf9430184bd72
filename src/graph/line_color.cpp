#include "graph/line_color.h"

#include <array>

#include "app/pictures.h"

PictureRef PaletteCopy(int width, int height) {
  PictureRef copy = NewPicture(width, height, 32);
  if (const PictureRef palette = LineColors()) copy->GetGraphics().DrawPicture(*palette, 0, 0);
  return copy;
}

Color DefaultLineColor() {
  // Without the palette picture the copy stays white, and so does the colour.
  const PictureRef palette = LineColors();
  const PictureRef copy = PaletteCopy(palette ? palette->Width() : 6, palette ? palette->Height() : 6);
  return copy->GetGraphics().Pixel(5, 5);
}

Color NextAutoColor(Color current) {
  struct Step {
    int green;
    Color next;
  };
  // Followed from colour to colour the table is one cycle of eight; the last
  // colour's green (129) is no key, so it leads back to the first.
  static constexpr std::array<Step, 7> kCycle = {{
      {100, RGB(241, 175, 0)},
      {175, RGB(200, 189, 95)},
      {189, RGB(230, 225, 0)},
      {225, RGB(104, 192, 138)},
      {192, RGB(118, 178, 225)},
      {178, RGB(156, 135, 186)},
      {135, RGB(230, 129, 171)},
  }};
  for (const Step& step : kCycle)
    if (GreenOf(current) == step.green) return step.next;
  return RGB(233, 100, 67);
}
