// Where the machine's parts stand on the 640 by 480 plane, shared by the display and the
// data set's drawings of the machine.
#pragma once

namespace videopokerlayout {
constexpr int kCardX[5] = {133, 188, 243, 298, 353};
constexpr int kCardY = 293, kCardWidth = 52, kCardHeight = 72, kDealY = 280;
// The pay table: a name column and five bet columns, one row a hand class.
constexpr int kTableLeft = 120, kTableTop = 26, kNameWidth = 150, kBetWidth = 50, kRowHeight = 16;
constexpr int kTableRight = kTableLeft + kNameWidth + 5 * kBetWidth;
// The six machine buttons along the bottom, and the insert-credits slot.
constexpr int kButtonLeft = 40, kButtonTop = 418, kButtonWidth = 88, kButtonHeight = 30, kButtonStep = 96;
constexpr int kSlotLeft = 470, kSlotTop = 290, kSlotWidth = 120, kSlotHeight = 70;
} // namespace videopokerlayout
