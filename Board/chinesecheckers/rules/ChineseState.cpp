/*
 * Keeps the record of one game and answers the rules' questions about it: who stands where, who
 * moves next, what is legal and who leads. Init gives out the colours, SetUpGame then places the
 * seats and checkers, and MakeMove and Pass advance the record one turn at a time. The queries
 * work their answers out from `current` at each call, so nothing derived needs refreshing after a
 * change. Which seats play comes from the record through TakesPart, while their number and kind
 * come from ChineseHost, so the two must agree.
 */
#include "chinesecheckers/rules/ChineseState.h"
#include "chinesecheckers/rules/ChineseBoard.h"
#include "chinesecheckers/rules/ChineseHost.h"
#include "common/SaturatingAdd.h"

#include <algorithm>

namespace {
const char *const kSource = "Board/chinesestate";
void Fail(const char *expression, int line) { ChineseHost::Assert(expression, kSource, line); }

// The start triangle of the seated players in order, by players and people.
const int kLayout2[6] = {0, 3, -1, -1, -1, -1};
const int kLayout3[6] = {0, 2, 4, -1, -1, -1};
// The first two players face each other across the board on positions 0 and 3; the next two take
// the opposite pair 1 and 4.
const int kLayout4Two[6] = {0, 3, 1, 4, -1, -1};
const int kLayout4[6] = {0, 1, 3, 4, -1, -1};
const int kLayout6Two[6] = {0, 3, 1, 2, 4, 5};
const int kLayout6Three[6] = {0, 2, 4, 1, 3, 5};
const int kLayout6Four[6] = {0, 1, 3, 4, 2, 5};
const int kLayout6[6] = {0, 1, 2, 3, 4, 5};

// IsChineseLayout accepts only what is listed here, so a layout added to LayoutFor must be added
// here as well, or its saved games are refused.
const int *const kLayouts[] = {kLayout2, kLayout3, kLayout4Two, kLayout4, kLayout6Two, kLayout6Three, kLayout6Four, kLayout6};

const int *LayoutFor(int players, int humans) {
  switch (players) {
  case 2:
    return kLayout2;
  case 3:
    return kLayout3;
  case 4:
    return humans == 2 ? kLayout4Two : kLayout4;
  case 6:
    break;
  // Other counts are reported and then get a six-seat layout, of which AssignPositions uses as
  // many places as there are players.
  default:
    Fail("false", __LINE__);
    break;
  }
  switch (humans) {
  case 2:
    return kLayout6Two;
  case 3:
    return kLayout6Three;
  case 4:
    return kLayout6Four;
  default:
    return kLayout6;
  }
}
} // namespace

bool IsChineseLayout(const int positions[CHINESE_MAX_PLAYERS]) {
  for (const int *layout : kLayouts)
    if (std::equal(layout, layout + CHINESE_MAX_PLAYERS, positions))
      return true;
  return false;
}

void ChineseState::Init() {
  // One random turn of the colour circle keeps the seats' colours distinct: rotation 4 gives 4, 5,
  // 0, 1, 2, 3.
  const int rotation = ChineseHost::Random(CHINESE_NUM_COLOURS);
  current = ChineseStateRecord{};
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s) {
    ChineseSeatRecord &seat = current.seats[s];
    seat.color = static_cast<uint8_t>((rotation + s) % CHINESE_NUM_COLOURS);
    seat.position = -1;
    seat.enteredTarget = 0;
    seat.moves = -1;
  }
  // Tells SetUpGame that there is no earlier first player to pass the start on from.
  current.firstPlayer = -1;
  turnStart = current;
  moveArray.Clear();
}

int ChineseState::GetWhoStarts() const {
  const int who = options.whoStarts;
  if (who < 0 || who >= CHINESE_MAX_PLAYERS || !ChineseHost::IsSeated(who))
    return -1;
  return who;
}

int ChineseState::GetNumPlayers() const { return ChineseHost::CountSeated(); }

bool ChineseState::TakesPart(int seat) const {
  return seat >= 0 && seat < CHINESE_MAX_PLAYERS && ChineseBoard::IsValidPosition(current.seats[seat].position);
}

int ChineseState::GetTargetPosition(int seat) const {
  if (!TakesPart(seat)) {
    Fail("false", __LINE__);
    return -1;
  }
  // The opposite triangle: a seat on position 4 plays towards position 1.
  return (current.seats[seat].position + 3) % 6;
}

int ChineseState::GetTargetPoint(int seat, int index) const {
  return ChineseBoard::GetStartPoint(GetTargetPosition(seat), index);
}

bool ChineseState::IsInTarget(int seat, int point) const {
  return TakesPart(seat) && ChineseBoard::GetTriangleIndex((current.seats[seat].position + 3) % 6, point) != -1;
}

int ChineseState::GetDistanceToTarget(int seat, int point) const {
  if (!TakesPart(seat))
    return 0;
  return ChineseBoard::GetTipDistance(point, (current.seats[seat].position + 3) % 6);
}

int ChineseState::GetOwner(int point) const {
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s) {
    if (!TakesPart(s))
      continue;
    for (int8_t c : current.seats[s].checkers)
      if (c == point)
        return s;
  }
  return -1;
}

// Each point gets the seat that stands there, or -1. The checkers of an empty seat are skipped,
// since they need not mean anything.
void ChineseState::FillBoard(const ChineseStateRecord &record, int32_t occupancy[CHINESE_NUM_POINTS]) {
  for (int p = 0; p < CHINESE_NUM_POINTS; ++p)
    occupancy[p] = -1;
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s) {
    if (!ChineseBoard::IsValidPosition(record.seats[s].position))
      continue;
    for (int8_t c : record.seats[s].checkers) {
      if (!ChineseBoard::IsValidPoint(c)) {
        Fail("n >= 0 && n < CHINESE_NUM_POINTS", __LINE__);
        continue;
      }
      occupancy[c] = s;
    }
  }
}

int ChineseState::CountInTarget(int seat) const {
  if (!TakesPart(seat))
    return 0;
  int n = 0;
  for (int8_t c : current.seats[seat].checkers)
    n += IsInTarget(seat, c);
  return n;
}

bool ChineseState::IsFinished(int seat) const {
  return TakesPart(seat) && CountInTarget(seat) == CHINESE_NUM_CHECKERS;
}

bool ChineseState::WillFinish(int seat, int start, int end) const {
  // With nine checkers home, bringing in the tenth gives 10; a move within the target adds
  // nothing.
  const int after = CountInTarget(seat) + (!IsInTarget(seat, start) && IsInTarget(seat, end) ? 1 : 0);
  return after == CHINESE_NUM_CHECKERS;
}

bool ChineseState::AreAllFinished() const {
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s)
    if (TakesPart(s) && !IsFinished(s))
      return false;
  return true;
}

int ChineseState::CountFinished() const {
  int n = 0;
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s)
    n += IsFinished(s);
  return n;
}

int ChineseState::GetDistanceToGo(int seat) const {
  if (!TakesPart(seat))
    return -1;
  int sum = 0;
  for (int8_t c : current.seats[seat].checkers)
    sum += GetDistanceToTarget(seat, c);
  // A full triangle has tip distances 0 + 2 * 1 + 3 * 2 + 4 * 3 = 20, so a finished seat is at 0
  // and a real result never meets the -1 above. At the start of a game it is 120.
  return sum - 20;
}

bool ChineseState::NoHumanHasMoved() const {
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s)
    if (TakesPart(s) && ChineseHost::IsHuman(s) && current.seats[s].moves > 0)
      return false;
  return true;
}

bool ChineseState::IsColourUsed(int colour) const {
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s)
    if (TakesPart(s) && current.seats[s].color == colour)
      return true;
  return false;
}

bool ChineseState::IsPositionUsed(int position) const {
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s)
    if (TakesPart(s) && current.seats[s].position == position)
      return true;
  return false;
}

int ChineseState::GetFreeColour(int n) const {
  // n counts down on free colours only, because && skips the decrement for used ones. With 0 and 2
  // used, n = 1 passes over 1 and returns 3.
  for (int c = 0; c < CHINESE_NUM_COLOURS; ++c)
    if (!IsColourUsed(c) && n-- == 0)
      return c;
  Fail("false", __LINE__);
  return 0;
}

int ChineseState::GetFreePosition(int n) const {
  for (int p = 0; p < 6; ++p)
    if (!IsPositionUsed(p) && n-- == 0)
      return p;
  Fail("false", __LINE__);
  return 0;
}

int ChineseState::GetNextPosition(int position) {
  if (!ChineseBoard::IsValidPosition(position)) {
    Fail("false", __LINE__);
    return -1;
  }
  return (position + 1) % 6;
}

int ChineseState::GetPlayerAtPosition(int position) const {
  if (!ChineseBoard::IsValidPosition(position)) {
    Fail("position >= CHINESE_POS_SOUTH && position <= CHINESE_POS_SOUTHEAST", __LINE__);
    return -1;
  }
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s)
    if (current.seats[s].position == position)
      return s;
  return -1;
}

int ChineseState::GetNextPlayer(int seat) const {
  if (!TakesPart(seat))
    return 0;
  int position = current.seats[seat].position;
  // Five steps reach every other triangle, so only a lone player finds nobody.
  for (int step = 0; step < 5; ++step) {
    position = GetNextPosition(position);
    if (const int next = GetPlayerAtPosition(position); next != -1)
      return next;
  }
  Fail("false", __LINE__);
  return -1;
}

int ChineseState::GetPlayerToMove() const {
  int seat = current.firstPlayer, best = -1;
  // Only a strictly smaller count replaces best, so on equal moves the seat that comes first
  // clockwise from the first player is chosen. Finished seats are passed over, and -1 means nobody
  // is left to move.
  for (int visited = 0; visited < GetNumPlayers() && TakesPart(seat); ++visited, seat = GetNextPlayer(seat))
    if (!IsFinished(seat) && (best == -1 || current.seats[seat].moves < current.seats[best].moves))
      best = seat;
  return best;
}

// Counts the seats ahead: those with fewer moves, or equally many and an earlier turn. A seat with
// 30 moves, against one with 28, a 30 before it and a 30 after it, has two ahead and gets place 3.
int ChineseState::GetPlace(int seat, bool finishedOnly) const {
  if (!TakesPart(seat) || (finishedOnly && !IsFinished(seat)))
    return -1;
  const int32_t mine = current.seats[seat].moves;
  int better = 0;
  bool seenSelf = false;
  int other = current.firstPlayer;
  for (int visited = 0; visited < GetNumPlayers() && TakesPart(other); ++visited, other = GetNextPlayer(other)) {
    if (other == seat) {
      seenSelf = true;
      continue;
    }
    if (finishedOnly && !IsFinished(other))
      continue;
    const int32_t theirs = current.seats[other].moves;
    if (theirs < mine || (theirs == mine && !seenSelf))
      ++better;
  }
  return better + 1;
}

int ChineseState::GetWinner() const {
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s)
    if (TakesPart(s) && GetPlace(s, true) == 1)
      return s;
  return -1;
}

int ChineseState::GetPlayerByDistance(int n) const {
  if (n < 0) {
    Fail("false", __LINE__);
    return 0;
  }
  int score[CHINESE_MAX_PLAYERS];
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s)
    score[s] = GetDistanceToGo(s);
  int taken = -1;
  // Takes the nearest seat n + 1 times, striking out each with -1. For distances 40, 12, -1 and
  // 30, n = 1 strikes out seat 1 and returns seat 3; equal distances go to the lower seat.
  for (int pick = 0; pick <= n; ++pick) {
    taken = -1;
    for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s)
      if (score[s] != -1 && (taken == -1 || score[s] < score[taken]))
        taken = s;
    if (taken == -1)
      return -1;
    score[taken] = -1;
  }
  return taken;
}

void ChineseState::SetUpGame() {
  // Must come first: the choice of the first player reads the new positions.
  AssignPositions();
  // A fixed choice wins; otherwise seat 0 starts the first game and each later start passes
  // clockwise from the previous one.
  if (const int who = GetWhoStarts(); who != -1)
    current.firstPlayer = static_cast<int8_t>(who);
  else if (current.firstPlayer == -1)
    current.firstPlayer = 0;
  else
    current.firstPlayer = static_cast<int8_t>(GetNextPlayer(current.firstPlayer));
  if (!TakesPart(current.firstPlayer))
    current.firstPlayer = 0;
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s) {
    ChineseSeatRecord &seat = current.seats[s];
    seat.enteredTarget = 0;
    seat.moves = -1;
    if (TakesPart(s))
      for (int i = 0; i < CHINESE_NUM_CHECKERS; ++i)
        seat.checkers[i] = static_cast<int8_t>(ChineseBoard::GetStartPoint(seat.position, i));
  }
}

// The seated players, in seat order, take the layout's triangles; an empty seat takes none.
void ChineseState::AssignPositions() {
  const int players = GetNumPlayers(), humans = ChineseHost::CountHumans();
  if (humans > players)
    Fail("numHumans <= numPlayers", __LINE__);
  const int *layout = LayoutFor(players, humans);
  int slot = 0;
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s) {
    ChineseSeatRecord &seat = current.seats[s];
    seat.position = -1;
    if (ChineseHost::IsSeated(s) && slot < players && slot < 6)
      seat.position = static_cast<int8_t>(layout[slot++]);
  }
}

// Does not ask whose turn it is. A single step is settled without a search, so moveArray then
// still holds an earlier call's chain and tells nothing about this move.
bool ChineseState::IsLegalMove(int start, int end) {
  if (!ChineseBoard::IsValidPoint(start) || !ChineseBoard::IsValidPoint(end) || start == end ||
      GetOwner(start) == -1 || GetOwner(end) != -1)
    return false;
  if (ChineseBoard::IsAdjacent(start, end))
    return true;
  return moveArray.FindJumpPath(current, start, end);
}

// Looking one step and one hop ahead is enough, since a longer chain begins with a single hop.
bool ChineseState::HasLegalMove(int seat) {
  if (!TakesPart(seat))
    return false;
  int32_t occupancy[CHINESE_NUM_POINTS];
  FillBoard(occupancy);
  for (int8_t c : current.seats[seat].checkers)
    for (int d = 0; d < 6; ++d) {
      const int next = ChineseBoard::GetNeighbour(c, d);
      if (next == -1)
        continue;
      if (occupancy[next] == -1)
        return true;
      const int landing = ChineseBoard::GetNeighbour(next, d);
      if (landing != -1 && occupancy[landing] == -1)
        return true;
    }
  return false;
}

// Does not test legality, so IsLegalMove has to be asked first. The checker is replaced in its own
// slot, which keeps the index that the saved-game check compares. A start the seat does not hold
// is reported and changes nothing.
void ChineseState::MakeMove(int seat, ChineseMove move) {
  if (seat < 0 || seat >= CHINESE_MAX_PLAYERS) {
    Fail("p >= 0 && p < CHINESE_MAX_PLAYERS", __LINE__);
    return;
  }
  if (move.start == move.end) {
    Fail("move.start != move.end", __LINE__);
    return;
  }
  if (!ChineseBoard::IsValidPoint(move.end)) {
    Fail("move.end >= 0 && move.end < CHINESE_NUM_POINTS", __LINE__);
    return;
  }
  ChineseSeatRecord &record = current.seats[seat];
  for (int8_t &c : record.checkers)
    if (c == move.start) {
      c = static_cast<int8_t>(move.end);
      CountUp(record.moves);
      // The flag stays set even if the checker later leaves the target.
      if (IsInTarget(seat, move.end))
        record.enteredTarget = 1;
      return;
    }
  Fail("false", __LINE__);
}

// Counts a move though no checker moves; without that GetPlayerToMove would keep choosing this
// seat.
void ChineseState::Pass(int seat) {
  if (TakesPart(seat))
    CountUp(current.seats[seat].moves);
}
