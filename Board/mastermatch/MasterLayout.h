// Where the Master Match table's pieces stand on the 640 x 480 screen, shared by the board
// layout, the nearest-hole search of a dropped peg and the data set's pictures.
#pragma once

namespace MasterLayout {
const int kBoardView = 3015003, kHoleView = 3015004, kBlackView = 3015000, kWhiteView = 3015001;
const int kRowButtonView = 3015002, kCodeButtonView = 3015014, kLidView = 3015013, kRowBackView = 3015015;
const int kPanelView = 3015016, kTrayView = 3015017, kRoomPicture = 3015018, kMarkerView = 3015019;
const int kDropSound = 3015020, kLidSound = 3015021, kHandInSound = 3015022;
const int kRestCel = 18, kFirstDropCel = 9, kDragCel = 8, kPileCels = 8;
const int kPileRow = -100;
const int kPegsPerPile = 20;
// A hole's middle from its origin; a board peg's origin from its hole's.
const int kHoleMiddle = 10, kPegFromHoleX = -10, kPegFromHoleY = -9;
const int kDragGrabX = 18, kDragGrabY = 16;
const int kCodePanelX = 20, kCodePanelY = 19, kRowPanelX = 20;

inline int PegView(int colour) {
  static const int kViews[8] = {3015007, 3015006, 3015012, 3015011, 3015005, 3015010, 3015009, 3015008};
  return colour >= 0 && colour < 8 ? kViews[colour] : -1;
}

inline void BoardPosition(int board, int boardCount, int &x, int &y) {
  x = boardCount == 1 ? 211 : board == 0 ? 106 : 317;
  y = 8;
}

// Hole k of a row from the row panel's origin, by peg count 3 to 5.
inline int HoleOffset(int pegs, int k) {
  static const int kFirst[3] = {15, 4, 3}, kSpacing[3] = {34, 30, 23};
  const int i = pegs < 3 ? 0 : pegs > 5 ? 2 : pegs - 3;
  return kFirst[i] + kSpacing[i] * k;
}

// Row r's panel below the board's top, by row count 5 to 15; row 0 at the bottom.
inline int RowPanelY(int rows, int r) {
  static const int kBase[11] = {383, 398, 393, 398, 398, 398, 398, 398, 398, 399, 398};
  static const int kStep[11] = {70, 60, 50, 43, 40, 36, 32, 29, 27, 25, 23};
  const int i = rows < 5 ? 0 : rows > 15 ? 10 : rows - 5;
  return kBase[i] - r * kStep[i];
}

// A seat's trays stand in a column at the screen's side, partly off the window; y by colour
// count.
inline int TrayX(int player) { return player == 0 ? -40 : 570; }
inline int TrayY(int colours, int c) { return (colours == 8 ? 127 : colours == 7 ? 150 : 167) + 40 * c; }

struct Scatter {
  int xFrom, xTo, yFrom, yTo;
};
inline const Scatter &PileScatter(int cel) {
  static const Scatter kScatter[8] = {{3, 66, 0, 15}, {2, 66, -7, 10}, {3, 74, -6, 9}, {6, 65, -8, 11},
                                      {1, 73, 3, 8},  {8, 70, 1, 11},  {9, 67, -4, 13}, {2, 68, -4, 9}};
  return kScatter[cel & 7];
}
} // namespace MasterLayout
