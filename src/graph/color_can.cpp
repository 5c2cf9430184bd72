/*
 * Shows one colour by making a freshly filled picture the canvas backdrop.
 */
#include "graph/color_can.h"

void ColorCan::SetColor(Color c) {
  PictureRef pic = NewPicture(Width(), Height(), 32);
  pic->GetGraphics().SetForeColor(c);
  pic->GetGraphics().FillRect(0, 0, Width(), Height());
  SetBackdrop(pic);
}
