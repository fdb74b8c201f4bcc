/*
 * Paints the base button and then one image over it, chosen in the order disabled, checked,
 * pressed, hovered, normal.
 */
#include "ZANAPI/GUI/ImageButton.h"
#include "ZANAPI/GUI/Graphics.h"

namespace ZANAPI {
ImageButton::ImageButton() {
  SetButtonFlag(RepaintOnHover, true);
  SetFlag(TabStop, true);
}

void ImageButton::Paint(Graphics &g) {
  Button::Paint(g);
  int pick = Normal;
  if (!IsEnabled())
    pick = DisabledImage;
  else if (IsChecked() && images[CheckedImage])
    pick = CheckedImage;
  else if (HasButtonFlag(ShownPressed))
    pick = Pressed;
  else if (HasButtonFlag(PointerOver))
    pick = Over;
  // A state without its own image falls back to the normal one.
  NativeImage *image = images[pick] ? images[pick].Get() : images[Normal].Get();
  if (image)
    g.DrawImage(image, 0, 0);
}
} // namespace ZANAPI
