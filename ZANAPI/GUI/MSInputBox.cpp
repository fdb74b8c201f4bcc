/*
 * Paints the base input box first, then the sunken frame over it.
 */
#include "ZANAPI/GUI/MSInputBox.h"
#include "ZANAPI/GUI/MSFrames.h"

namespace ZANAPI {
void MSInputBox::Paint(Graphics &g) {
  InputBox::Paint(g);
  DrawSunkenField(g, 0, 0, GetWidth(), GetHeight(), WidgetScheme(*this));
}
} // namespace ZANAPI
