/*
 * Runs a turn on the shared state: tiles are laid as new, checked, and then either scored or sent
 * back to the rack. EndTurn drives this. CheckPlacement finds the start and direction that
 * CheckWords and ScoreWord work from. The new marks tie the steps together: they tell the checks
 * which tiles belong to this turn, and ScoreWord clears them as it counts. FinishTurn comes
 * afterwards, since it reads the scores and pass marks that EndTurn leaves behind.
 */
#include "words/rules/VeriruGame.h"
#include "dictionary/wgdict.h"
#include "words/rules/VeriruHost.h"
#include "common/SaturatingAdd.h"
#include <cstring>

namespace {
constexpr int N = VERIRU_BOARD_DIMENSION;
VeriruSquare Sq(int x, int y) { return VeriruState::MakeSquare(x, y); }
void Step(int direction, int &dx, int &dy) {
  dx = direction == WOD_HORIZONTAL ? 1 : 0;
  dy = 1 - dx;
}
} // namespace

void VeriruGame::NewGame() {
  moveMade = false;
  state_.SetTurnSeconds(options.turnSeconds);
  state_.NewGame(int16_t(options.winningScore));
}

// A rack square carries its slot number in y. The letter is passed in because the source is
// emptied before the target is written, which also frees a slot when a tile moves within the rack.
void VeriruGame::MoveTile(int seat, char letter, VeriruSquare from, VeriruSquare to) {
  state_.inProgress = 1;
  if (from.InRack())
    state_.ClearRackSlot(from.y);
  else
    state_.ClearSquare(from);
  if (to.InRack()) {
    state_.InsertInRack(letter, to.y);
    return;
  }
  state_.SetOwner(to, seat);
  state_.SetLetter(to, letter);
  state_.SetNew(to, true);
}

void VeriruGame::ReturnNewTiles(bool markPassed) {
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y)
      if (state_.IsNew(Sq(x, y))) {
        state_.InsertInRack(state_.GetLetter(Sq(x, y)), 0);
        state_.ClearSquare(Sq(x, y));
      }
  if (markPassed && state_.currentSeat >= 0)
    state_.seats[state_.currentSeat].passed = 1;
}

const char *VeriruGame::PlacementMessage(int code) {
  switch (code) {
  case 1: return "%s: not a word or not allowed.";
  case 2: return "You must play tiles in a single vertical or horizontal line.";
  case 3: return "You must use the center start square on the first play.";
  case 4: return "At least one new tile must touch a tile already on the board.";
  case 5: return "You cannot play just one tile.";
  case 6: return "S rule: You cannot add just an ending S to a word.";
  default: return "";
  }
}

// Action 1 plays the laid tiles and 2 passes. Other actions, or having no current seat, leave the
// result at kIgnored and change nothing.
VeriruTurnResult VeriruGame::EndTurn(int action) {
  VeriruTurnResult r;
  if (state_.inProgress > 1 || (action != 1 && action != 2) || state_.currentSeat < 0) {
    host_.Assert("false", "veriru", __LINE__);
    return r;
  }
  state_.inProgress = 1;
  moveMade = true;
  VeriruSeat &mover = state_.seats[state_.currentSeat];
  mover.lastAction = uint32_t(action);
  if (action == 1) {
    VeriruSquare start;
    int direction = WOD_HORIZONTAL, count = 0;
    int code = CheckPlacement(start, direction, count);
    // Playing with no new tile on the board becomes a pass, before the code 5 that CheckPlacement
    // gives for it can refuse the turn.
    if (count == 0) {
      action = 2;
    } else {
      // The words are read only after the placement holds, because CheckPlacement can return early
      // without having set the start.
      if (code == 0 && CheckWords(start, direction, r.badWord))
        code = 1;
      if (code == 0) {
        r.outcome = ScoreWord(start, direction) ? VeriruTurnOutcome::kCleared : VeriruTurnOutcome::kPlayed;
        return r;
      }
      r.outcome = VeriruTurnOutcome::kRefused;
      r.code = code;
      host_.ShowRefusal(code, r.badWord.c_str());
      // A refused play sets the pass mark just as a real pass does, so it counts towards the round
      // of passes that leads to a dump.
      ReturnNewTiles(true);
      return r;
    }
  }
  r.outcome = VeriruTurnOutcome::kPassed;
  ReturnNewTiles(true);
  return r;
}

// The end of the game is tested first, so a full round of passes cannot cause a dump once the game
// is over. The pass marks are cleared with the dump, or the next call would find them all set
// again.
VeriruNext VeriruGame::FinishTurn(char rack[VERIRU_NUM_RACK_LETTERS]) {
  if (IsGameOver())
    return VeriruNext::kEndGame;
  if (AllPassed()) {
    for (VeriruSeat &s : state_.seats)
      s.passed = 0;
    return VeriruNext::kDump;
  }
  if (!state_.FillRack(rack))
    return VeriruNext::kEndGame;
  return VeriruNext::kFill;
}

bool VeriruGame::TouchesFixedTile(int x, int y) const {
  const int d[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  for (auto &o : d)
    if (state_.IsFixed(Sq(x + o[0], y + o[1])))
      return true;
  return false;
}

// Returns 0 or the code of the first rule broken: tiles out of line, fewer than two tiles, a gap,
// no contact or centre, then the ending S. When a tile is out of line, count holds only the tiles
// seen so far.
int VeriruGame::CheckPlacement(VeriruSquare &start, int &direction, int &count) const {
  count = 0;
  direction = WOD_HORIZONTAL;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  VeriruSquare first{};
  bool touches = false, centre = false, endingS = false, hasFixed = false;
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y) {
      VeriruSquare s = Sq(x, y);
      if (!state_.IsNew(s)) {
        if (!state_.IsEmpty(s))
          hasFixed = true;
        continue;
      }
      ++count;
      if (count == 1) {
        first = s;
        minX = maxX = x;
        minY = maxY = y;
      } else {
        // The second tile fixes the direction. New tiles at (3,5) and (3,7) share x, so the play
        // is vertical, and the later gap test needs a tile at (3,6).
        if (count == 2)
          direction = x == first.x ? WOD_VERTICAL : WOD_HORIZONTAL;
        if (direction == WOD_VERTICAL ? x != first.x : y != first.y)
          return 2;
        minX = x < minX ? x : minX;
        maxX = x > maxX ? x : maxX;
        minY = y < minY ? y : minY;
        maxY = y > maxY ? y : maxY;
      }
      touches = touches || TouchesFixedTile(x, y);
      centre = centre || VeriruState::GetSquareType(s) == 3;
      endingS = endingS || (options.noEndingS && state_.IsEndingS(s));
    }
  start = first;
  if (count < 2)
    return 5;
  if (direction == WOD_HORIZONTAL) {
    start = Sq(minX, first.y);
    for (int x = minX; x <= maxX; ++x)
      if (state_.IsEmpty(Sq(x, first.y)))
        return 2;
  } else {
    start = Sq(first.x, minY);
    for (int y = minY; y <= maxY; ++y)
      if (state_.IsEmpty(Sq(first.x, y)))
        return 2;
  }
  // A first play has no fixed tile to touch, so it must cover a type 3 square instead.
  if (hasFixed ? !touches : !centre)
    return hasFixed ? 4 : 3;
  return endingS ? 6 : 0;
}

// Backs up to the start of the run first, so any letter of a word gives the whole word. A lone
// letter returns 1, which is why callers test for 2 or more.
int VeriruGame::GetWord(VeriruSquare s, int direction, char out[N + 1]) const {
  int dx, dy;
  Step(direction, dx, dy);
  while (Sq(s.x - dx, s.y - dy).OnBoard() && !state_.IsEmpty(Sq(s.x - dx, s.y - dy)))
    s = Sq(s.x - dx, s.y - dy);
  int n = 0;
  for (; s.OnBoard() && !state_.IsEmpty(s) && n < N; s = Sq(s.x + dx, s.y + dy))
    out[n++] = state_.GetLetter(s);
  out[n] = 0;
  return n;
}

// Without a dictionary no word is valid, so plays are refused with code 1.
bool VeriruGame::IsValidWord(const char *word) const {
  WordDictionary *dictionary = host_.Dictionary();
  if (!dictionary)
    return false;
  bool human = state_.currentSeat >= 0 && host_.IsHuman(state_.currentSeat);
  return dictionary->IsWord(word, 2, human, 2);
}

// True means a bad word was found. The main word is tested before the crossing ones, and badWord
// names the first that fails.
bool VeriruGame::CheckWords(VeriruSquare start, int direction, std::string &badWord) const {
  char word[N + 1];
  GetWord(start, direction, word);
  if (!IsValidWord(word)) {
    badWord = word;
    return true;
  }
  int dx, dy;
  Step(direction, dx, dy);
  int cross = direction == WOD_HORIZONTAL ? WOD_VERTICAL : WOD_HORIZONTAL;
  for (VeriruSquare s = start; s.OnBoard() && !state_.IsEmpty(s); s = Sq(s.x + dx, s.y + dy)) {
    // New tiles all lie on this line, so a crossing word through a fixed tile has not changed this
    // turn.
    if (!state_.IsNew(s))
      continue;
    if (GetWord(s, cross, word) >= 2 && !IsValidWord(word)) {
      badWord = word;
      return true;
    }
  }
  return false;
}

// Two new tiles added to a rival's three-letter word bring the mover 2 + 3 = 5 points and cost the
// rival 3, before crossing words and the bonus.
bool VeriruGame::ScoreWord(VeriruSquare start, int direction) {
  int dx, dy;
  Step(direction, dx, dy);
  int mover = state_.currentSeat;
  // Letters ahead of the first new tile belong to the word too and must be captured with it.
  while (Sq(start.x - dx, start.y - dy).OnBoard() && !state_.IsEmpty(Sq(start.x - dx, start.y - dy)))
    start = Sq(start.x - dx, start.y - dy);
  for (int i = 0; i < 4; ++i)
    prevScores[i] = state_.seats[i].score;
  char word[N + 1];
  GetWord(start, direction, word);
  host_.AddRecentWord(word);
  int cross = direction == WOD_HORIZONTAL ? WOD_VERTICAL : WOD_HORIZONTAL;
  VeriruSeat &me = state_.seats[mover];
  bool pink = false;
  for (VeriruSquare s = start; s.OnBoard() && !state_.IsEmpty(s); s = Sq(s.x + dx, s.y + dy)) {
    if (state_.IsNew(s)) {
      state_.SetNew(s, false);
      CountUp(me.score);
      int type = VeriruState::GetSquareType(s);
      if (type == 1)
        CountUp(me.bonusCount);
      if (type == 2)
        pink = true;
      ScoreCrossWord(s, cross);
      continue;
    }
    int owner = state_.GetOwner(s);
    if (owner != mover) {
      CountUp(state_.seats[owner].score, -1);
      CountUp(me.score);
    }
    state_.SetOwner(s, mover);
  }
  // Paid after the whole word, so type 1 squares covered in the same play count wherever they lie.
  // With a bonusCount of 3, covering one type 1 and one type 2 square adds 4.
  if (pink)
    CountUp(me.score, me.bonusCount);
  me.passed = 0;
  return pink;
}

// Captures the fixed tiles crossing a new one. The new tile has already scored in ScoreWord, and
// the owner test keeps it from counting twice when MoveTile laid it for the mover.
void VeriruGame::ScoreCrossWord(VeriruSquare s, int direction) {
  int dx, dy;
  Step(direction, dx, dy);
  int mover = state_.currentSeat;
  while (Sq(s.x - dx, s.y - dy).OnBoard() && !state_.IsEmpty(Sq(s.x - dx, s.y - dy)))
    s = Sq(s.x - dx, s.y - dy);
  char word[N + 1];
  if (GetWord(s, direction, word) > 1)
    host_.AddRecentWord(word);
  for (; s.OnBoard() && !state_.IsEmpty(s); s = Sq(s.x + dx, s.y + dy)) {
    int owner = state_.GetOwner(s);
    if (owner != mover && !state_.IsNew(s)) {
      CountUp(state_.seats[owner].score, -1);
      CountUp(state_.seats[mover].score);
    }
    state_.SetOwner(s, mover);
  }
}

// ScoreWord clears only the mover's mark, so this holds when the latest turn of each playing seat
// brought no play.
bool VeriruGame::AllPassed() const {
  for (const VeriruSeat &s : state_.seats)
    if (s.playing && !s.passed)
      return false;
  return true;
}

bool VeriruGame::IsGameOver() const {
  if (state_.inProgress == 0)
    return false;
  bool rackEmpty = true;
  for (int i = 0; i < VERIRU_NUM_RACK_LETTERS; ++i)
    rackEmpty = rackEmpty && !state_.rack[i];
  if (rackEmpty && state_.bagPos >= VERIRU_LETTER_BAG_SIZE)
    return true;
  // With this option a seat at the target score must wait for an empty board, but running out of
  // letters above ends the game regardless.
  if (options.endOnClearedBoard && !state_.IsBoardEmpty())
    return false;
  for (const VeriruSeat &s : state_.seats)
    if (s.playing && s.score >= state_.targetScore)
      return true;
  return false;
}

int VeriruGame::GetWinner() const {
  int best = 0, leader = -1;
  bool tie = false;
  for (int i = 0; i < 4; ++i) {
    const VeriruSeat &s = state_.seats[i];
    if (!s.playing)
      continue;
    // A higher score cancels an earlier tie: 20, 20, 25 gives seat 2. If all scores are 0, nobody
    // leads and the result is -1.
    if (s.score > best) {
      best = s.score;
      leader = i;
      tie = false;
    } else if (s.score == best) {
      tie = true;
    }
  }
  return tie ? -1 : leader;
}

// Scores 12, 30, 30 give seats 1 and 2 a tie and seat 0 only a played game. The top starts at 0,
// so a seat marked -1 cannot reach it.
VeriruGame::Tally VeriruGame::TallyFor(int seat, const int scores[4], int seated) {
  Tally t;
  if (seat < 0 || seat >= seated || seat > 3)
    return t;
  int top = 0, atTop = 0;
  for (int i = 0; i < seated && i < 4; ++i)
    top = scores[i] > top ? scores[i] : top;
  for (int i = 0; i < seated && i < 4; ++i)
    atTop += scores[i] == top ? 1 : 0;
  t.played = true;
  t.won = atTop == 1 && scores[seat] == top;
  t.tied = atTop > 1 && scores[seat] == top;
  return t;
}

std::string VeriruGame::LookUpWordAt(VeriruSquare s, bool preferAcross) const {
  if (!s.OnBoard()) {
    host_.Assert("false", "veriru", __LINE__);
    return {};
  }
  char across[N + 1], down[N + 1];
  bool a = GetWord(s, WOD_HORIZONTAL, across) >= 2 && !state_.RunHasNewTile(s, WOD_HORIZONTAL);
  bool d = GetWord(s, WOD_VERTICAL, down) >= 2 && !state_.RunHasNewTile(s, WOD_VERTICAL);
  if (a && d) {
    // Where two words cross, the one that begins on this square wins over one that merely passes
    // through. preferAcross decides when it begins both or neither.
    bool leftEmpty = s.x == 0 || state_.IsEmpty(Sq(s.x - 1, s.y));
    bool upEmpty = s.y == 0 || state_.IsEmpty(Sq(s.x, s.y - 1));
    if (leftEmpty && !upEmpty)
      return across;
    if (upEmpty && !leftEmpty)
      return down;
    return preferAcross ? across : down;
  }
  if (a)
    return across;
  if (d)
    return down;
  return {};
}
