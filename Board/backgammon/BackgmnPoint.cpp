#include "backgammon/BackgmnPoint.h"

#include "backgammon/Stone.h"
#include "backgammon/rules/BackPosition.h"
#include "voklib/vokview.h"

#include <algorithm>

using namespace backgammon;

void BackgmnPoint::Raise(Stone *stone) {
  const auto at = std::find(stones_.begin(), stones_.end(), stone);
  if (at != stones_.end()) std::rotate(stones_.begin(), at, at + 1);
}

// Beyond the sixth stone a stack starts again half a stone further along its row.
ScreenPoint BackgmnPoint::StackPosition(int index) const {
  const auto &slots = StackSlots(number_);
  if (index < kStackSlots) return slots[static_cast<std::size_t>(index)];
  ScreenPoint p = slots[static_cast<std::size_t>(index % kStackSlots)];
  const int layer = index / kStackSlots;
  const int step = number_ < 12 || number_ == kBarDark ? 6 : -6;
  p.y += layer * step;
  return p;
}

// The far row and the upper bar draw the stones nearer the middle on top; the near row and
// the lower bar the other way round, so stacks overlap as the perspective wants.
int BackgmnPoint::StackPriority(int index) const {
  const bool growsDown = number_ < 12 || number_ == kBarDark;
  return growsDown ? 100 + index : 200 - index + (number_ >= 12 && number_ < 24 ? 100 : 0);
}

void BackgmnPoint::Arrange(vokObject *trayObject, bool swapColours) {
  const int count = Count();
  auto *tray = static_cast<vokView *>(trayObject);
  const bool isTray = number_ == kTrayLight || number_ == kTrayDark;
  for (int i = 0; i < count; ++i) {
    Stone *stone = stones_[static_cast<std::size_t>(count - 1 - i)]; // the bottom stone is the last
    stone->SetOwnerPnt(number_);
    if (isTray) {
      stone->Hide();
      continue;
    }
    const ScreenPoint at = StackPosition(i);
    const bool bar = number_ == kBarLight || number_ == kBarDark;
    stone->SetPosition(at.x + (bar && swapColours ? views::kSwappedBarShift : 0), at.y);
    stone->SetPriority(StackPriority(i));
    if (bar) {
      // The cels go by the bar; the other colours' picture swaps the colours.
      stone->SetView(swapColours ? views::kBarStonesSwapped : views::kBarStones);
      stone->SetCel((number_ == kBarLight ? 6 : 0) + (i < 5 ? i : 5));
    } else {
      stone->UpdateLook();
    }
    stone->Show();
  }
  if (isTray && tray) {
    if (count == 0) {
      tray->Hide();
    } else {
      tray->SetCel(count - 1);
      tray->Show();
    }
  }
}
