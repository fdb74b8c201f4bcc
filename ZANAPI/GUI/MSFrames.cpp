/*
 * Draws the 3-D borders of widgets from tables of coloured lines and finds the colour scheme to
 * use. Button frames and sunken fields lay down a one-pixel outline, then run a stroke table over
 * it, so the parts of the outline that the table leaves uncovered belong to the look. Strokes are
 * drawn in table order, and later ones win where they meet.
 */
#include "ZANAPI/GUI/MSFrames.h"
#include "ZANAPI/GUI/ColorScheme.h"
#include "ZANAPI/GUI/Component.h"
#include "ZANAPI/GUI/Graphics.h"

namespace ZANAPI {
namespace {
// One line of a frame in frame coordinates: colour index, then both end points.
struct Stroke {
  int colour;
  int x1, y1, x2, y2; // offsets: 0 from the left/top, negative from w/h
};

// With a size of 20, -1 becomes 19 and -2 becomes 18; 0 and 1 stay.
int Resolve(int v, int size) { return v < 0 ? size + v : v; }

void Draw(Graphics &g, int x, int y, int w, int h, ColorScheme &scheme, const Stroke *strokes, int count) {
  for (int i = 0; i < count; ++i) {
    const Stroke &s = strokes[i];
    g.SetColor(scheme.Get(s.colour));
    g.DrawLine(x + Resolve(s.x1, w), y + Resolve(s.y1, h), x + Resolve(s.x2, w), y + Resolve(s.y2, h));
  }
}

const int kDark = ColorScheme::DarkShadow3D, kFace = ColorScheme::Face3D, kLight = ColorScheme::Highlight3D,
          kShadow = ColorScheme::Shadow3D;

// -1 is w-1 (or h-1), -2 is w-2.
const Stroke kButtonUp[] = {{kDark, -1, 0, -1, -1}, {kDark, 0, -1, -1, -1}, {kShadow, 1, -2, -2, -2}, {kShadow, -2, -2, -2, 1}};
// Dark covers only the top and left outer edges, so the highlight outline stays visible at the
// right and bottom.
const Stroke kButtonDown[] = {{kDark, 0, 0, -1, 0}, {kDark, 0, 0, 0, -1}, {kFace, -2, 1, -2, -2},
                              {kFace, -2, -2, 2, -2}, {kShadow, 1, 1, -2, 1}, {kShadow, 1, 1, 1, -2}};
// There is no outer top or left stroke, so those edges keep what was painted before.
const Stroke kRaised[] = {{kDark, -1, 0, -1, -1}, {kDark, 0, -1, -1, -1}, {kLight, 1, 1, 1, -2},
                          {kLight, 1, 1, -2, 1}, {kShadow, 1, -2, -2, -2}, {kShadow, -2, -2, -2, 1}};
// The light strokes cover the right and bottom, leaving the dark outline at the top and left.
const Stroke kSunken[] = {{kLight, -1, 0, -1, -1}, {kLight, 0, -1, -1, -1}, {kShadow, 1, 1, -2, 1},
                          {kShadow, 1, 1, 1, -2}, {kFace, -2, 1, -2, -2}, {kFace, 1, -2, -2, -2}};

template <size_t N> void Draw(Graphics &g, int x, int y, int w, int h, ColorScheme &scheme, const Stroke (&s)[N]) {
  Draw(g, x, y, w, h, scheme, s, int(N));
}
} // namespace

ColorScheme &WidgetScheme(Component &widget, ColorScheme *own) {
  // One scheme, made at the first call and shared by the widgets that find no other, so the result
  // always refers to something.
  static SmartPtr<ColorScheme> blank = new ColorScheme;
  if (own)
    return *own;
  ColorScheme *shared = widget.GetColorScheme();
  return shared ? *shared : *blank;
}

void DrawOutline(Graphics &g, int x, int y, int w, int h, uint32_t colour) {
  g.SetColor(colour);
  // The far edge is x + w - 1: x 5 and w 10 end at column 14.
  g.DrawLine(x, y, x + w - 1, y);
  g.DrawLine(x, y, x, y + h - 1);
  g.DrawLine(x + w - 1, y, x + w - 1, y + h - 1);
  g.DrawLine(x, y + h - 1, x + w - 1, y + h - 1);
}

void DrawButtonFrame(Graphics &g, int x, int y, int w, int h, ColorScheme &scheme, bool pressed) {
  DrawOutline(g, x, y, w, h, scheme.Get(ColorScheme::Highlight3D));
  if (pressed)
    Draw(g, x, y, w, h, scheme, kButtonDown);
  else
    Draw(g, x, y, w, h, scheme, kButtonUp);
}

void DrawRaisedEdge(Graphics &g, int x, int y, int w, int h, ColorScheme &scheme, bool pressed) {
  if (pressed)
    DrawOutline(g, x, y, w, h, scheme.Get(ColorScheme::Shadow3D));
  else
    Draw(g, x, y, w, h, scheme, kRaised);
}

void DrawSunkenField(Graphics &g, int x, int y, int w, int h, ColorScheme &scheme) {
  DrawOutline(g, x, y, w, h, scheme.Get(ColorScheme::DarkShadow3D));
  Draw(g, x, y, w, h, scheme, kSunken);
}
} // namespace ZANAPI
