/*
 * Paints the two lines of the groove next to each other at mid-height: a height of 10 gives rows 4
 * and 5, and heights below 4 start at row 0.
 */
#include "ZANAPI/GUI/MSSeperator.h"
#include "ZANAPI/GUI/ColorScheme.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/MSFrames.h"

#include <algorithm>

namespace ZANAPI {
void MSSeperator::Paint(Graphics &g) {
  Component::Paint(g);
  ColorScheme &scheme = WidgetScheme(*this);
  int m = std::max(GetHeight() / 2 - 1, 0);
  g.SetColor(scheme.Get(ColorScheme::Shadow3D));
  g.DrawLine(0, m, GetWidth() - 1, m);
  g.SetColor(scheme.Get(ColorScheme::Highlight3D));
  g.DrawLine(0, m + 1, GetWidth() - 1, m + 1);
}
} // namespace ZANAPI
