/*
 * Judges a position for the side to move: whether the game or turn is over, whether it has become
 * a race, and what a finished game is worth. AnalysePosition drives the turn: it has the marks
 * filled in, then reads them through UpdateCanMove and TestRace. The other functions read the
 * position alone, apart from the reroll choice, which goes by dice and skill. Distances named rel
 * count from the mover's home end, 0 to 23.
 */
#include "backgammon/rules/BackAnalysis.h"

#include "common/Random.h"

#include <algorithm>

namespace backgammon {

bool UpdateCanMove(const BackPosition &p, const BoardMarks &marks) {
  int bar = BarOf(p.mover);
  // A stone on the bar with no way in blocks the whole side, whatever the marks of the other
  // points say.
  if (p.StonesOf(p.mover, bar) > 0 && marks[bar].dest[0] == -1 && marks[bar].dest[1] == -1) return false;
  for (int point = 0; point <= kBarDark; ++point)
    if (p.StonesOf(p.mover, point) > 0 && (IsRealPoint(marks[point].dest[0]) || IsRealPoint(marks[point].dest[1])))
      return true;
  return false;
}

int AnalysePosition(const BackPosition &p, BoardMarks &marks, TurnFlags &flags) {
  // The win is tested before the moves left, since the last stone may go off with the last move;
  // that must count as a win and not as a turn over.
  if (p.StonesOf(p.mover, TrayOf(p.mover)) == kStonesPerSide) {
    flags.gameWon = true;
    return -1;
  }
  if (p.movesLeft <= 0) {
    flags.turnOver = true;
    return -1;
  }
  MarkMoves(p, marks);
  EnforceDiceRule(p, marks);
  // This reads the destinations, so it has to follow both marking steps.
  flags.canMove = UpdateCanMove(p, marks);
  if (!flags.canMove) {
    flags.turnOver = true;
    if (p.StonesOf(p.mover, BarOf(p.mover)) > 0) return kCannotEnter;
    return p.doubles && p.movesLeft > 1 ? kCannotMoveDouble : kCannotMove;
  }
  flags.turnOver = false;
  flags.isRace = TestRace(p, marks, flags.oppRearPoint);
  return -1;
}

bool TestRace(const BackPosition &p, BoardMarks &marks, int &oppRearPoint) {
  int own = p.mover, other = OtherColour(own);
  for (int point = 0; point < kPointCount; ++point) marks[point].inContact = point < kBoardPoints;
  oppRearPoint = -1;
  if (p.StonesOf(other, BarOf(other)) > 0) {
    oppRearPoint = own == 0 ? 24 : -1;
    return false;
  }
  // The opponent's rearmost stone is the one nearest our own home.
  int rear = -1;
  for (int rel = 0; rel < kBoardPoints; ++rel) {
    int point = Relative(own, rel);
    if (p.StonesOf(other, point) > 0) {
      rear = point;
      break;
    }
    // Points nearer home than the opponent's rearmost stone lose their contact mark: with that
    // stone on rel 5, rel 0 to 4 are cleared and 5 to 23 keep it.
    marks[point].inContact = 0;
  }
  if (rear < 0) return true;
  oppRearPoint = rear;
  if (p.StonesOf(own, BarOf(own)) > 0) return false;
  // One own stone still beyond the opponent's rearmost means the sides must pass each other, so it
  // is no race.
  for (int rel = Relative(own, rear) + 1; rel < kBoardPoints; ++rel)
    if (p.StonesOf(own, Relative(own, rel)) > 0) return false;
  return true;
}

int WeightedCount(const BackPosition &p, int colour, bool race) {
  static constexpr int kWeight[5] = {1, 2, 3, 4, 5};
  int total = 0;
  for (int rel = 0; rel <= 24; ++rel) {
    int point = rel == 24 ? BarOf(colour) : Relative(colour, rel);
    int n = p.StonesOf(colour, point);
    // Two stones on rel 7 count 16 in a race, but 2 * 2 = 4 by quarter. The bar is rel 24, so a
    // stone there counts 25 or 5; stones in the tray count nothing.
    total += race ? (rel + 1) * n : kWeight[rel / 6] * n;
  }
  return total;
}

int PipCount(const BackPosition &p, int colour) { return WeightedCount(p, colour, true); }

bool AllHome(const BackPosition &p) { return AllHomeOf(p, p.mover); }

bool HomeClosedAgainstBar(const BackPosition &p) {
  int other = OtherColour(p.mover);
  if (p.StonesOf(other, BarOf(other)) == 0) return false;
  for (int rel = 0; rel < 6; ++rel)
    if (p.StonesOf(p.mover, Relative(p.mover, rel)) < 2) return false;
  return true;
}

bool OpponentMayMove(const BackPosition &p) {
  const int own = p.mover, other = OtherColour(own);
  const auto held = [&](int r) { return p.StonesOf(own, Relative(own, r)) >= 2; };
  if (p.StonesOf(other, BarOf(other)) > 0) {
    for (int r = 0; r < 6; ++r)
      if (!held(r)) return true;
    return false;
  }
  // The prime is found from the far end; the stones just behind it are the penned ones.
  int run = 0, r = kBoardPoints - 1;
  for (; r >= 0; --r) {
    run = held(r) ? run + 1 : 0;
    // Six held points in a row start at r with an opposing stone right behind. With rel 4 to 9
    // held and that stone on rel 3, r is 4.
    if (run == 6 && r >= 1 && p.StonesOf(other, Relative(own, r - 1)) > 0) break;
  }
  if (r < 0) return true;
  for (int q = r - 2; q >= 0; --q)
    if (p.StonesOf(other, Relative(own, q)) > 0) return true;
  // Rel 23 is left out: a stone there could only be borne off, and the penned stone, on rel 17 or
  // lower, is still outside the opponent's home.
  for (int q = r + 6; q <= 22; ++q)
    if (p.StonesOf(other, Relative(own, q)) > 0) return true;
  return false;
}

bool WantsRollAgain(int dieOne, int dieTwo, int skill, Random &random) {
  static const int kCandidates[][2] = {{6, 2}, {5, 2}, {5, 1}, {4, 3}, {4, 1}, {3, 2}, {2, 1}};
  const int high = std::max(dieOne, dieTwo), low = std::min(dieOne, dieTwo);
  const bool candidate = std::any_of(std::begin(kCandidates), std::end(kCandidates),
                                     [&](const int (&c)[2]) { return c[0] == high && c[1] == low; });
  if (!candidate) return false;
  if (skill >= 3) return true;
  // The second draw is made only when the first says no, so the number of draws used varies.
  if (skill == 2) return random.Next(4) < 3 || random.Next(3) < 2;
  return random.Next(3) < 2;
}

bool IsGammon(const BackPosition &p) {
  int other = OtherColour(p.mover);
  return p.StonesOf(other, TrayOf(other)) == 0 && p.StonesOf(p.mover, TrayOf(p.mover)) == kStonesPerSide;
}

bool IsBackgammon(const BackPosition &p) {
  if (!IsGammon(p)) return false;
  int other = OtherColour(p.mover);
  if (p.StonesOf(other, BarOf(other)) > 0) return true;
  for (int rel = 0; rel < 6; ++rel)
    if (p.StonesOf(other, Relative(p.mover, rel)) > 0) return true;
  return false;
}

int GamePoints(const BackPosition &p, int cubeValue, bool endedByRefusal) {
  if (endedByRefusal) return cubeValue;
  // Backgammon is tested first because it is also a gammon. With the cube at 4, a plain win gives
  // 4, a gammon 8 and a backgammon 12.
  return cubeValue * (IsBackgammon(p) ? 3 : IsGammon(p) ? 2 : 1);
}

} // namespace backgammon
