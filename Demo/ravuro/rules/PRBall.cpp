/*
 * Works out which view and cel range show a piece on the board, in flight and while spinning.
 * Coloured kinds have 24 cels each in the board views and 12 each in the flight views, so the view
 * must be right before a cel range is asked for.
 */
#include "Demo/ravuro/rules/PRBall.h"

using namespace ravuro;

PRPiece::PRPiece(int k, int style) : kind(k) {
  // Any style but 1 counts as 0, so the index stays within the two views.
  const int s = style == 1 ? 1 : 0;
  view = k < kBomb ? kBoardViews[s] : k == kWipe ? kWipeView : kSpecialView;
  cel = GetFirstCel();
}

int PRPiece::GetFirstCel() const {
  if (IsColour(kind))
    return kind * 24;
  return kind == kWild ? 24 : 0;
}

int PRPiece::GetLastCel() const {
  // Only the first 12 of a colour's 24 cels: kind 2 runs from 48 to 59.
  if (IsColour(kind))
    return kind * 24 + 11;
  return kind == kBomb ? 11 : kind == kWild ? 35 : 3;
}

int PRPiece::GetSpinFirstCel() const {
  // In flight kind 2 spins from 24 to 35.
  if (InFlightView())
    return kind * 12;
  if (kind == kBomb)
    return 12;
  return view == kWildFlightView ? 0 : GetFirstCel();
}

int PRPiece::GetSpinLastCel() const {
  if (InFlightView())
    return kind * 12 + 11;
  if (kind == kBomb)
    return 23;
  return view == kWildFlightView ? 11 : GetLastCel();
}

// Only colours change with the style; cel is kept, as the piece stays in the same sort of view.
void PRPiece::UpdateView(int style) {
  if (!IsColour(kind))
    return;
  const int s = style == 1 ? 1 : 0;
  view = InFlightView() ? kFlightViews[s] : kBoardViews[s];
}

void PRPiece::ToBoardView(int style) {
  if (InFlightView()) {
    // Keeps the spin's phase across the views: kind 2 at flight cel 29 has phase 5 and lands on
    // board cel 53. Taken before cel is overwritten.
    const int phase = cel - 12 * kind;
    view = kBoardViews[style == 1 ? 1 : 0];
    cel = GetFirstCel() + phase;
  } else if (view == kWildFlightView) {
    view = kSpecialView;
    // The wild flight cels start at 0, so cel is itself the phase: 4 becomes 28.
    cel = GetFirstCel() + cel;
  }
}

void PRPiece::SetSpin(int direction, int tick) {
  // The spin takes its range from the present view and starts at the present cel, so a change of
  // view has to come first. Direction 0 drops the spin.
  if (direction > 0)
    spin = std::make_shared<PRSpinForward>(GetSpinFirstCel(), GetSpinLastCel(), cel);
  else if (direction < 0)
    spin = std::make_shared<PRSpinReverse>(GetSpinFirstCel(), GetSpinLastCel(), cel);
  else
    spin.reset();
  if (spin)
    spin->Init(*this, tick);
}
