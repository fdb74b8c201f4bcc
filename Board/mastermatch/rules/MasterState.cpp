/*
 * Holds the boards, points and flags of a game and works out turn, round end and result from them
 * on each call instead of storing them. Board b is the one seat b guesses on, and its code comes
 * from seat 1 - b. A round runs from StartRound through the codes to guess rows that are filled
 * and then handed in; only handed-in rows can solve or exhaust a board. The options are read from
 * the host's settings block at each call, so a change there takes effect at once, even in
 * mid-game.
 */
#include "mastermatch/rules/MasterState.h"
#include "mastermatch/rules/MasterAI.h"
#include "mastermatch/rules/MasterFlowHost.h"
#include "mastermatch/rules/MasterGame.h"
#include "mastermatch/rules/MasterHost.h"
#include "common/SaturatingAdd.h"

#include <algorithm>
#include <cstring>

namespace {
const char *const kSource = "masterstate";

MasterSettings Settings() { return ReadMasterSettings(MasterHost::SettingsBlock()); }
// The setters store a value as given; it is clamped when the block is next read.
void Store(const MasterSettings &s) { WriteMasterSettings(s, MasterHost::SettingsBlock()); }
} // namespace

int MasterState::GetBoardCount() { return Settings().boardCount; }
void MasterState::SetBoardCount(int v) { MasterSettings s = Settings(); s.boardCount = static_cast<uint8_t>(v); Store(s); }
int MasterState::GetPegCount() { return Settings().pegCount; }
void MasterState::SetPegCount(int v) { MasterSettings s = Settings(); s.pegCount = static_cast<uint8_t>(v); Store(s); }
int MasterState::GetRowCount() { return Settings().rowCount; }
void MasterState::SetRowCount(int v) { MasterSettings s = Settings(); s.rowCount = v; Store(s); }
int MasterState::GetColorCount() { return Settings().colorCount; }
void MasterState::SetColorCount(int v) { MasterSettings s = Settings(); s.colorCount = v; Store(s); }
int MasterState::GetSkill() { return Settings().skill; }
void MasterState::SetSkill(int v) { MasterSettings s = Settings(); s.skill = v; Store(s); }
int MasterState::GetPointsToWin() { return Settings().pointsToWin; }
void MasterState::SetPointsToWin(int v) { MasterSettings s = Settings(); s.pointsToWin = v; Store(s); }
bool MasterState::GetNoDuplicates() { return Settings().noDuplicates != 0; }
void MasterState::SetNoDuplicates(bool v) { MasterSettings s = Settings(); s.noDuplicates = v ? 1 : 0; Store(s); }

// StartGame counts the game and, as a rule, swaps the starter, so after a reset the first game has
// number 1 and seat 1 starts. With one board against the computer seat 0 starts.
void MasterState::Reset() {
  data_.gameCount = 0;
  data_.starter = 0;
  StartGame();
}

void MasterState::StartGame() {
  CountUp(data_.gameCount);
  data_.humanMoved = 0;
  data_.gameEndStarted = 0;
  data_.points[0] = data_.points[1] = 0;
  StartRound();
}

// Clears what belongs to one round and passes the start on. Points and the game count are kept, as
// a points game runs over several rounds.
void MasterState::StartRound() {
  SetEvent(-1, -1);
  ChooseStarter();
  data_.nextGuessPeg = -1;
  data_.lookAwayShown = 0;
  ClearBoards();
  data_.codePauseDone = 0;
}

void MasterState::ChooseStarter() {
  // On a single board the starter is the one who guesses, so against the computer the person
  // always does.
  if (GetBoardCount() == 1 && MasterHost::IsPlayerComputer(1))
    data_.starter = 0;
  else
    data_.starter = 1 - data_.starter;
}

void MasterState::ClearBoards() {
  for (MasterBoard &b : data_.boards) {
    b.codeSet = 0;
    std::memset(b.code, -1, sizeof b.code);
    std::memset(b.guess, -1, sizeof b.guess);
    std::memset(b.rowScored, 0, sizeof b.rowScored);
  }
}

// Finds the first row with a hole and returns the one before it: with rows 0 and 1 full and a gap
// in row 2 the answer is 1. It is -1 while row 0 has a hole.
int MasterState::LastCompleteRow(int board) const {
  const MasterBoard &b = Board(board);
  const int pegs = GetPegCount();
  for (int r = 0; r < 15; ++r)
    for (int i = 0; i < pegs; ++i)
      if (b.guess[r][i] < 0)
        return r - 1;
  return 14;
}

// A full row stays active until it is handed in: with row 3 the last full one, this gives 3 before
// the hand-in and 4 after it. Once row 14 is handed in the answer is 15, which is past the array.
int MasterState::GetActiveRow(int board) const {
  const int r = LastCompleteRow(board);
  if (r < 0)
    return 0;
  return Board(board).rowScored[r] ? r + 1 : r;
}

bool MasterState::IsBoardSolved(int board) const {
  const int r = LastCompleteRow(board);
  // A full row that is not handed in does not count, even if it matches the code.
  if (r < 0 || !Board(board).rowScored[r])
    return false;
  int white = 0, black = 0;
  return ScoreRow(board, r, white, black) && black == GetPegCount();
}

// Also true when the last row solved the code, so callers that mean a failure must test
// IsBoardSolved as well.
bool MasterState::IsBoardOutOfGuesses(int board) const {
  const int r = LastCompleteRow(board);
  const uint8_t flag = r < 0 ? Board(board).codeSet : Board(board).rowScored[r];
  return flag && r >= GetRowCount() - 1;
}

bool MasterState::IsCodeComplete(int board) const {
  // In a one-board game the other board has no code to wait for.
  if (GetBoardCount() == 1 && board != data_.starter)
    return true;
  const int pegs = GetPegCount();
  for (int i = 0; i < pegs; ++i)
    if (Board(board).code[i] < 0)
      return false;
  return true;
}

bool MasterState::IsCodeOpen(int board) const { return !Board(board).codeSet || IsDecided() || IsRoundOver(); }

// The smaller count of each colour gives all matches, and those in the right place are then taken
// off white. For 0 0 1 2 against 0 1 0 3 the colours share 3, position 0 is black, so the result
// is 1 black and 2 white.
void MasterState::Score(const int8_t *a, const int8_t *b, int &white, int &black) {
  const int pegs = GetPegCount();
  int ca[8] = {}, cb[8] = {};
  white = black = 0;
  for (int i = 0; i < pegs; ++i) {
    // The mask keeps the index within the 8 counters, but it would count an empty hole, -1, as
    // colour 7; ScoreRow therefore refuses rows and codes with holes first.
    ++ca[a[i] & 7];
    ++cb[b[i] & 7];
  }
  for (int c = 0; c < 8; ++c)
    white += std::min(ca[c], cb[c]);
  for (int i = 0; i < pegs; ++i)
    black += a[i] == b[i];
  white -= black;
}

bool MasterState::ScoreRow(int board, int row, int &white, int &black) const {
  white = black = 0;
  const MasterBoard &b = Board(board);
  const int pegs = GetPegCount();
  if (row < 0 || row >= 15)
    return false;
  for (int i = 0; i < pegs; ++i)
    if (b.code[i] < 0 || b.guess[row][i] < 0)
      return false;
  Score(b.code, b.guess[row], white, black);
  return true;
}

// Returns 0 while undecided, 1 or 2 for a win of seat 0 or 1, and 3 for a draw.
int MasterState::GetResult() const {
  const int s = data_.starter, n = 1 - s;
  if (GetBoardCount() == 1) {
    if (IsBoardSolved(s))
      return s + 1;
    return IsBoardOutOfGuesses(s) ? n + 1 : 0;
  }
  const int points = GetPointsToWin();
  if (points == 0) {
    const int gs = GetGuessCount(s), gn = GetGuessCount(n);
    // Without points, the second seat gets as many guesses as the starter. If the starter solves
    // at guess 5 and the other has made 4, or has filled the fifth row without handing it in, the
    // game is still open.
    if (gn < gs)
      return 0;
    const uint8_t flag = gn == 0 ? Board(n).codeSet : Board(n).rowScored[gn - 1];
    if (gn == gs && !flag)
      return 0;
    const bool solvedS = IsBoardSolved(s), solvedN = IsBoardSolved(n);
    if (solvedS && solvedN)
      return 3;
    if (solvedS)
      return s + 1;
    if (solvedN)
      return n + 1;
    if (IsBoardOutOfGuesses(s)) {
      if (!IsBoardOutOfGuesses(n))
        MasterHost::Assert("IsBoardOutOfGuesses(nonStarter)", kSource, 141);
      return 3;
    }
    return 0;
  }
  // In a points game nothing is decided until both boards are finished, so a seat past the target
  // still plays the round out.
  if (!IsBoardSolved(s) && !IsBoardOutOfGuesses(s))
    return 0;
  if (!IsBoardSolved(n) && !IsBoardOutOfGuesses(n))
    return 0;
  // Reaching the target is not enough if the other seat has more. With a target of 20, 24 to 24 is
  // a draw and 24 to 21 a win for the 24.
  if (data_.points[s] >= points) {
    if (data_.points[s] == data_.points[n])
      return 3;
    if (data_.points[s] > data_.points[n])
      return s + 1;
  }
  if (data_.points[n] >= points)
    return n + 1;
  return 0;
}

bool MasterState::IsRoundOver() const {
  if (IsDecided())
    return true;
  // Here a round is the whole game, and the check above has found that undecided.
  if (GetBoardCount() == 1 || GetPointsToWin() == 0)
    return false;
  const int s = data_.starter, n = 1 - s;
  if (!IsBoardSolved(s) && !IsBoardOutOfGuesses(s))
    return false;
  return IsBoardSolved(n) || IsBoardOutOfGuesses(n);
}

// Returns the seat to move, its board and the row, where row -1 means the code; seat -1 means
// nobody moves. The starter makes the first code and also guesses first.
MasterTurn MasterState::GetTurn() const {
  if (IsRoundOver())
    return {-1, 0, -1};
  const int s = data_.starter, n = 1 - s;
  if (GetBoardCount() == 1) {
    if (!Board(s).codeSet)
      return {n, s, -1};
    return {s, s, GetGuessCount(s)};
  }
  if (!Board(n).codeSet)
    return {s, n, -1};
  if (!Board(s).codeSet)
    return {n, s, -1};
  // Once one board is solved, the other seat goes on alone.
  if (IsBoardSolved(s))
    return {n, n, GetGuessCount(n)};
  if (IsBoardSolved(n))
    return {s, s, GetGuessCount(s)};
  const int gs = GetGuessCount(s), gn = GetGuessCount(n);
  if (gs > gn && Board(s).rowScored[gs - 1])
    return {n, n, gn};
  const uint8_t flagS = gs == 0 ? Board(s).codeSet : Board(s).rowScored[gs - 1];
  const uint8_t flagN = gn == 0 ? Board(n).codeSet : Board(n).rowScored[gn - 1];
  // Both have filled the same number of rows, but the second seat has not handed in its last one,
  // so the turn stays with it. At 3 rows each, the flag looked at is that of row 2.
  if (gs == gn && flagS && !flagN)
    return {n, n, gn};
  return {s, s, gs};
}

bool MasterState::IsCurrentPlayerHuman() const {
  const int player = GetCurrentPlayer();
  return player >= 0 && MasterHost::IsPlayerHuman(player);
}

bool MasterState::IsOpponentComputer() { return MasterHost::IsPlayerComputer(1); }

bool MasterState::HasGuessPegs(int board) const {
  for (const auto &row : Board(board).guess)
    for (int8_t peg : row)
      if (peg >= 0)
        return true;
  return false;
}

// The flag follows the seat that places the peg: the computer sets its code for board 0
// while the turn is already the person's.
bool MasterState::SetCodePeg(int player, int peg, int colour) {
  if (MasterHost::IsPlayerHuman(player))
    data_.humanMoved = 1;
  MasterBoard &b = data_.boards[(1 - player) & 1];
  // ScoreRow works out feedback from the code each time, so a code changed after the first guess
  // would alter the feedback of earlier rows.
  if (HasGuessPegs((1 - player) & 1)) {
    MasterHost::Assert("false", kSource, 471);
    return false;
  }
  if (peg < 0 || peg >= 5 || b.code[peg] >= 0) {
    MasterHost::Assert("false", kSource, 476);
    return false;
  }
  const int pegs = GetPegCount();
  // A repeated colour is an ordinary refusal and raises no assertion; PlayPeg answers it with the
  // error message.
  if (GetNoDuplicates())
    for (int i = 0; i < pegs; ++i)
      if (b.code[i] == colour)
        return false;
  b.code[peg] = static_cast<int8_t>(colour);
  return true;
}

void MasterState::SetGuessPeg(int player, int row, int peg, int colour) {
  if (player != GetCurrentPlayer()) {
    MasterHost::Assert("false", kSource, 499);
    return;
  }
  if (MasterHost::IsPlayerHuman(player))
    data_.humanMoved = 1;
  MasterBoard &b = data_.boards[player & 1];
  const int rows = GetRowCount(), pegs = GetPegCount();
  if (row < 0 || row >= rows || peg < 0 || peg >= pegs) {
    MasterHost::Assert("false", kSource, 518);
    return;
  }
  // Rows fill strictly in order: each row before this one must be full and each row after it
  // empty, which is what LastCompleteRow relies on.
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < pegs; ++j) {
      if (i < row && b.guess[i][j] < 0) {
        MasterHost::Assert("false", kSource, 510);
        return;
      }
      if (i > row && b.guess[i][j] >= 0) {
        MasterHost::Assert("false", kSource, 512);
        return;
      }
    }
  if (b.guess[row][peg] >= 0) {
    MasterHost::Assert("false", kSource, 518);
    return;
  }
  b.guess[row][peg] = static_cast<int8_t>(colour);
}

void MasterState::RemovePeg(int board, int row, int peg) {
  if (peg < 0 || peg >= 5 || row < -1 || row >= 15)
    return;
  MasterBoard &b = data_.boards[board & 1];
  (row < 0 ? b.code[peg] : b.guess[row][peg]) = -1;
}

void MasterState::SetRowHandedIn(int board, int row) {
  if (row >= 0 && row < 15)
    data_.boards[board & 1].rowScored[row] = 1;
}

// Replaces the computer's code before any guess stands on that board. The old pegs and flag are
// cleared first, since PlayPeg refuses a filled hole.
void MasterState::MakeComputerCode(int player, MasterGame &game, MasterFlowHost &host) {
  const int board = (1 - player) & 1;
  if (!host.IsBoardShown(board))
    return;
  if (HasGuessPegs(board))
    return; // the breaker's feedback stands on the old code
  MasterBoard &b = data_.boards[board];
  std::memset(b.code, -1, sizeof b.code);
  b.codeSet = 0;
  host.ShowLidsClosed();
  int8_t code[5];
  MasterAI ai;
  ai.MakeCode(player, GetSkill(), code);
  const int pegs = GetPegCount();
  bool placed = true;
  for (int i = 0; i < pegs; ++i)
    placed = game.PlayPeg(player, board, -1, i, code[i], false) && placed;
  // One refused peg leaves the code open, so no guess can start on an incomplete code.
  if (placed) {
    b.codeSet = 1;
    data_.lookAwayShown = 0;
  }
}

// The limit is compared with a row index that starts at 0: 6 colours and 4 pegs give 5, so solving
// in rows 0 to 4, within five guesses, is quick.
int MasterState::GetQuickSolveLimit() {
  const int colours = GetColorCount(), pegs = GetPegCount();
  if (pegs < 3 || pegs > 5)
    return 5;
  const int band = colours <= 5 ? 0 : colours == 6 ? 1 : 2;
  static const int kLimits[3][3] = {{2, 3, 4}, {4, 5, 6}, {5, 6, 7}};
  return kLimits[band][pegs - 3];
}

// A seat scores for the code it made: the guesses the other needed, or the row count plus 3 if it
// was not solved. With 10 rows that is 13.
int MasterState::GetRoundPoints(int player) const {
  const int board = (1 - player) & 1;
  return IsBoardSolved(board) ? GetGuessCount(board) : GetRowCount() + 3;
}

// Adds to the totals at each call, so it must run once per round, after the last row is handed in.
void MasterState::AddRoundPoints() {
  if (GetBoardCount() == 1 || GetPointsToWin() == 0)
    return;
  const int p0 = GetRoundPoints(0), p1 = GetRoundPoints(1);
  CountUp(data_.points[0], p0);
  CountUp(data_.points[1], p1);
}

// Called after seat p hands in a row. A solved board sets a first event, which the result of the
// game or round may then replace.
void MasterState::DetermineEvent(int p) {
  const int rows = GetRowCount(), last = LastCompleteRow(p), other = 1 - p;
  const bool oneBoard = GetBoardCount() == 1;
  bool setInStep1 = false;
  if (IsBoardSolved(p)) {
    setInStep1 = true;
    if (last == rows - 1)
      SetEvent(kMasterSolvedLastGuess, p);
    else if (last >= GetQuickSolveLimit())
      SetEvent(kMasterSolved, p);
    else
      SetEvent(oneBoard || !IsBoardSolved(other) ? kMasterSolvedQuickly : kMasterSolved, p);
  }
  const int result = GetResult();
  if (oneBoard || GetPointsToWin() == 0) {
    if (!oneBoard && (result == 1 || result == 2)) {
      // If the solving event is already set, it is kept half of the time, and otherwise one of two
      // winning events is drawn. Either way the event's player becomes the winner.
      const bool keep = data_.pendingEvent >= 0 && MasterHost::Random(2) != 0;
      if (!keep)
        data_.pendingEvent = MasterHost::Random(2) != 0 ? kMasterSolvedFirst : kMasterGameWin;
      data_.eventPlayer = result - 1;
    } else if (!oneBoard && IsBoardOutOfGuesses(0) && IsBoardOutOfGuesses(1) && !IsBoardSolved(0) &&
               !IsBoardSolved(1)) {
      SetEvent(kMasterNobodySolved, 1);
    } else if (result == 3) {
      SetEvent(kMasterBothSolved, 1);
    } else if (result == 0) {
      if (!setInStep1) {
        if (!oneBoard && !IsBoardSolved(0) && !IsBoardSolved(1)) {
          const bool starter = p == data_.starter;
          // With 10 rows, the other seat's last guess comes next when the second seat hands in row
          // 8 or the starter hands in row 9, so the event names the other seat.
          if ((last == rows - 2 && !starter) || (last == rows - 1 && starter))
            SetEvent(kMasterLastGuessComing, other);
        } else if (last == rows - 2) {
          // Here p's own next row is the last, because it plays alone.
          SetEvent(kMasterLastGuessComing, p);
        }
      }
    } else if (oneBoard && IsBoardOutOfGuesses(0) && !IsBoardSolved(0)) {
      SetEvent(kMasterDidNotSolve, 0);
    }
    return;
  }
  // The result compares the totals, so in a points game AddRoundPoints must have run before this.
  if (result == 3)
    SetEvent(kMasterTiedGame, 1);
  else if (result == 1 || result == 2)
    SetEvent(kMasterGameWin, result - 1);
  else if (IsBoardOutOfGuesses(0) && IsBoardOutOfGuesses(1) && !IsBoardSolved(0) && !IsBoardSolved(1))
    SetEvent(kMasterNobodySolved, 1);
  else if (last == rows - 2) {
    if (!IsBoardSolved(0) && !IsBoardSolved(1)) {
      if (p != data_.starter)
        SetEvent(kMasterLastGuessComing, other);
    } else if (!IsBoardSolved(p)) {
      SetEvent(kMasterLastGuessComing, p);
    }
  } else if (IsBoardOutOfGuesses(p) && !IsBoardSolved(p)) {
    SetEvent(kMasterDidNotSolve, p);
  }
}

// A refused blob leaves the running game as it was; an accepted one replaces both the live data
// and the stored snapshot.
bool MasterState::Restore(const uint8_t *blob, size_t size) {
  MasterSnapshot read;
  if (!ReadMasterSnapshot(blob, size, read))
    return false;
  data_ = read;
  snapshot_ = data_;
  return true;
}
