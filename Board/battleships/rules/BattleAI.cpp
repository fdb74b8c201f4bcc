// The computer's fleet placement and salvo choice.
#include "battleships/rules/BattleHost.h"
#include "battleships/rules/BattleSide.h"

#include <cstdio>

namespace {
const char kSource[] = "battling player";
// Directions 0 and 1 run along y, 2 and 3 along x. FollowUpValue relies on this pairing to find
// the directions across a line.
const int kDx[4] = {0, 0, 1, -1}; // up, down, right, left
const int kDy[4] = {-1, 1, 0, 0};
// Columns of the expert's search squares, five to a group: A puts three in its first row and two
// in the row two below, B two and then three.
const int kPatternA[5] = {0, 4, 8, 2, 6};
const int kPatternB[5] = {2, 6, 0, 4, 8};

// Orientation 0 lies along y, 1 along x. An upright ship of length 4 at y = 6 ends on row 9 and so
// touches the edge.
bool TouchesEdge(int x, int y, int length, int orientation) {
  if (orientation == 0)
    return x == 0 || x == 9 || y == 0 || y + length - 1 == 9;
  return y == 0 || y == 9 || x == 0 || x + length - 1 == 9;
}
} // namespace

// Draws a place for each ship in turn until one fits and is accepted. From skill 2 on places at
// the edge are disliked, and at skill 3 also places right beside a ship already set.
void BattleSide::PlaceFleetRandomly() {
  const int skill = BattleHost::Skill();
  for (int type = 0; type < kBattleShips; ++type) {
    const int length = BattleShipLength(type);
    for (;;) {
      const int orientation = BattleHost::Random(2);
      const int x = BattleHost::Random(10);
      const int y = BattleHost::Random(10);
      // PlaceShip below is given no orientation, so the ship has to hold it beforehand.
      ships_[type].SetPlacement(x, y, orientation);
      if (!ShipFits(type, x, y, orientation))
        continue;
      bool good = true;
      if (skill >= 2)
        good = !TouchesEdge(x, y, length, orientation);
      if (good && skill >= 3) {
        BATTLE_ASSERT(skill == 3, kSource); // IsExpert()
        auto occupied = [this](int cx, int cy) { return IsBattleSquare(cx, cy) && cells_[cx][cy].ship != SHIP_NONE; };
        const int ax = orientation ? 1 : 0, ay = orientation ? 0 : 1; // along the ship
        // The squares just beyond the two ends. Diagonal neighbours are not looked at.
        if (occupied(x - ax, y - ay) || occupied(x + ax * length, y + ay * length))
          good = false;
        for (int i = 0; good && i < length; ++i) {
          const int cx = x + ax * i, cy = y + ay * i;
          // Swapping ax and ay gives the step across the ship, so these are the squares on its two
          // sides.
          if (occupied(cx + ay, cy + ax) || occupied(cx - ay, cy - ax))
            good = false;
        }
      }
      // A disliked place is drawn again only half the time. This keeps the loop from hanging when
      // few good places are left, and keeps such places possible.
      if (skill >= 2 && !good && BattleHost::Random(2) == 0)
        continue;
      PlaceShip(type, x, y);
      break;
    }
  }
}

// Hits in a row from (x, y) on in direction d.
static int HitRun(const BattleSide &side, int x, int y, int d) {
  int run = 0;
  while (IsBattleSquare(x, y) && side.Opp(x, y).state == SQUARESTATE_HIT) {
    ++run;
    x += kDx[d];
    y += kDy[d];
  }
  return run;
}

// Adds up the runs of hits that start right next to the square in the four directions. With hits
// on (4,4) and (5,4) only, and the battleship afloat, the free squares (3,4) and (6,4) are each
// worth 2.
int BattleSide::FollowUpValue(int x, int y) const {
  const BattleSide &opp = *opponent_;
  int value = 0;
  for (int d = 0; d < 4; ++d) {
    const int nx = x + kDx[d], ny = y + kDy[d];
    int run = HitRun(*this, nx, ny, d);
    if (run == 1) {
      // A lone hit in d that has hits across d, with room to grow there: that line is the
      // ship, not this direction.
      const int across = d < 2 ? 2 : 0;
      bool besideHit = false, canGrow = false;
      for (int a = across; a < across + 2; ++a) {
        int cx = nx + kDx[a], cy = ny + kDy[a];
        if (IsBattleSquare(cx, cy) && Opp(cx, cy).state == SQUARESTATE_HIT)
          besideHit = true;
        while (IsBattleSquare(cx, cy) && Opp(cx, cy).state == SQUARESTATE_HIT) {
          cx += kDx[a];
          cy += kDy[a];
        }
        if (IsBattleSquare(cx, cy) && Opp(cx, cy).state == SQUARESTATE_EMPTY)
          canGrow = true;
      }
      // With hits on (5,5) and (6,5) and (7,5) free, the square (5,4) gets nothing from the hit
      // below it. If that line is closed at both ends the 1 stays, since the hits may then belong
      // to ships lying the other way.
      if (besideHit && canGrow)
        run = 0;
    }
    // With the battleship sunk and the carrier afloat, a row of exactly three hits also counts for
    // the square two steps from it, provided its far end is closed. For (0,5), hits on (2,5) to
    // (4,5) with a miss on (5,5) give 3; if (5,5) is free they give 0.
    if (run == 0 && !opp.Ship(SHIP_CARRIER).IsSunk() && opp.Ship(SHIP_BATTLESHIP).IsSunk()) {
      const int sx = x + 2 * kDx[d], sy = y + 2 * kDy[d];
      run = HitRun(*this, sx, sy, d);
      const int ex = sx + run * kDx[d], ey = sy + run * kDy[d];
      if (run != 3 || (IsBattleSquare(ex, ey) && Opp(ex, ey).state == SQUARESTATE_EMPTY))
        run = 0;
    }
    value += run;
  }
  return value;
}

// Clears all scores before giving any, then scores row by row. A hit can therefore lower the
// squares above and left of it, which are already scored, while those to the right and below are
// scored later and keep their value.
void BattleSide::ScoreFollowUps(int &best) {
  best = 0;
  for (int y = 0; y < kBattleGridSize; ++y)
    for (int x = 0; x < kBattleGridSize; ++x)
      Opp(x, y).score = 0;
  for (int y = 0; y < kBattleGridSize; ++y)
    for (int x = 0; x < kBattleGridSize; ++x) {
      BattleCell &cell = Opp(x, y);
      if (cell.state == SQUARESTATE_EMPTY) {
        cell.score += FollowUpValue(x, y);
        if (cell.score > best)
          best = cell.score;
      } else if (cell.state == SQUARESTATE_TARGETED) {
        // Scoring is meant to run before any target of the new salvo is chosen.
        BattleHost::Assert("false", kSource, __LINE__);
      } else if (cell.state == SQUARESTATE_HIT) {
        bool allOpen = true;
        for (int d = 0; d < 4; ++d) {
          const int nx = x + kDx[d], ny = y + kDy[d];
          // The grid test must come before Opp is read. It also means that the squares above and
          // to the left exist once allOpen holds.
          allOpen = allOpen && IsBattleSquare(nx, ny) && Opp(nx, ny).state == SQUARESTATE_EMPTY;
        }
        // A lone hit: try right and below first.
        if (allOpen) {
          // Only a score of exactly 1 is dropped; a higher one has support from other hits.
          if (Opp(x, y - 1).score == 1)
            Opp(x, y - 1).score = 0;
          if (Opp(x - 1, y).score == 1)
            Opp(x - 1, y).score = 0;
        }
      }
    }
}

// Fills the salvo from the best follow-up score downwards, then lets Hunt choose the rest. A salvo
// filled by follow-ups returns early, without the hunt or the list of targets in the trace.
void BattleSide::ChooseTargets(bool evalTrace) {
  evalTrace_ = evalTrace;
  const bool expert = BattleHost::Skill() >= 3;
  const int missiles = GetMissiles();
  int best = 0;
  ScoreFollowUps(best);
  if (evalTrace)
    TraceEvaluation();
  while (best > 0 && numTargeted_ < missiles) {
    // With three or more targets chosen, the expert spends the remaining missiles on the hunt
    // instead of squares worth only 1. This is tested between scores, so a pass over the 1s that
    // has begun runs on.
    if (expert && best == 1 && numTargeted_ > 2)
      break;
    for (int y = 0; y < kBattleGridSize; ++y)
      for (int x = 0; x < kBattleGridSize; ++x)
        if (Opp(x, y).score == best && Opp(x, y).state == SQUARESTATE_EMPTY) {
          ToggleTarget(x, y, false);
          if (numTargeted_ >= missiles)
            return;
        }
    --best;
  }
  Hunt();
  BattleHost::Trace("AI selected these targets:\n");
  for (int i = 0; i < kBattleMaxTargets; ++i)
    BattleHost::Trace("  %2i : (%i,%i)\n", i + 1, targets_[i].x, targets_[i].y);
}

// Repeats single passes of the skill's search until the list is full. A pass may return true
// without choosing a square, which only asks for another pass; false means it has nothing left,
// and the first free square is taken so that the loop moves on.
void BattleSide::Hunt() {
  const int skill = BattleHost::Skill();
  while (!IsTargetListFull()) {
    // Without this test a list longer than the free squares left could never fill and the loop
    // would not end.
    if (!HasFreeSquare())
      return; // every square fired at or chosen
    bool chosen = false;
    if (skill <= 1)
      chosen = HuntBeginner();
    else if (skill == 2)
      chosen = IntermediateWalkCanChoose() ? HuntIntermediate() : ChooseFirstFreeSquare();
    else if (!opponent_->Ship(SHIP_PATROLBOAT).IsSunk())
      chosen = HuntExpertPattern();
    else
      chosen = HuntExpertOpenWater(evalTrace_);
    if (!chosen)
      ChooseFirstFreeSquare();
  }
}

bool BattleSide::HuntBeginner() {
  const int y = BattleHost::Random(10);
  const int x = BattleHost::Random(10);
  ToggleTarget(x, y, false);
  return true; // a square already fired at or chosen is simply drawn again
}

// Starts on a random square of one chessboard colour: x + y is even for huntColour_ 1 and odd for
// 0. With colour 1, y0 = 3 and a draw of 2, x0 goes from 4 to 5 and the sum is 8.
bool BattleSide::HuntIntermediate() {
  int x0 = 2 * BattleHost::Random(5);
  const int y0 = BattleHost::Random(10);
  if ((y0 % 2 == 1 && huntColour_ == 1) || (y0 % 2 == 0 && huntColour_ == 0))
    ++x0;
  if (huntColour_)
    BATTLE_ASSERT(!((x0 + y0) % 2), kSource);
  else
    BATTLE_ASSERT((x0 + y0) % 2, kSource);
  // Steps of 2 keep x to five columns, and y moves on a row after every five squares. From (5,3)
  // the walk takes x = 5, 7, 9, 1, 3 in row 3 and then goes to (5,4).
  for (int i = 0; i < kBattleSquares; i += 2) {
    const int x = (x0 + i) % 10, y = (y0 + i / 10) % 10;
    if (ToggleTarget(x, y, false) == SQUARESTATE_TARGETED)
      break; // a square chosen now, or one chosen earlier: then the next pass draws again
  }
  return true;
}

// Whether some walk of the intermediate hunt meets a free square before a chosen one; where
// none does, its passes would draw for ever.
bool BattleSide::IntermediateWalkCanChoose() const {
  // The start squares and steps must stay the same as in HuntIntermediate, or the answer would be
  // about other walks.
  for (int y0 = 0; y0 < kBattleGridSize; ++y0)
    for (int x0 = (y0 % 2 == 1) == (huntColour_ == 1) ? 1 : 0; x0 < kBattleGridSize; x0 += 2)
      for (int i = 0; i < kBattleSquares; i += 2) {
        const int state = Opp((x0 + i) % 10, (y0 + i / 10) % 10).state;
        if (state == SQUARESTATE_EMPTY)
          return true;
        // The real walk ends on a chosen square, so free squares behind it do not count for this
        // start.
        if (state == SQUARESTATE_TARGETED)
          break;
      }
  return false;
}

// Tries a spaced pattern of squares by phase: A and its shifted twin in phases 0 and 1, B likewise
// in 2 and 3, then B unshifted. The phase is a member, so the search goes on from there at the
// next call.
bool BattleSide::HuntExpertPattern() {
  int ox = 0, oy = 0, n = 12;
  const int *pattern = kPatternB;
  int rowStep = 2;
  switch (huntPhase_) {
  case 0:
  case 1:
    ox = huntPhase_ ? 1 - huntColour_ : huntColour_;
    oy = huntPhase_ ? 1 - huntOffset_ : huntOffset_;
    // A has 13 squares and B 12, because the next index would reach row 8 + 2 = 10, off the grid.
    n = 13;
    pattern = kPatternA;
    rowStep = 3;
    break;
  case 2:
  case 3:
    ox = huntPhase_ == 3 ? 1 - huntColour_ : huntColour_;
    oy = huntPhase_ == 3 ? 1 - huntOffset_ : huntOffset_;
    break;
  default:
    BattleHost::Assert("false", kSource, __LINE__);
  }
  int s = BattleHost::Random(n);
  for (int k = 0; k < n; ++k) {
    // The step grows by one each time, so some squares are met twice and others not at all: from 0
    // with n = 12 the order begins 0, 1, 3, 6, 10, 3, 9, 4.
    s = (s + k) % n;
    // In phase 0 with huntColour_ 1 and huntOffset_ 0, s = 8 gives x = 2 + 1 = 3 and y = 4 + 2 =
    // 6.
    const int x = pattern[s % 5] + ox, y = oy + 4 * (s / 5) + (s % 5 >= rowStep ? 2 : 0);
    if (!IsBattleSquare(x, y)) {
      BattleHost::Assert("targetX >= 0 && targetX <= 9 && targetY >= 0 && targetY <= 9", kSource, __LINE__);
      continue;
    }
    if (Opp(x, y).state == SQUARESTATE_EMPTY) {
      ToggleTarget(x, y, false);
      return true;
    }
  }
  if (huntPhase_ < 4) {
    ++huntPhase_; // the next pass tries the next phase
    return true;
  }
  // Phase 4 and above repeat the same candidates: draw again while one of them is free.
  return ExpertLastPhaseCanChoose();
}

// Whether a candidate of the expert's phase 4 (and above) is free; a pass tries only some of
// them, so where none is its passes would draw for ever.
bool BattleSide::ExpertLastPhaseCanChoose() const {
  for (int s = 0; s < 12; ++s) {
    // The same formula as a pass of phase 4, with pattern B and no shift; the two must change
    // together.
    const int x = kPatternB[s % 5], y = 4 * (s / 5) + (s % 5 >= 2 ? 2 : 0);
    if (Opp(x, y).state == SQUARESTATE_EMPTY)
      return true;
  }
  return false;
}

// Rates each free square by the free squares around it, up to 2 in each direction, and takes one
// of the best. It may overwrite the scores because ChooseTargets has finished with the follow-ups
// by then.
bool BattleSide::HuntExpertOpenWater(bool evalTrace) {
  for (int y = 0; y < kBattleGridSize; ++y)
    for (int x = 0; x < kBattleGridSize; ++x) {
      BattleCell &cell = Opp(x, y);
      cell.score = 0;
      if (cell.state != SQUARESTATE_EMPTY)
        continue;
      int counts[4], over = 0;
      for (int d = 0; d < 4; ++d) {
        int free = 0;
        for (int cx = x + kDx[d], cy = y + kDy[d]; IsBattleSquare(cx, cy) && Opp(cx, cy).state == SQUARESTATE_EMPTY;
             cx += kDx[d], cy += kDy[d])
          ++free;
        counts[d] = free > 2 ? 2 : free;
        over += free > 2 ? 1 : 0;
      }
      // Scores run from 1 to 9. A corner with open water both ways gets 1 + 2 + 2 = 5, while a
      // square with more than 2 free in all four directions gets 0 and is passed over.
      cell.score = over == 4 ? 0 : 1 + counts[0] + counts[1] + counts[2] + counts[3];
    }
  if (evalTrace)
    TraceEvaluation();
  // The random start decides between equal scores; the scan wraps round and still meets all 100
  // squares.
  const int rx = BattleHost::Random(10), ry = BattleHost::Random(10);
  for (int best = 9; best >= 1; --best)
    for (int i = 0; i < kBattleSquares; ++i) {
      const int x = (rx + i) % 10, y = (i / 10 + ry) % 10;
      if (Opp(x, y).score == best) {
        ToggleTarget(x, y, false);
        BattleHost::Trace(">> Expert selected target (%i,%i)\n", x, y);
        return true;
      }
    }
  return false;
}

bool BattleSide::HasFreeSquare() const {
  for (int y = 0; y < kBattleGridSize; ++y)
    for (int x = 0; x < kBattleGridSize; ++x)
      if (Opp(x, y).state == SQUARESTATE_EMPTY)
        return true;
  return false;
}

// The end of a hunt that can choose nothing more: the first square not fired at nor chosen.
bool BattleSide::ChooseFirstFreeSquare() {
  for (int y = 0; y < kBattleGridSize; ++y)
    for (int x = 0; x < kBattleGridSize; ++x)
      if (Opp(x, y).state == SQUARESTATE_EMPTY) {
        ToggleTarget(x, y, false);
        return true;
      }
  return false;
}

void BattleSide::TraceEvaluation() const {
  BattleHost::Trace("\n\n  0123456789\n +----------\n");
  for (int y = 0; y < kBattleGridSize; ++y) {
    char line[160];
    int at = std::snprintf(line, sizeof line, "%i|", y);
    // Stopping at 140 leaves room in the line for the last number.
    for (int x = 0; x < kBattleGridSize && at < 140; ++x) {
      const BattleCell &cell = Opp(x, y);
      at += cell.state == SQUARESTATE_EMPTY ? std::snprintf(line + at, sizeof line - at, "%i", cell.score)
                                            : std::snprintf(line + at, sizeof line - at, "%c", ".TMHS"[cell.state & 7]);
    }
    BattleHost::Trace("%s\n", line);
  }
  BattleHost::Trace("\n\n");
}
