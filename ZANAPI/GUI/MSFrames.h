// The classic 3-D frames the Windows-look widgets draw; lines include both end points.
#pragma once
#include <cstdint>

namespace ZANAPI {
class ColorScheme;
class Component;
class Graphics;

void DrawButtonFrame(Graphics &g, int x, int y, int w, int h, ColorScheme &scheme, bool pressed);
void DrawRaisedEdge(Graphics &g, int x, int y, int w, int h, ColorScheme &scheme, bool pressed);
void DrawSunkenField(Graphics &g, int x, int y, int w, int h, ColorScheme &scheme);
// An outline of a w by h rectangle in one colour.
void DrawOutline(Graphics &g, int x, int y, int w, int h, uint32_t colour);
// The widget's own scheme, else its window manager's, else a blank one (never null).
ColorScheme &WidgetScheme(Component &widget, ColorScheme *own = nullptr);
} // namespace ZANAPI
