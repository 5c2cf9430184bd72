/*
 * Clears and copies the canvas's cached picture; both skip without one, and copying otherwise
 * falls back to a refresh.
 */
#include "graph/cache_can.h"

void CacheCan::ClearCache() {
  if (!Cache) return;
  Graphics& g = Cache->GetGraphics();
  g.SetForeColor(RGB(255, 255, 255));
  g.FillRect(0, 0, Cache->Width(), Cache->Height());
}

void CacheCan::BlitCache() {
  if (!Cache) return;
  if (Graphics* g = CanvasGraphics()) g->DrawPicture(*Cache, 0, 0);
  else Refresh();
}
