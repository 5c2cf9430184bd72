// The line-colour palette and the current-colour swatch.
#include "app/pictures.h"
#include "graph/cache_can.h"
#include "graph/color_can.h"
#include "graph/line_color.h"
#include "simulation/window_fr_a1_vs_g.h"

// The swatch starts at the same colour, DefaultLineColor(), that the graph's picture is given as
// its drawing colour when the graph opens.
void WindowFrA1vsG::CanvasCurrentColor_Open() { ui.CanvasCurrentColor->SetColor(DefaultLineColor()); }

void WindowFrA1vsG::CanvasPalette_Open() {
  Canvas& me = *ui.CanvasPalette;
  const PictureRef palette = LineColors();
  // The backdrop takes the palette picture's size, or the canvas's own size when LineColors()
  // returns no picture.
  me.SetBackdrop(PaletteCopy(palette ? palette->Width() : me.Width(), palette ? palette->Height() : me.Height()));
}

bool WindowFrA1vsG::CanvasPalette_MouseDown(int x, int y) {
  // Pixel reads outside the picture give black rather than reading past it.
  const Color c = ui.CanvasPalette->Backdrop()->GetGraphics().Pixel(x, y);
  ColorCan& swatch = *ui.CanvasCurrentColor;
  // The swatch is filled only when it has a backdrop, but it is refreshed either way.
  if (const PictureRef& backdrop = swatch.Backdrop()) {
    backdrop->GetGraphics().SetForeColor(c);
    backdrop->GetGraphics().FillRect(0, 0, backdrop->Width(), backdrop->Height());
  }
  swatch.Refresh();
  // Lines drawn after this use the picked colour, and ClearGraph keeps it across a clear.
  ui.TheGraph->Cache->GetGraphics().SetForeColor(c);
  return false;
}
