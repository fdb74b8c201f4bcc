/*
 * Picks a move for a computer seat and chooses the remarks about moves. ChooseMove copies the game
 * into boardPoints, lists the seat's steps and jump chains, and passes the list to the beginner's
 * choice or to the scoring one, which tries each move on boardPoints and takes it back. The
 * scoring helpers read boardPoints, skill and endgame, so ChooseMove sets these first. In
 * boardPoints a value is a seat number, or -1 for an empty point. Questions put to state_ about
 * checkers see the real game and not a trial move.
 */
#include "chinesecheckers/rules/ChineseAI.h"
#include "chinesecheckers/rules/ChineseBoard.h"
#include "chinesecheckers/rules/ChineseHost.h"
#include "chinesecheckers/rules/ChineseState.h"

namespace {
const char *const kSource = "Board/chineseai";
void Fail(const char *expression, int line) { ChineseHost::Assert(expression, kSource, line); }

// Indexed by board position. Neighbouring positions share their corner points: 102 is in the lists
// of positions 0 and 1, so a seat at position 0 standing there is on another mouth unless position
// 1 is its target.
const int kMouths[6][5] = {{102, 103, 104, 105, 106}, {56, 66, 77, 89, 102}, {14, 26, 37, 47, 56},
                           {14, 15, 16, 17, 18},      {18, 31, 43, 54, 64},  {64, 73, 83, 94, 106}};

// Situations of the shell's table.
const int kPersonWins = 1167, kComputerWins = 1091;
const int kGoodPlayByOpponentHuman = 1061, kGoodResultForOpponentHuman = 1064;
const int kGoodPlayByMe = 1060, kGoodResultForMe = 1063;
const int kYourLongJump = 3050, kMyLongJump = 3049;
const int kBadResultForOpponentHuman = 1047;
const int kIAmAhead = 1069, kYouAreAhead = 1150, kIAmBehind = 1070, kYouAreBehind = 1151;
} // namespace

// Overwrites the whole working board, so a trial move still on it is lost.
void ChineseAI::FillWorkingBoard() { state_.FillBoard(boardPoints); }

int ChineseAI::GetDistanceToTarget(int seat, int point) const { return state_.GetDistanceToTarget(seat, point); }

int ChineseAI::GetDistanceToGo(int seat) const {
  if (!state_.TakesPart(seat))
    return -1;
  // Counts the checkers on the working board, so a trial move is included. The constant 20 cancels
  // out where two seats are compared.
  int sum = 0;
  for (int p = 0; p < CHINESE_NUM_POINTS; ++p)
    if (boardPoints[p] == seat)
      sum += GetDistanceToTarget(seat, p);
  return sum - 20;
}

int ChineseAI::GetNearestTargetPoint(int seat, int point) const {
  if (state_.IsInTarget(seat, point))
    return point;
  int best = -1, bestDistance = 0;
  for (int i = 0; i < CHINESE_NUM_CHECKERS; ++i) {
    const int target = state_.GetTargetPoint(seat, i);
    const int d = ChineseBoard::GetDistance(point, target);
    // Strictly less, so the first of several equally near target points is kept. Occupied points
    // count too.
    if (best == -1 || d < bestDistance)
      best = target, bestDistance = d;
  }
  return best;
}

int ChineseAI::GetLastEmptyTargetPoint(int seat) const {
  // Runs from the highest index down to index 0, the tip, so the tip is the last to be offered. A
  // point held by any seat counts as full, and -1 means none is empty.
  for (int i = CHINESE_NUM_CHECKERS - 1; i >= 0; --i) {
    const int target = state_.GetTargetPoint(seat, i);
    if (target != -1 && boardPoints[target] == -1)
      return target;
  }
  return -1;
}

int ChineseAI::GetJumpTarget(int point, int direction) const {
  if (!ChineseBoard::IsValidPoint(point)) {
    Fail("point >= 0 && point < CHINESE_NUM_POINTS", __LINE__);
    return -1;
  }
  // The checker jumped over may belong to any seat, the mover's included; the point right behind
  // it must exist and be empty.
  const int over = ChineseBoard::GetNeighbour(point, direction);
  if (over == -1 || boardPoints[over] == -1)
    return -1;
  const int landing = ChineseBoard::GetNeighbour(over, direction);
  return landing != -1 && boardPoints[landing] == -1 ? landing : -1;
}

void ChineseAI::AddSteps(int point, MoveList &list, int &n) const {
  for (int d = 0; d < 6; ++d) {
    const int next = ChineseBoard::GetNeighbour(point, d);
    if (next != -1 && boardPoints[next] == -1 && n < kMaxMoves)
      list.moves[n++] = {point, next};
  }
}

// Breadth-first over jumps; the moving checker stays on its start point meanwhile.
void ChineseAI::AddJumps(int point, MoveList &list, int &n) const {
  // Holds the number of jumps needed to reach each point, -1 for not reached. Pass 0 expands the
  // start, pass 1 the points one jump away, and so on, until a pass finds nothing new. Going p to
  // a to b adds the moves {p, a} and {p, b}. A point is added once, at its lowest level, which
  // also stops the search from running in circles.
  int level[CHINESE_NUM_POINTS];
  for (int &l : level)
    l = -1;
  level[point] = 0;
  for (int depth = 0;; ++depth) {
    bool reached = false;
    for (int q = 0; q < CHINESE_NUM_POINTS; ++q) {
      if (level[q] != depth)
        continue;
      for (int d = 0; d < 6; ++d) {
        const int target = GetJumpTarget(q, d);
        if (target == -1 || level[target] != -1)
          continue;
        level[target] = depth + 1;
        reached = true;
        if (n < kMaxMoves)
          list.moves[n++] = {point, target};
      }
    }
    if (!reached)
      return;
  }
}

int ChineseAI::GenerateMoves(int seat, MoveList &list) const {
  // Resetting the list leaves a start of -1 behind the last move, which is where CountMoves stops.
  // The array has one entry more than kMaxMoves, so even a full list keeps this end mark.
  for (ChineseMove &m : list.moves)
    m = ChineseMove{};
  int n = 0;
  for (int p = 0; p < CHINESE_NUM_POINTS; ++p)
    if (boardPoints[p] == seat) {
      AddSteps(p, list, n);
      AddJumps(p, list, n);
    }
  return n;
}

// Moves the checker without testing whether the rules allow it; start must be occupied and end
// empty. UndoMoveOnBoard with the same two points restores the board exactly.
void ChineseAI::MakeMoveOnBoard(int start, int end) {
  if (boardPoints[start] == -1)
    Fail("boardPoints[move.start] != -1", __LINE__);
  if (boardPoints[end] != -1)
    Fail("boardPoints[move.end] == -1", __LINE__);
  boardPoints[end] = boardPoints[start];
  boardPoints[start] = -1;
}

void ChineseAI::UndoMoveOnBoard(int start, int end) {
  if (boardPoints[end] == -1)
    Fail("boardPoints[move.end] != -1", __LINE__);
  if (boardPoints[start] != -1)
    Fail("boardPoints[move.start] == -1", __LINE__);
  boardPoints[start] = boardPoints[end];
  boardPoints[end] = -1;
}

int ChineseAI::CountMoves(const MoveList &list) {
  int n = 0;
  while (n < kMaxMoves && list.moves[n].start != -1) {
    if (list.moves[n].end == -1)
      Fail("moveList[i].end == -1", __LINE__);
    ++n;
  }
  return n;
}

bool ChineseAI::IsNotBackwards(int seat, int start, int end) const {
  // Equal distances pass, so a sideways move is not backwards.
  return GetDistanceToTarget(seat, start) >= GetDistanceToTarget(seat, end);
}

int ChineseAI::CountInTargetAfter(int seat, int start, int end) const {
  // Reads the real game, so it must be called before the move is made there. With nine checkers
  // home, a move from outside into the target gives 10.
  return state_.CountInTarget(seat) + (!state_.IsInTarget(seat, start) && state_.IsInTarget(seat, end) ? 1 : 0);
}

int ChineseAI::CountJumpsTo(int start, int end) {
  if (ChineseBoard::IsAdjacent(start, end))
    return 0;
  // The search below is the one of AddJumps, but it stops once end has a level, which is then the
  // smallest number of jumps, not necessarily the route played. Because of this refill the method
  // must not be called while a trial move is on the board.
  FillWorkingBoard();
  int level[CHINESE_NUM_POINTS];
  for (int &l : level)
    l = -1;
  if (!ChineseBoard::IsValidPoint(start) || !ChineseBoard::IsValidPoint(end)) {
    Fail("pointDistances[move.end] != -1", __LINE__);
    return -1;
  }
  level[start] = 0;
  for (int depth = 0; level[end] == -1; ++depth) {
    bool reached = false;
    for (int q = 0; q < CHINESE_NUM_POINTS; ++q) {
      if (level[q] != depth)
        continue;
      for (int d = 0; d < 6; ++d) {
        const int target = GetJumpTarget(q, d);
        if (target != -1 && level[target] == -1)
          level[target] = depth + 1, reached = true;
      }
    }
    if (!reached)
      break;
  }
  if (level[end] == -1)
    Fail("pointDistances[move.end] != -1", __LINE__);
  return level[end];
}

bool ChineseAI::IsEndgame(int seat) const {
  if (!state_.TakesPart(seat))
    return false;
  // All checkers must be within 6 of the tip and at least nine of them within 5. Nine at 5 and one
  // at 6 is an endgame; eight at 5 and two at 6 is not. It uses the seat's checkers in state_, so
  // the working board need not be filled yet.
  const int tip = state_.GetTargetPoint(seat, 0);
  int near = 0;
  for (int8_t c : state_.current.seats[seat].checkers) {
    const int rows = ChineseBoard::GetDistance(c, tip);
    if (rows >= 7)
      return false;
    near += rows <= 5;
  }
  return near >= 9;
}

bool ChineseAI::IsInCentre(int point) {
  const int row = ChineseBoard::GetRow(point), column = ChineseBoard::GetColumn(point);
  if (row < 5 || row > 11)
    return false;
  // Rows 5..11 of the central hexagon: 4, 5, 6, 7, 6, 5, 4 points about column 12.
  const int half = 6 - (row < 8 ? 8 - row : row - 8);
  // Row 8 has a half width of 6, giving columns 6 to 18; rows 5 and 11 have 3, giving columns 9 to
  // 15. Points in a row lie two columns apart.
  return column >= 12 - half && column <= 12 + half;
}

bool ChineseAI::IsInPosition(int position, int point) const {
  return ChineseBoard::GetTriangleIndex(position, point) != -1;
}

bool ChineseAI::IsOnOtherMouth(int seat, int point) const {
  if (!state_.TakesPart(seat))
    return false;
  const int own = state_.current.seats[seat].position, target = state_.GetTargetPosition(seat);
  for (int pos = 0; pos < 6; ++pos) {
    if (pos == own || pos == target)
      continue;
    for (int m : kMouths[pos])
      if (m == point)
        return true;
  }
  return false;
}

int ChineseAI::GetProgress(int seat, const ChineseMove &move) const {
  // Positive when the move leads towards the target, 0 for a sideways move, negative for one
  // leading away.
  return GetDistanceToTarget(seat, move.start) - GetDistanceToTarget(seat, move.end);
}

ChineseMove ChineseAI::ChooseMove(int seat, int skillLevel) {
  skill = skillLevel;
  // Set before any choosing, since the scoring branches on it. In the endgame skill 1 also goes to
  // ChooseBestMove.
  endgame = IsEndgame(seat);
  FillWorkingBoard();
  // The next call overwrites this list, so only the move itself is handed out, by value.
  static MoveList list; // one tick's work on the one thread; kept off the stack
  const int n = GenerateMoves(seat, list);
  ChineseMove move = skill == 1 && !endgame ? ChooseBeginnerMove(seat, list, n) : ChooseBestMove(seat, list, n);
  FillWorkingBoard();
  return move;
}

ChineseMove ChineseAI::TakeLongestMoveOfChecker(int seat, const MoveList &list, int n, ChineseMove move) const {
  // The first of the checker's moves in list order that gains the most.
  ChineseMove best = move;
  bool found = false;
  int bestProgress = 0;
  for (int k = 0; k < n; ++k) {
    const ChineseMove &m = list.moves[k];
    if (m.start != move.start)
      continue;
    // The first move is taken whatever it gains, even below zero; later ones must gain strictly
    // more.
    const int progress = GetProgress(seat, m);
    if (!found || progress > bestProgress)
      best = m, bestProgress = progress, found = true;
  }
  return best;
}

ChineseMove ChineseAI::ChooseBeginnerMove(int seat, const MoveList &list, int n) {
  const int start = ChineseHost::Random(n);
  // Starts at a gain of 2 or 4 and counts down to 1, searching the whole list for each value. The
  // random start with wrap-around keeps low-numbered points from being favoured. The match only
  // selects the checker: if it gains 2 but that checker can also jump for 6, the jump is played.
  for (int want = 2 + 2 * ChineseHost::Random(2); want >= 1; --want)
    for (int k = 0; k < n; ++k) {
      const ChineseMove &m = list.moves[(start + k) % n];
      if (GetProgress(seat, m) == want)
        return TakeLongestMoveOfChecker(seat, list, n, m);
    }
  // Reached when no move gains between 1 and the starting value. The greatest gain is taken, even
  // if it is zero or negative, so a seat with any move still gets one.
  ChineseMove best;
  int bestProgress = 0;
  const int from = ChineseHost::Random(n);
  for (int k = 0; k < n; ++k) {
    const ChineseMove &m = list.moves[(from + k) % n];
    if (best.start == -1 || GetProgress(seat, m) > bestProgress)
      best = m, bestProgress = GetProgress(seat, m);
  }
  if (best.start == -1 || best.end == -1)
    Fail("bestMove.start != -1 && bestMove.end != -1", __LINE__);
  return best;
}

int ChineseAI::ChooseLongMove(int seat, int progress, const MoveList &list, int n, ChineseMove &move) {
  // Only moves with exactly the given gain are compared, so 100 * progress is the same for all and
  // the small terms decide. A move from distance 12 to 9 ending in the centre scores 300 + 7 + 2 =
  // 309, shifted by the random term of -1 to 1. Without a matching move, the caller's move stays
  // unchanged and -1000 is returned.
  int best = -1000;
  const int own = state_.current.seats[seat].position, target = state_.GetTargetPosition(seat);
  for (int k = 0; k < n; ++k) {
    const ChineseMove &m = list.moves[k];
    if (GetProgress(seat, m) != progress)
      continue;
    const int ds = GetDistanceToTarget(seat, m.start), de = GetDistanceToTarget(seat, m.end);
    int score = 100 * progress;
    if (ds >= 10)
      score += ds - 5;
    if (de < 4)
      score += 6 - de;
    if (IsInCentre(m.end)) {
      score += 2;
    } else if (IsOnOtherMouth(seat, m.end)) {
      score -= 2;
    } else {
      for (int pos = 0; pos < 6; ++pos)
        if (pos != own && pos != target && IsInPosition(pos, m.end))
          score -= 5;
    }
    score += ChineseHost::Random(3) - 1;
    if (score > best)
      best = score, move = m;
  }
  return best;
}

ChineseMove ChineseAI::ChooseBestMove(int seat, const MoveList &list, int n) {
  ChineseMove move;
  if (!endgame) {
    int maxLength = -100;
    for (int k = 0; k < n; ++k)
      if (GetProgress(seat, list.moves[k]) > maxLength)
        maxLength = GetProgress(seat, list.moves[k]);
    if (maxLength == -100)
      Fail("maxLength != -100", __LINE__);
    // A gain of 4 or more clears 300 by its base score, while a gain of 3 needs a positive sum of
    // small terms. A gain of 2 stays far below, so the full scoring decides.
    if (ChooseLongMove(seat, maxLength, list, n, move) > 300)
      return move;
  }
  ChineseMove best;
  int bestScore = -100000;
  for (int k = 0; k < n; ++k) {
    const ChineseMove &m = list.moves[k];
    MakeMoveOnBoard(m.start, m.end);
    int score = endgame ? EvaluateEndgame(seat) : EvaluateMidgame(seat);
    UndoMoveOnBoard(m.start, m.end);
    // The undo must come first: the bonus looks at the position before the move, with the checker
    // still on its start point.
    if (!endgame)
      score += GetIsolationBonus(seat, m.start, m.end);
    // A tie is settled by a coin toss against the current best, so later moves are favoured: of
    // three equal ones the last is chosen half the time, the others a quarter each.
    if (score > bestScore || (score == bestScore && ChineseHost::Random(2) == 0))
      best = m, bestScore = score;
  }
  if (best.start == -1 || best.end == -1)
    Fail("bestMove.start != -1 && bestMove.end != -1", __LINE__);
  return best;
}

int ChineseAI::EvaluateMidgame(int seat) const {
  int score = 10000;
  for (int p = 0; p < CHINESE_NUM_POINTS; ++p)
    if (boardPoints[p] == seat) {
      const int d = GetDistanceToTarget(seat, p);
      // Squaring makes skill 3 bring up its rearmost checkers. From 10 to 9 saves 300 - 243 = 57,
      // from 5 to 4 only 75 - 48 = 27; at the other skill levels both save 10.
      score -= skill == 3 ? 3 * d * d : 10 * d;
    }
  return score + 5 * GetJumpPotential(seat) + 2 * GetFormationScore(seat) + ChineseHost::Random(5) - 2;
}

int ChineseAI::EvaluateEndgame(int seat) const {
  int score = 10000;
  const int lastEmpty = GetLastEmptyTargetPoint(seat);
  for (int p = 0; p < CHINESE_NUM_POINTS; ++p) {
    if (boardPoints[p] != seat || state_.IsInTarget(seat, p))
      continue;
    // The nearest target point weighs ten times as much as the last empty one. A checker with a =
    // 2 and b = 3 costs 230, and with a = b = 2 it costs 220 - 5 = 215. Checkers already in the
    // target cost nothing, and a full target drops the b term.
    const int a = ChineseBoard::GetDistance(p, GetNearestTargetPoint(seat, p));
    const int b = lastEmpty == -1 ? 0 : ChineseBoard::GetDistance(p, lastEmpty);
    score -= 100 * a + 10 * b;
    if (a == b)
      score += 5;
  }
  score += GetJumpPotential(seat);
  if (IsTargetBlocked(seat))
    score -= 1000;
  return score;
}

int ChineseAI::GetJumpPotential(int seat) const {
  if (skill != 3)
    return 0;
  int sum = 0;
  // Needs a list of its own, because ChooseBestMove is still walking through the list of
  // ChooseMove while this runs. It is reused for each checker, with n starting again at 0.
  static MoveList jumps;
  for (int p = 0; p < CHINESE_NUM_POINTS; ++p) {
    if (boardPoints[p] != seat)
      continue;
    int n = 0;
    AddJumps(p, jumps, n);
    for (int k = 0; k < n; ++k)
      if (const int gain = GetProgress(seat, jumps.moves[k]); gain > 0)
        sum += gain;
  }
  return sum;
}

int ChineseAI::NearestOwnDistance(int seat, int point, int except) const {
  // 100 is returned when the seat has no other checker to measure; an except of -1 leaves nothing
  // out.
  int nearest = 100;
  for (int p = 0; p < CHINESE_NUM_POINTS; ++p)
    if (p != point && p != except && boardPoints[p] == seat)
      if (const int d = ChineseBoard::GetDistance(point, p); d < nearest)
        nearest = d;
  return nearest;
}

int ChineseAI::GetFormationScore(int seat) const {
  int points[CHINESE_NUM_CHECKERS], n = 0;
  for (int p = 0; p < CHINESE_NUM_POINTS && n < CHINESE_NUM_CHECKERS; ++p)
    if (boardPoints[p] == seat)
      points[n++] = p;
  if (n != CHINESE_NUM_CHECKERS)
    Fail("n == CHINESE_NUM_CHECKERS", __LINE__);
  const int targetPosition = state_.GetTargetPosition(seat);
  const int targetOwner = state_.GetPlayerAtPosition(targetPosition);
  int score = 0;
  for (int i = 0; i < n; ++i) {
    const int p = points[i];
    if (IsInCentre(p)) {
      score += 5;
    } else if (IsOnOtherMouth(seat, p)) {
      score -= 2;
    } else {
      // Standing in a triangle that is another playing seat's target costs 10. The seat that
      // starts in this seat's own target is left out.
      for (int other = 0; other < CHINESE_MAX_PLAYERS; ++other)
        if (other != seat && other != targetOwner && state_.TakesPart(other) && state_.IsInTarget(other, p))
          score -= 10;
    }
  }
  // Keeps the group together: a checker with a neighbour of its own colour costs 3, one whose
  // nearest fellow is 6 away costs 18.
  for (int i = 0; i < n; ++i)
    score -= 3 * NearestOwnDistance(seat, points[i], -1);
  return score;
}

int ChineseAI::GetIsolationBonus(int seat, int start, int) const {
  if (skill != 3)
    return 0;
  // The distance from the checker about to move to its nearest fellow. Far-off checkers get the
  // larger bonus: 2 gives 4, 3 gives 6.
  const int md = NearestOwnDistance(seat, start, -1);
  const int ds = GetDistanceToTarget(seat, start);
  if (md < 4 || !state_.IsInTarget(seat, start))
    return 2 * md;
  return (120 - GetDistanceToGo(seat)) / 5 * (md + ds);
}

bool ChineseAI::IsTargetBlocked(int seat) const {
  // Looks at target points 0 to 5, counted from the tip. The first one held by another seat
  // decides: the target is blocked if that checker has no move bringing its own seat closer to its
  // goal, so the gain is measured for owner, not for seat.
  for (int i = 0; i < 6; ++i) {
    const int point = state_.GetTargetPoint(seat, i);
    if (point == -1)
      continue;
    const int owner = boardPoints[point];
    if (owner == -1 || owner == seat)
      continue;
    static MoveList moves;
    int n = 0;
    AddSteps(point, moves, n);
    AddJumps(point, moves, n);
    for (int k = 0; k < n; ++k)
      if (GetProgress(owner, moves.moves[k]) > 0)
        return false;
    return true;
  }
  return false;
}

bool ChineseAI::ChooseComment(int kind, ChineseComment *record, int start, int end) {
  if (kind != 1 || !record)
    return false;
  // With only people seated there is no computer character to speak.
  if (ChineseHost::CountSeated() == ChineseHost::CountHumans())
    return false;
  const int mover = state_.GetPlayerToMove();
  if (mover == -1) {
    Fail("false", __LINE__);
    return false;
  }
  const bool moverHuman = ChineseHost::IsHuman(mover);
  ChineseComment c;
  // A computer speaks about its own move; after a person's move a random computer seat does. Some
  // cases below replace the speaker.
  c.seat = moverHuman ? ChineseHost::PickRandomComputerSeat() : mover;
  const int leader = state_.GetPlayerByDistance(0), second = state_.GetPlayerByDistance(1);
  const int last = state_.GetPlayerByDistance(ChineseHost::CountSeated() - 1);
  const int leaderHome = leader == mover ? CountInTargetAfter(leader, start, end) : state_.CountInTarget(leader);
  if (CountInTargetAfter(mover, start, end) == CHINESE_NUM_CHECKERS) {
    // Only the first seat to bring all its checkers home gets the winning remark; later finishers
    // pass in silence.
    if (state_.CountFinished() != 0)
      return false;
    c.first = moverHuman ? kPersonWins : kComputerWins;
  } else if (state_.current.seats[mover].enteredTarget == 0 && state_.IsInTarget(mover, end)) {
    const bool play = ChineseHost::Random(2) != 0;
    c.second = moverHuman ? (play ? kGoodPlayByOpponentHuman : kGoodResultForOpponentHuman)
                          : (play ? kGoodPlayByMe : kGoodResultForMe);
  } else if (CountJumpsTo(start, end) >= 5 && IsNotBackwards(mover, start, end)) {
    c.importance = 0.75;
    if (moverHuman) {
      c.first = kYourLongJump;
      c.second = ChineseHost::Random(100) < 20 ? kGoodPlayByOpponentHuman : kGoodResultForOpponentHuman;
    } else {
      c.first = kMyLongJump;
      c.second = kGoodResultForMe;
    }
  } else {
    const int own = state_.current.seats[mover].position, target = state_.GetTargetPosition(mover);
    for (int pos = 0; pos < 6; ++pos) {
      if (pos == own || pos == target || !IsInPosition(pos, end))
        continue;
      int victim = -1;
      for (int s = 0; s < CHINESE_MAX_PLAYERS && victim == -1; ++s)
        if (state_.TakesPart(s) && state_.GetTargetPosition(s) == pos)
          victim = s;
      // A triangle that is no playing seat's target ends the search without a remark.
      if (victim == -1)
        return false;
      // A person landing on the tip of a computer's target makes that computer complain, so the
      // victim becomes the speaker.
      if (end == ChineseBoard::GetStartPoint(pos, 0) && moverHuman && !ChineseHost::IsHuman(victim)) {
        c.first = c.second = kBadResultForOpponentHuman;
        c.secondChance = 0.7;
        c.seat = victim;
      }
    }
    // Remarks on the race come about once in ten such moves, and only while the leader has 6 to 9
    // checkers home. The mover must be the leader or the last; with 30 to go for the leader and 42
    // for the second, the gap of 12 exceeds 10 and is mentioned.
    if (ChineseHost::Random(10) == 0 && leaderHome >= 6 && leaderHome <= 9) {
      // The working board still holds the position before the move (the jump count refilled it).
      if (leader == mover && GetDistanceToGo(second) - GetDistanceToGo(leader) > 10) {
        if (ChineseHost::IsHuman(leader))
          c.seat = ChineseHost::PickRandomComputerSeat(), c.first = kYouAreAhead;
        else
          c.seat = leader, c.first = kIAmAhead;
      } else if (last == mover && GetDistanceToGo(last) - GetDistanceToGo(second) > 10) {
        if (ChineseHost::IsHuman(last))
          c.seat = ChineseHost::PickRandomComputerSeat(), c.first = kYouAreBehind;
        else
          c.seat = last, c.first = kIAmBehind;
      }
    }
  }
  // The caller's record is written only when there is both a speaker and something to say; on
  // false it stays as it was.
  if ((c.first == -1 && c.second == -1) || c.seat == -1)
    return false;
  *record = c;
  return true;
}
