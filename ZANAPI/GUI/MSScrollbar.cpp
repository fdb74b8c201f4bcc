/*
 * Builds a scroll bar from two arrow buttons, a thumb and a track, and paints the track's colour
 * beneath them. The orientation only decides which way the arrows point here; the rest is left to
 * the base class.
 */
#include "ZANAPI/GUI/MSScrollbar.h"
#include "ZANAPI/GUI/ColorScheme.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/MSArrowButton.h"
#include "ZANAPI/GUI/MSFrames.h"

namespace ZANAPI {
namespace {
const int kArrowSide = 15;
}

void MSScrollThumb::Paint(Graphics &g) {
  Component::Paint(g);
  ColorScheme &scheme = WidgetScheme(*this);
  g.SetColor(scheme.Get(ColorScheme::Face3D));
  g.FillRect(0, 0, GetWidth(), GetHeight());
  DrawRaisedEdge(g, 0, 0, GetWidth(), GetHeight(), scheme, false);
}

MSScrollbar::MSScrollbar(bool vertical) : Scrollbar(vertical) {
  backArrow = new MSArrowButton(vertical ? MSArrowButton::Up : MSArrowButton::Left);
  forwardArrow = new MSArrowButton(vertical ? MSArrowButton::Down : MSArrowButton::Right);
  backArrow->SetSize(kArrowSide, kArrowSide);
  forwardArrow->SetSize(kArrowSide, kArrowSide);
  thumb = new MSScrollThumb;
  track = new Button;
  // The parts are added only once all four exist.
  AddParts();
}

void MSScrollbar::Paint(Graphics &g) {
  // The track is a plain Button, so its colour is laid down here, before the base paints. A track
  // already marked Painted is left alone.
  if (track && track->GetPaintState() != Painted) {
    g.SetColor(WidgetScheme(*this).Get(ColorScheme::ScrollBar));
    const Rect &r = track->GetBounds();
    g.FillRect(r.x, r.y, r.width, r.height);
  }
  Scrollbar::Paint(g);
}
} // namespace ZANAPI
