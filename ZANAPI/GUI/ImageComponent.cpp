/*
 * Shows one image at the top-left corner or repeated over the component, which takes on the
 * image's size when one is set.
 */
#include "ZANAPI/GUI/ImageComponent.h"
#include "ZANAPI/GUI/Graphics.h"

namespace ZANAPI {
void ImageComponent::SetImage(NativeImage *picture, bool tiled) {
  image = picture;
  tile = tiled ? 1 : 0;
  if (picture)
    SetSize(picture->GetWidth(), picture->GetHeight());
}

void ImageComponent::Paint(Graphics &g) {
  Component::Paint(g);
  if (!image)
    return;
  if (!tile) {
    g.DrawImage(image.Get(), 0, 0);
    return;
  }
  int w = image->GetWidth(), h = image->GetHeight();
  // A zero image side would keep the loops below from advancing.
  if (GetWidth() < 1 || w == 0 || h == 0)
    return;
  g.PushClipRect(0, 0, GetWidth(), GetHeight());
  for (int y = 0; y < GetHeight(); y += h)
    for (int x = 0; x < GetWidth(); x += w)
      g.DrawImage(image.Get(), x, y);
  g.PopClipRect();
}
} // namespace ZANAPI
