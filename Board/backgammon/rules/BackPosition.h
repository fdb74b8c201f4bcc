// The Backgammon position without pictures: signed stone counts of the 28 points, the dice
// still to play and the side to move. Points 0 to 23 are the board, 24 and 25 the bars of
// colour 1 and colour 0, 26 and 27 their trays; colour 1 plays from 23 towards 0.
#pragma once
#include <array>

namespace backgammon {

constexpr int kPointCount = 28;
constexpr int kBoardPoints = 24;
constexpr int kStonesPerSide = 15;
constexpr int kBarLight = 24, kBarDark = 25, kTrayLight = 26, kTrayDark = 27;
// Added to a destination that is possible only later in the turn; no move may use it.
constexpr int kConditional = 100;
constexpr int kConditionalDieTwoFirst = 200;

constexpr int OtherColour(int colour) { return 1 - colour; }
constexpr int BarOf(int colour) { return colour == 1 ? kBarLight : kBarDark; }
constexpr int TrayOf(int colour) { return colour == 1 ? kTrayLight : kTrayDark; }
// Side-relative number of a board point (0 to 5 the own home board); its own inverse.
constexpr int Relative(int colour, int point) { return colour == 1 ? point : 23 - point; }
constexpr bool IsRealPoint(int mark) { return mark >= 0 && mark < kPointCount; }

struct BackPosition {
  std::array<int, kPointCount> counts{}; // + colour 1, - colour 0
  int mover = 0;
  int dieOne = 0, dieTwo = 0; // 0 once played
  bool doubles = false;
  int movesLeft = 0; // 2, or 4 after a double, counting down

  static BackPosition Initial();
  int StonesOf(int colour, int point) const;
  int OwnerOf(int point) const; // -1 when empty
  void SetRoll(int one, int two);
  bool operator==(const BackPosition &) const = default;
};

// Where a stone of the side to move lands from a point with a number of pips, or -1.
int TargetPoint(const BackPosition &p, int source, int pips);
// The point, or -1 when the opponent of the side to move holds it with 2 or more stones.
int IsOpenPoint(const BackPosition &p, int point);
// Whether the side to move may move a stone from the point with the pips now (the single
// step, without regard to the other dice).
// Every stone of the colour in its home quarter, none on the bar.
bool AllHomeOf(const BackPosition &p, int colour);
bool CanStep(const BackPosition &p, int source, int pips);
// Moves one stone, hitting a blot on the landing point; the dice are left alone.
void ApplyStep(BackPosition &p, int source, int pips);
// Marks one die of that value played. After a double, die one stands for the first two
// moves and die two for the last two.
void UseDie(BackPosition &p, int pips);

} // namespace backgammon
