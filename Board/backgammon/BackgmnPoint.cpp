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

// Stones 7 to 12 stand over the first six, the rest over those, each layer shifted right and
// up: 3 pixels a layer on the far row and the bars, 2 on the near row.
ScreenPoint BackgmnPoint::StackPosition(int index) const {
  const auto &slots = StackSlots(number_);
  ScreenPoint p = slots[static_cast<std::size_t>(index % kStackSlots)];
  if (index < kStackSlots) return p;
  const bool nearRow = number_ >= 12 && number_ < kBoardPoints;
  const bool third = index >= 2 * kStackSlots;
  p.x += third ? 4 : 2;
  p.y -= third ? (nearRow ? 4 : 5) : (nearRow ? 2 : 3);
  return p;
}

// The far row, the lower bar and the trays lay each stone over the one before; the near row
// and the upper bar lay the first stone of each layer, the nearest, over the rest, and each
// layer over the one below.
int BackgmnPoint::StackPriority(int index) const {
  const bool nearFirst = (number_ >= 12 && number_ < kBoardPoints) || number_ == kBarLight;
  if (!nearFirst) return index + 5;
  return (index < kStackSlots ? 10 : index < 2 * kStackSlots ? 20 : 30) - index;
}

// Bar 24 shows cels 6 to 11, bar 25 cels 5 down to 0, counted from the newest stone.
int BackgmnPoint::BarStoneCel(int listIndex) const {
  if (number_ == kBarLight) return listIndex % kStackSlots + 6;
  if (number_ == kBarDark) return 5 - listIndex % kStackSlots;
  return 0;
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
    const bool bar = number_ == kBarLight || number_ == kBarDark;
    // A bar counts from its newest stone (the list's first), which takes slot 0.
    const int index = bar ? count - 1 - i : i;
    const ScreenPoint at = StackPosition(index);
    stone->SetPosition(at.x + (bar && swapColours ? views::kSwappedBarShift : 0), at.y);
    stone->SetPriority(StackPriority(index));
    if (bar) {
      // The cels go by the bar; the other colours' picture swaps the colours.
      stone->SetView(swapColours ? views::kBarStonesSwapped : views::kBarStones);
      stone->SetCel(BarStoneCel(index));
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
