// The line-colour palette and the current-colour swatch.
#include "app/pictures.h"
#include "graph/cache_can.h"
#include "graph/color_can.h"
#include "simulation/window_fr_a1_vs_g.h"

namespace {
// LineColors drawn at its natural size into a new 32-bit picture of the given size.
PictureRef PaletteCopy(int width, int height) {
  PictureRef p = NewPicture(width, height, 32);
  if (const PictureRef palette = LineColors()) p->GetGraphics().DrawPicture(*palette, 0, 0);
  return p;
}
}  // namespace

void WindowFrA1vsG::CanvasCurrentColor_Open() {
  auto* me = &Find<ColorCan>(QStringLiteral("CanvasCurrentColor"));
  const PictureRef p = PaletteCopy(me->Width(), me->Height());
  me->SetColor(p->GetGraphics().Pixel(5, 5));
}

void WindowFrA1vsG::CanvasPalette_Open() {
  auto* me = &Find<Canvas>(QStringLiteral("CanvasPalette"));
  const PictureRef palette = LineColors();
  me->SetBackdrop(PaletteCopy(palette ? palette->Width() : me->Width(), palette ? palette->Height() : me->Height()));
}

bool WindowFrA1vsG::CanvasPalette_MouseDown(int x, int y) {
  auto* me = &Find<Canvas>(QStringLiteral("CanvasPalette"));
  // Pixel reads outside the picture give black rather than reading past it.
  const Color c = me->Backdrop()->GetGraphics().Pixel(x, y);
  auto* swatch = &Find<ColorCan>(QStringLiteral("CanvasCurrentColor"));
  if (const PictureRef& backdrop = swatch->Backdrop()) {
    backdrop->GetGraphics().SetForeColor(c);
    backdrop->GetGraphics().FillRect(0, 0, backdrop->Width(), backdrop->Height());
  }
  swatch->Refresh(true);
  Find<CacheCan>(QStringLiteral("TheGraph")).Cache->GetGraphics().SetForeColor(c);
  return false;
}
