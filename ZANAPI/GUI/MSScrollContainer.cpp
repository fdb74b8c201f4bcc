/*
 * Arranges a scroll area, its two bars and an optional header strip inside a frame. SizeChanged
 * works out every place from the present size, the inset and the visible bars, and Paint adds the
 * frame and the corner between the bars.
 */
#include "ZANAPI/GUI/MSScrollContainer.h"
#include "ZANAPI/GUI/ColorScheme.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/MSFrames.h"
#include "ZANAPI/GUI/MSScrollbar.h"

namespace ZANAPI {
namespace {
const int kBar = 15;
}

MSScrollContainer::MSScrollContainer(ScrollArea *scrollArea) {
  vertBar = new MSScrollbar(true);
  horzBar = new MSScrollbar(false);
  AdoptArea(scrollArea);
}

void MSScrollContainer::SetDraw3DFrame(bool on) {
  if (on == (draw3DFrame != 0))
    return;
  draw3DFrame = on ? 1 : 0;
  // The inset changes between 2 and 0 with the 3-D frame, so the parts have to be laid out again.
  SizeChanged();
  Invalidate();
}

void MSScrollContainer::SizeChanged() {
  ScrollbarScroller::SizeChanged();
  int inset = Inset(), w = GetWidth(), h = GetHeight();
  bool vertical = vertBar && vertBar->IsVisible(), horizontal = horzBar && horzBar->IsVisible();
  // At 200 by 100 with an inset of 2 and both bars visible, 181 by 81 remain; the vertical bar
  // then starts at x 183 and the horizontal one at y 83. The header height comes off the area
  // alone, so the vertical bar also runs beside the header.
  int areaWidth = w - 2 * inset - (vertical ? kBar : 0);
  int areaHeight = h - 2 * inset - (horizontal ? kBar : 0);
  if (vertBar)
    vertBar->SetPosSize(w - inset - kBar, inset, kBar, areaHeight);
  if (horzBar)
    horzBar->SetPosSize(inset, h - inset - kBar, areaWidth, kBar);
  if (area)
    area->SetPosSize(inset, inset + headerHeight, areaWidth, areaHeight - headerHeight);
}

void MSScrollContainer::Paint(Graphics &g) {
  ScrollbarScroller::Paint(g);
  ColorScheme &scheme = WidgetScheme(*this);
  // With both bars visible neither one covers the square where they would meet, so it is filled
  // here.
  if (vertBar && horzBar && vertBar->IsVisible() && horzBar->IsVisible()) {
    g.SetColor(scheme.Get(ColorScheme::ScrollBar));
    g.FillRect(vertBar->GetX(), vertBar->GetY() + vertBar->GetHeight(), vertBar->GetWidth(), horzBar->GetHeight());
  }
  if (!frameShown)
    return;
  if (draw3DFrame)
    DrawButtonFrame(g, 0, 0, GetWidth(), GetHeight(), scheme, true);
  else
    DrawOutline(g, 0, 0, GetWidth(), GetHeight(), scheme.Get(ColorScheme::DarkShadow3D));
}
} // namespace ZANAPI
