/*
 * Draws a group box outline whose top edge is split around the title, and tells the box when the
 * outline is destroyed.
 */
#include "voklib/vokgroupboxoutline.h"
#include "voklib/vokgroupbox.h"
#include "voklib/vokplane.h"
#include "voklib/voktext.h"

#include <algorithm>

vokGroupBoxOutline::~vokGroupBoxOutline() {
  if (owner_)
    owner_->ForgetPart(this);
}

// Columns from the title's left - 2 to its right + 1 stay free.
void vokGroupBoxOutline::DrawTopEdge(int left, int right, uint32_t colour) {
  const vokText *title = owner_ ? owner_->GetTitleText() : nullptr;
  if (!title || !*title->GetText()) {
    vokRect::DrawTopEdge(left, right, colour);
    return;
  }
  // A title at left 20, 50 wide, ends the first piece at 17 and starts the second at 72. A piece
  // with no columns left is skipped.
  const int firstEnd = std::min(title->GetLeft() - 3, right - 1);
  const int secondStart = std::max(title->GetLeft() + title->GetWidth() + 2, left);
  if (firstEnd >= left)
    plane_->DrawHorizontalLine(left, firstEnd, top_, colour, GetMode());
  if (right - 1 >= secondStart)
    plane_->DrawHorizontalLine(secondStart, right - 1, top_, colour, GetMode());
}
