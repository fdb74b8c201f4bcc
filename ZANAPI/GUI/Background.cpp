/*
 * Paints in layers from back to front: fill, frame, image, then overlay, with the origin moved to
 * the given corner and moved back at the end.
 */
#include "ZANAPI/GUI/Background.h"
#include "ZANAPI/GUI/Graphics.h"

namespace ZANAPI {
namespace {
void DrawTiled(Graphics &g, Image &image, int width, int height, int scrollX, int scrollY) {
  int w = image.GetWidth(), h = image.GetHeight();
  // An empty image would divide by zero below and never advance the loops.
  if (w == 0 || h == 0)
    return;
  // With h = 64 and scrollY = 100, rows start at -36, 28, 92 and so on, so the top edge is
  // covered.
  for (int y = -(scrollY % h); y < height; y += h)
    for (int x = -(scrollX % w); x < width; x += w)
      g.DrawImage(&image, x, y);
}
} // namespace

void Background::Paint(Graphics &g, int x, int y, int width, int height, int scrollX, int scrollY) const {
  g.Translate(x, y);
  if (fillColor != -1) {
    g.SetColor(static_cast<uint32_t>(fillColor));
    g.FillRect(0, 0, width, height);
  }
  if (frameColor != -1) {
    g.SetColor(static_cast<uint32_t>(frameColor));
    g.DrawRect(0, 0, width, height);
  }
  if (image) {
    g.PushClipRect(0, 0, width, height);
    if (tile)
      DrawTiled(g, *image, width, height, scrollX, scrollY);
    else
      g.DrawImage(image.Get(), 0, 0);
    g.PopClipRect();
  }
  if (overlay) {
    overlay->SetSize(width, height, true);
    overlay->Invalidate();
    overlay->Paint(g);
  }
  g.Translate(-x, -y);
}
} // namespace ZANAPI
