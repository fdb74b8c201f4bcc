#include "ZANAPI/GUI/MS3DFrame.h"
#include "ZANAPI/GUI/MSFrames.h"

namespace ZANAPI {
MS3DFrame::MS3DFrame(int frameStyle, bool isRaised) : style(frameStyle), raised(isRaised ? 1 : 0) { SetFlag(NoHit, true); }

void MS3DFrame::Paint(Graphics &g) {
  Component::Paint(g);
  ColorScheme &scheme = WidgetScheme(*this);
  int w = GetWidth(), h = GetHeight();
  if (style == ButtonFrame)
    DrawButtonFrame(g, 0, 0, w, h, scheme, !raised);
  else if (style == RaisedEdge)
    DrawRaisedEdge(g, 0, 0, w, h, scheme, !raised);
  else if (style == SunkenField)
    DrawSunkenField(g, 0, 0, w, h, scheme);
}
} // namespace ZANAPI
