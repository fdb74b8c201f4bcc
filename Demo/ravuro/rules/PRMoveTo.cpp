/*
 * Moves a shot in fixed steps and works out in advance where it will rest. Init turns the aim into
 * a vector per step and at once runs PreCalc, which plays the flight through Step and asks
 * FindLandingGrid about each position until a cell is named. Doit later repeats that flight in
 * real time, again through Step, so both follow one path from the same fx, fy, dx and dy. When a
 * corner of the piece reaches stopGrid, Doit replaces the vector with a glide into preCalcGrid.
 * Init has to run first, since it binds the piece and board the others use.
 */
#include "Demo/ravuro/rules/PRMoveTo.h"
#include "Demo/ravuro/rules/PRBoard.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace ravuro;

namespace {
bool Empty(const PRGrid *g) { return g && g->IsEmpty(); }
bool Full(const PRGrid *g) { return g && g->HasPiece(); }
} // namespace

PRMoveTo::PRMoveTo(int targetX, int targetY, int left, int top, int right, int bottom)
    : targetX_(targetX), targetY_(targetY), left_(left), top_(top), right_(right), bottom_(bottom) {}

void PRMoveTo::Init(PRPiece *piece, PRBoard *board, int stepSize, int moveSpeed) {
  piece_ = piece;
  board_ = board;
  moveSpeed_ = moveSpeed;
  lastStepTick_ = board->Tick();
  fx = float(piece->x), fy = float(piece->y);
  const float deltaX = float(targetX_ - piece->x), deltaY = float(targetY_ - piece->y);
  // The longer axis sets the number of steps, so the piece covers about stepSize along it each
  // time. With deltas -60 and -200 and a stepSize of 10, n is 20, dx is -3 and dy is -10.
  int n = stepSize > 0 ? int(std::max(std::fabs(deltaX), std::fabs(deltaY)) / float(stepSize) + 0.5f) : 1;
  // A target closer than half a step rounds to zero steps, which would divide by zero below.
  if (n == 0)
    n = 1;
  dx = deltaX / float(n), dy = deltaY / float(n);
  direction = dx < 0 ? -1 : 1;
  PreCalc();
}

void PRMoveTo::Step(int &x, int &y, bool effects) {
  // The position is kept in floats and truncated just for the caller, so fractions of dx and dy
  // add up over the flight instead of being lost at each step.
  fx += dx, fy += dy;
  x = int(fx), y = int(fy);
  const float oldDx = dx;
  if (x < left_)
    dx = -dx, fx = float(left_), x = left_;
  else if (x > right_)
    dx = -dx, fx = float(right_), x = right_;
  // Comparing with the old dx finds a side bounce. PreCalc passes effects as false, so the
  // simulated flight stays silent and leaves the piece's spin alone.
  if (effects && dx != oldDx) {
    board_->GetHost()->PlaySound(kBounceChannel, 3014423);
    piece_->SetSpin(dx < 0 ? -1 : 1, board_->Tick());
  }
  if (y < top_)
    dy = -dy, fy = float(top_), y = top_;
  // The bottom edge counts just for a piece that is not climbing, so a shot that starts below
  // bottom_ can rise into the play area without being thrown back.
  if (y > bottom_ && dy >= 0)
    dy = -dy, fy = float(bottom_), y = bottom_;
  direction = dx < 0 ? -1 : 1;
}

// A rule may name a taken cell; the nearest empty neighbour is used then, or none.
PRGrid *PRMoveTo::Unoccupied(PRGrid *g, int x, int y) {
  if (!g || g->IsEmpty())
    return g;
  PRGrid *best = nullptr;
  long bestDistance = 0;
  // Distances are compared squared, between the top-left corners of cell and piece. On a tie the
  // neighbour with the lower direction number stays.
  for (int d = 0; d < 6; d++) {
    PRGrid *n = board_->GetNeighbour(g, d);
    if (!n || n->HasPiece())
      continue;
    const long ddx = n->Left() - x, ddy = n->Top() - y, distance = ddx * ddx + ddy * ddy;
    if (!best || distance < bestDistance)
      best = n, bestDistance = distance;
  }
  return best;
}

PRGrid *PRMoveTo::NearestEmpty(int x, int y) {
  PRGrid *best = nullptr;
  long bestDistance = 0;
  for (int r = 0; r < kRows; r++)
    for (int c = 0; c < kColumns; c++) {
      PRGrid *g = board_->GetGrid(r, c);
      // Rows above the pusher's level are covered by the ceiling and cannot take a piece. The
      // result is null when no other cell is empty.
      if (g->HasPiece() || r < board_->pusher.level)
        continue;
      const long ddx = g->Left() - x, ddy = g->Top() - y, distance = ddx * ddx + ddy * ddy;
      if (!best || distance < bestDistance)
        best = g, bestDistance = distance;
    }
  return best;
}

// Tests the piece's corners, 30 pixels apart, against the cells in the order A to E, and the first
// case that fits decides. stopCell receives the cell that was hit, the result is the cell to rest
// in. Null means that the flight goes on, either because nothing was touched or because Unoccupied
// found no room.
PRGrid *PRMoveTo::FindLandingGrid(int r, int x, int y, PRGrid *&stopCell) {
  PRBoard &b = *board_;
  PRHost *host = b.GetHost();
  PRRow *row = b.prRows[r].get();
  PRGrid *cur = row->GetGridAt(x, y);
  PRGrid *right = row->GetGridAt(x + 30, y);
  PRGrid *lowRight = nullptr, *lowLeft = nullptr;
  // On the dead row the two lower cells stay null. Full is false for null, so cases C and D drop
  // out without a row r + 1 being read.
  if (r < kDeadRow) {
    lowRight = b.prRows[r + 1]->GetGridAt(x + 30, y + 30);
    lowLeft = b.prRows[r + 1]->GetGridAt(x, y + 30);
  }
  auto R = [&](PRGrid *g) { return b.GetNeighbour(g, kRight); };
  auto L = [&](PRGrid *g) { return b.GetNeighbour(g, kLeft); };
  auto LR = [&](PRGrid *g) { return b.GetNeighbour(g, kLowerRight); };
  auto LL = [&](PRGrid *g) { return b.GetNeighbour(g, kLowerLeft); };
  auto UL = [&](PRGrid *g) { return b.GetNeighbour(g, kUpperLeft); };
  auto UR = [&](PRGrid *g) { return b.GetNeighbour(g, kUpperRight); };
  auto result = [&](PRGrid *g, const char *trace) {
    host->Trace(trace);
    return Unoccupied(g, x, y);
  };

  // A: the corner is on a piece.
  if (Full(cur)) {
    // With pieces side by side, the one under the larger part of the shot is the stop: for a cell
    // at left 100, x = 115 keeps cur and x = 116 takes its right neighbour.
    stopCell = Full(R(cur)) && x > cur->Left() + 15 ? R(cur) : cur;
    const bool nearTop = y <= cur->Top() + 15;
    if (cur->GrazesRightEdge(x + 15)) {
      if (Empty(R(cur)))
        return result(R(cur), "Hit curGrid, grazed right edge, right exists and is clear, so rightGrid\n");
      if (Empty(LR(cur)))
        return result(LR(cur), "Hit curGrid, grazed right edge, cant use right, so rightChild \n");
      return result(LL(cur), "Hit curGrid, grazed right edge, can't use right or right child, so leftChild\n");
    }
    if (R(cur) && nearTop)
      return result(R(cur), "Hit curGrid, closer to top, didnt graze right edge of curGrid piece, so rGrid \n");
    if (Empty(LR(cur)))
      return result(LR(cur), "Hit curGrid, closer to bottom, no graze, so rightChild \n");
    return result(LL(cur), "Hit curGrid, closer to bottom, no graze, can't use right child, so leftChild\n");
  }
  // B: the top-right corner is on a piece.
  if (Full(right)) {
    const bool nearTop = y <= right->Top() + 15;
    const bool grazing = right->GrazesLeftEdge(x + 15);
    // A graze with no cell at the piece's own corner is no hit here; it falls through to the cases
    // below.
    if (!(grazing && !cur)) {
      stopCell = right;
      if (grazing) {
        if (!nearTop && Empty(LL(right)))
          return result(LL(right), "CurGrid empty, grazed left edge of right piece, closer to bottom, leftChild clear, so lcGrid\n");
        if (!nearTop && Empty(LR(right)) && !LL(right))
          return result(LR(right), "CurGrid empty, grazed left edge of right piece, closer to bottom, leftChild doesnt exist, so rcGrid\n");
        return result(cur, "CurGrid empty, grazed left edge of right piece, curGrid\n");
      }
      if (cur && nearTop)
        return result(cur, "CurGrid empty, closer to top, didnt graze left edge of right piece, so curGrid \n");
      if (Empty(LL(right)))
        return result(LL(right), "CurGrid empty, closer to bottom, didnt graze left edge of right piece, so leftChild \n");
      return result(LR(right), "CurGrid empty, closer to bottom, didnt graze left edge of right piece, can't use leftChild, so rightChild\n");
    }
  }
  // C: the lower-right corner is on a piece of the next row.
  if (Full(lowRight) && y > lowRight->Top() - 26 && x > lowRight->Left() - 27) {
    stopCell = lowRight;
    const bool nearTop = y <= lowRight->Top() - 15;
    if (!UL(lowRight))
      return result(L(lowRight), "CurGrid empty, lower right has a piece, no leftParent, so leftGrid (of lowerRight)\n");
    if (!nearTop && Empty(L(lowRight)))
      return result(L(lowRight), "CurGrid empty, lower right has a piece, left clear, (lower right corner)closer to bottom, so leftGrid (of lowerRightGrid)\n");
    return result(UL(lowRight), "CurGrid empty, lower right has a piece, so leftParent (of lowerRight)\n");
  }
  // D: the lower-left corner is on a piece of the next row.
  if (Full(lowLeft) && y > lowLeft->Top() - 26 && x < lowLeft->Left() + 28) {
    stopCell = lowLeft;
    const bool nearTop = y <= lowLeft->Top() - 15;
    if (!UR(lowLeft))
      return result(R(lowLeft), "CurGrid empty, lower left has a piece, no rightParent, so rightGrid (of lowerLeft)\n");
    if (!nearTop && Empty(R(lowLeft)))
      return result(R(lowLeft), "CurGrid empty, lower left has a piece, right clear, (lower left corner)closer to bottom, so rightGrid (of lowerLeftGrid)\n");
    return result(UR(lowLeft), "CurGrid empty, lower left has a piece, so rightParent (of lowerLeft)\n");
  }
  // E: the top row under the ceiling.
  if (y <= b.GetTopRow()->Top()) {
    host->Trace("Closest Top Grid\n");
    // The half of the cell that x lies in picks between cur and its right neighbour; where one of
    // them does not exist, the other is used. The stop is then the empty resting cell itself, a
    // case Doit treats apart.
    PRGrid *g = cur ? (x < cur->Left() + 15 ? cur : right ? right : cur) : right;
    g = Unoccupied(g, x, y);
    stopCell = g;
    return g;
  }
  return nullptr;
}

PRGrid *PRMoveTo::GetGridUnder(int x, int y) {
  for (int r = kRows - 1; r >= 0; r--) {
    PRRow *row = board_->prRows[r].get();
    if (!row->ContainsY(y))
      continue;
    // Cells stand 31 pixels apart but the test includes both edges, so neighbours share a pixel
    // column. Going from right to left gives it to the right cell: with cells at 0 and 31, x = 31
    // is the second.
    for (int c = kColumns - 1; c >= 0; c--) {
      PRGrid &g = row->cells[c];
      if (g.Left() <= x && x <= g.Left() + 31 && g.Top() <= y && y <= g.Top() + 31)
        return &g;
    }
    // Rows are offset by 15 pixels, which leaves a gap at the left of a row with shift 1 and at
    // the right of one with shift 0. A point there belongs to the end cell.
    if (row->GetShift() == 1 && x <= row->cells[0].Left())
      return &row->cells[0];
    if (row->GetShift() == 0 && x >= row->cells[7].Left())
      return &row->cells[7];
    return nullptr;
  }
  return nullptr;
}

void PRMoveTo::PreCalc() {
  // Step changes these four values, so they are saved here and put back at the end; otherwise the
  // real flight would begin where the simulated one ended.
  const float sx = fx, sy = fy, sdx = dx, sdy = dy;
  PRGrid *target = nullptr, *stop = nullptr;
  int x = 0, y = 0;
  for (steps = 0; !target && steps < kMaxPreCalcSteps; steps++) {
    Step(x, y, false);
    // A stop found at an earlier step is dropped, since FindLandingGrid can set one and still
    // return null.
    stop = nullptr;
    for (int r = kRows - 1; r >= 0; r--)
      if (board_->prRows[r]->ContainsY(y)) {
        target = FindLandingGrid(r, x, y, stop);
        break;
      }
  }
  if (!target) { // a flight that never settles rests where it is
    target = NearestEmpty(x, y);
    stop = target;
  }
  preCalcGrid = target;
  stopGrid = stop;
  if (target) {
    char line[96];
    if (stop) {
      std::snprintf(line, sizeof line, "StopGrid Row:%d, GRID:%d    ", stop->rowIndex, stop->column);
      board_->GetHost()->Trace(line);
    }
    std::snprintf(line, sizeof line, "Precalc Row:%d, GRID:%d\n", target->rowIndex, target->column);
    board_->GetHost()->Trace(line);
  }
  fx = sx, fy = sy, dx = sdx, dy = sdy;
}

bool PRMoveTo::Doit() {
  PRBoard &b = *board_;
  if (b.GetHost()->IsPaused() || b.stopped || !moving)
    return false;
  // One step is made per moveSpeed_ ticks. This changes the pace of the flight but not its path.
  if (std::abs(b.Tick() - lastStepTick_) < moveSpeed_)
    return false;
  lastStepTick_ = b.Tick();
  if (snapping)
    snapCount++;
  int x = 0, y = 0;
  Step(x, y, true);
  piece_->x = x, piece_->y = y;
  if (b.debug[PRBoard::kStopTrace])
    b.ShowStopGrid(GetGridUnder(x, y));
  if (!preCalcGrid) { // nowhere to rest: the board is full
    moving = false;
    return true;
  }
  // The contact step sets snapCount to 0 and the count rises before each later step, so the fifth
  // glide step ends here with the piece in place.
  if (snapping && snapCount >= 5) {
    piece_->spin.reset();
    moving = false;
    return true;
  }
  if (!snapping && stopGrid &&
      (stopGrid->Contains(x, y) || stopGrid->Contains(x, y + 30) || stopGrid->Contains(x + 30, y) ||
       stopGrid->Contains(x + 30, y + 30))) {
    // With a bomb on either side there is no glide: the piece stops at the point of contact.
    if (piece_->kind == kBomb || stopGrid->Kind() == kBomb) {
      piece_->spin.reset();
      moving = false;
      return true;
    }
    // An empty stop comes from the ceiling case or from NearestEmpty. The piece flies on until it
    // is level with the resting cell, takes that height at once and glides just sideways.
    if (stopGrid->IsEmpty()) {
      if (y <= preCalcGrid->Top()) {
        b.GetHost()->PlaySound(kHitChannel, 3014422);
        snapping = true;
        dx = float(preCalcGrid->Left() - x) / 5, dy = 0;
        fy = float(preCalcGrid->Top());
        snapCount = 0;
        piece_->spin.reset();
      }
    } else {
      if (stopGrid->Kind() != kWipe)
        b.ShowTouch(stopGrid->Left(), stopGrid->Top(), *stopGrid->GetPiece());
      b.GetHost()->PlaySound(kHitChannel, 3014422);
      snapping = true;
      // A fifth of the remaining way per step: from x = 112 to a cell at 102, dx is -2 and five
      // steps arrive.
      dx = float(preCalcGrid->Left() - x) / 5, dy = float(preCalcGrid->Top() - y) / 5;
      snapCount = 0;
      piece_->spin.reset();
    }
    if (snapping && piece_->view == kWildFlightView) {
      // The flight cel is kept as an offset into the new view, so the animation carries on from
      // the same phase.
      const int phase = piece_->cel;
      piece_->view = kSpecialView;
      piece_->cel = piece_->GetFirstCel() + phase;
    }
  }
  return false;
}
