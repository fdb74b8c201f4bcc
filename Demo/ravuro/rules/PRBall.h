// A Ravuro Zuziv piece: its kind, the cel it shows and where and how it is drawn. The board
// and its effects move these; the room's display draws them as they stand.
#pragma once
#include "Demo/ravuro/rules/PRSpin.h"

#include <memory>

namespace ravuro {
constexpr int kRows = 12, kColumns = 8;
constexpr int kColours = 8;
constexpr int kBomb = 100, kWild = 101, kWipe = 102;
constexpr int kDeadRow = 11, kLastDropRow = 10;
// Directions of the six neighbours, in the order every walk uses.
enum Direction { kUpperLeft, kUpperRight, kLeft, kRight, kLowerLeft, kLowerRight };
constexpr int kOpposite[6] = {kLowerRight, kLowerLeft, kRight, kLeft, kUpperRight, kUpperLeft};
// Views of the two piece styles: sparkle, board, special, flight.
constexpr int kSparkleView = 2450, kSpecialView = 2452, kWipeView = 2514, kWildFlightView = 2534;
constexpr int kBoardViews[2] = {2509, 2451};
constexpr int kFlightViews[2] = {2532, 2533};
inline bool IsColour(int kind) { return kind >= 0 && kind < kColours; }
} // namespace ravuro

class PRPiece {
public:
  PRPiece() = default;
  PRPiece(int kind, int style);

  int GetFirstCel() const;
  int GetLastCel() const;
  int GetSpinFirstCel() const;
  int GetSpinLastCel() const;
  void UpdateView(int style); // the style changed: flight and board views follow it
  void ToBoardView(int style); // a flight view becomes the board view, keeping the phase
  bool InFlightView() const { return view == ravuro::kFlightViews[0] || view == ravuro::kFlightViews[1]; }
  void MoveDownAndFade(int dy, int a) { y += dy, alpha = a; }
  void MoveRight(int dx) { x += dx; }

  int kind = 0;
  int view = 0;
  int cel = 0;
  int x = 0, y = 0;
  int priority = 3000;
  int alpha = 255;
  bool shown = false;
  bool preview = false;
  // The turn in flight; none at rest. Setting a new one replaces the old.
  std::shared_ptr<PRSpin> spin;
  void SetSpin(int direction, int tick); // +1 forward, -1 reverse, 0 none
};
