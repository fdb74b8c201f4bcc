/*
 * Runs the game as a chain of short steps: Step does one thing, asks the host for a later wake-up
 * and returns, keeping its progress in the snapshot's flags. It looks first for a pending comment,
 * then for the end of the game, the end of the round, a missing code and last the computer's
 * guess. People act between steps through PlayPeg, RemovePeg and the two hand-in methods, and a
 * successful hand-in sets the chain going again with Continue(0).
 */
#include "mastermatch/rules/MasterGame.h"
#include "mastermatch/rules/MasterAI.h"
#include "mastermatch/rules/MasterFlowHost.h"
#include "mastermatch/rules/MasterHost.h"
#include "mastermatch/rules/MasterState.h"

#include <cstdio>

void MasterGame::NewGame() {
  state_.StartGame();
  host_.Continue(0);
}

void MasterGame::Step() {
  MasterSnapshot &d = state_.Data();
  host_.Refresh();
  state_.TakeSnapshot();
  if (d.pendingEvent != -1) {
    MasterComment comment{};
    const bool says = ai_.PickComment(state_, d.pendingEvent, comment);
    // Cleared before the comment is reported, or the step cued by its end would pick the same
    // comment again.
    d.pendingEvent = -1;
    if (says) {
      host_.WaitForCue();
      host_.ReportComment(comment, host_.GetSpeed(2));
      return;
    }
  }
  const int s = d.starter, n = 1 - s;
  const bool twoBoards = MasterState::GetBoardCount() == 2;
  const bool computerOpponent = MasterState::IsOpponentComputer();
  if (state_.IsDecided()) {
    // A win of seat 0 over the computer takes two passes: the first sets the flag and starts the
    // animation, and the cue at its end brings the second, which records the result.
    if (!d.gameEndStarted) {
      d.gameEndStarted = 1;
      if (state_.GetResult() == 1 && computerOpponent) {
        host_.WaitForCue();
        host_.StartWinAnimation();
        return;
      }
    }
    // The statistics read the result and the boards, so they must be recorded before StartGame
    // clears both.
    RecordGameStatistics();
    RecordBoardStatistics(s, state_.GetGuessCount(s));
    if (twoBoards)
      RecordBoardStatistics(n, state_.GetGuessCount(n));
    host_.ShowResult();
    d.gameEndStarted = 0;
    state_.StartGame();
    host_.Continue(0);
    return;
  }
  // IsRoundOver is also true for a decided game, but that case has returned above, so only an
  // undecided game played for points gets here.
  if (state_.IsRoundOver()) {
    RecordBoardStatistics(s, state_.GetGuessCount(s));
    host_.ShowResult();
    if (twoBoards)
      RecordBoardStatistics(n, state_.GetGuessCount(n));
    state_.StartRound();
    host_.Continue(0);
    return;
  }
  int p = state_.GetCurrentPlayer();
  // The computer makes its code without waiting for its turn. With starter 0 and both codes
  // missing, the turn is seat 0's on board 1, yet p becomes 1 and the code goes to board 0.
  if (computerOpponent && !state_.Board(1).codeSet)
    p = 1;
  const int codeBoard = 1 - p;
  if (host_.IsBoardShown(codeBoard) && !state_.Board(codeBoard).codeSet) {
    if (MasterHost::IsPlayerComputer(p)) {
      // The first pass only waits, and the flag sends the next one on to make the code.
      if (!d.codePauseDone) {
        d.codePauseDone = 1;
        host_.Continue(host_.GetSpeed(2));
        return;
      }
      d.codePauseDone = 0;
      int8_t code[5];
      ai_.MakeCode(p, MasterState::GetSkill(), code);
      for (int k = 0; k < MasterState::GetPegCount(); ++k)
        PlayPeg(p, codeBoard, -1, k, code[k], false);
      state_.SetCodeHandedIn(codeBoard);
      d.lookAwayShown = 0;
      host_.CloseLid(codeBoard);
    }
    if (!d.lookAwayShown && !computerOpponent) {
      host_.ShowLookAway(codeBoard, p);
      d.lookAwayShown = 1;
    }
    // No wake-up is asked for here; when a person makes the code, HandInCode continues the flow.
    return;
  }
  const int current = state_.GetCurrentPlayer();
  if (current < 0 || !MasterHost::IsPlayerComputer(current))
    return; // a person acts through the display
  // nextGuessPeg drives the computer's turn. With 4 pegs, -1 chooses the guess, 0 to 3 each play
  // one peg in a step of their own, and 4 hands the row in and returns to -1.
  if (d.nextGuessPeg == -1) {
    ai_.MakeGuess(state_, current, MasterState::GetSkill(), d.computerGuess);
    d.nextGuessPeg = 0;
    host_.Continue(host_.GetSpeed(2));
  } else if (d.nextGuessPeg >= MasterState::GetPegCount()) {
    d.nextGuessPeg = -1;
    state_.SetRowHandedIn(1, state_.LastCompleteRow(current));
    host_.PlayHandInSound();
    if (state_.IsRoundOver())
      state_.AddRoundPoints();
    state_.DetermineEvent(1);
    host_.Continue(0);
  } else {
    const int peg = d.nextGuessPeg++;
    if (!PlayPeg(1, 1, -2, peg, d.computerGuess[peg], true))
      host_.Continue(0);
  }
}

// Placing a peg passes all its checks before the state changes, so a refused call leaves the
// boards as they were. The special row, position and colour values are replaced by real ones on
// the way.
bool MasterGame::PlayPeg(int p, int b, int r, int k, int c, bool animate) {
  if (state_.IsDecided() || host_.IsScriptBusy() || b < 0 || b > 1)
    return false;
  const int pegs = MasterState::GetPegCount();
  if (r == -2)
    r = state_.GetGuessCount(b);
  // The exception lets the computer fill its code while the turn is already the person's; it
  // covers the code row alone.
  if (p != state_.GetCurrentPlayer() &&
      !(MasterState::IsOpponentComputer() && !state_.Board(1).codeSet && r == -1))
    return false;
  const MasterBoard &board = state_.Board(b);
  if (k == -1) {
    // The row is not yet checked here, so one out of range looks at row 0 just to stay inside the
    // array; the range check below then refuses it.
    for (int i = 0; i < pegs && k == -1; ++i)
      if ((r == -1 ? board.code[i] : board.guess[r < 15 && r >= 0 ? r : 0][i]) < 0)
        k = i;
    if (k == -1)
      return false;
  }
  if (k < 0 || k >= pegs || r < -1 || r >= 15)
    return false;
  if (r == -1 && board.code[k] >= 0)
    return false;
  if (r >= 0) {
    const bool ready = board.codeSet && (MasterState::GetBoardCount() == 1 || state_.Board(1 - b).codeSet);
    // A full row not yet handed in is both the active row and the last complete one, so it takes
    // no more pegs and the next row stays closed.
    if (!ready || r != state_.GetActiveRow(b) || r == state_.LastCompleteRow(b) || board.guess[r][k] >= 0)
      return false;
  }
  if (c == -1)
    c = host_.GetSelectedColour(p);
  if (c < 0 || c >= MasterState::GetColorCount())
    return false;
  char line[100];
  std::snprintf(line, sizeof line, "Playing: player: %d, board: %d, row: %d, pegNum: %d, color %d\n", p, b, r, k, c);
  host_.Debug(line);
  if (r == -1) {
    if (!state_.SetCodePeg(p, k, c)) {
      host_.ShowNoDuplicatesError();
      return false;
    }
  } else {
    state_.SetGuessPeg(p, r, k, c);
  }
  if (animate)
    host_.RunDrop(p, b, r, k, c);
  return true;
}

bool MasterGame::RemovePeg(int p, int b, int r, int k) {
  if (state_.IsDecided() || host_.IsScriptBusy() || p != state_.GetCurrentPlayer() || b < 0 || b > 1 || k < 0 ||
      k >= 5 || r < -1 || r >= 15)
    return false;
  const MasterBoard &board = state_.Board(b);
  if (r == -1) {
    if (board.code[k] < 0)
      return false;
    state_.RemovePeg(b, -1, k);
    return true;
  }
  const bool ready = board.codeSet && (MasterState::GetBoardCount() == 1 || state_.Board(1 - b).codeSet);
  // Unlike PlayPeg, this accepts a full active row, so a peg can still be taken back until the row
  // is handed in.
  if (!ready || r != state_.GetActiveRow(b) || board.guess[r][k] < 0)
    return false;
  state_.RemovePeg(p, r, k);
  return true;
}

namespace {
bool ComputerToMove(const MasterState &state) {
  const int current = state.GetCurrentPlayer();
  return current == 1 && MasterHost::IsPlayerComputer(1);
}
} // namespace

bool MasterGame::HandInCode(int board) {
  // A board's code comes from the other seat, so the current player cannot hand in the code of its
  // own board.
  if (board < 0 || board > 1 || host_.IsScriptBusy() || ComputerToMove(state_) ||
      board == state_.GetCurrentPlayer() || state_.Board(board).codeSet || !state_.IsCodeComplete(board))
    return false;
  state_.SetCodeHandedIn(board);
  state_.Data().lookAwayShown = 0;
  host_.CloseLid(board);
  host_.Continue(0);
  return true;
}

bool MasterGame::HandInRow(int board) {
  if (board < 0 || board > 1 || host_.IsScriptBusy() || ComputerToMove(state_) ||
      board != state_.GetCurrentPlayer())
    return false;
  const int row = state_.LastCompleteRow(board);
  if (row < 0 || state_.Board(board).rowScored[row])
    return false; // the row is not full
  // The order matters: the end of a round is seen only once the row counts as handed in, and
  // DetermineEvent needs the new points to tell whether the game is won.
  state_.SetRowHandedIn(board, row);
  host_.PlayHandInSound();
  if (state_.IsRoundOver()) {
    state_.AddRoundPoints();
    host_.OpenLids();
  }
  state_.DetermineEvent(board);
  host_.Continue(0);
  return true;
}

void MasterGame::RecordGameStatistics() {
  const int result = state_.GetResult(), starter = state_.Data().starter;
  const bool oneBoard = MasterState::GetBoardCount() == 1;
  for (int seat = 0; seat < 2; ++seat) {
    // Seat 0 is always recorded, seat 1 only when a person sits there. The result is 1 or 2 for a
    // win of seat 0 or 1, hence seat + 1, and 3 for a draw.
    if (seat == 1 && !MasterHost::IsPlayerHuman(1))
      continue;
    if (oneBoard && starter != seat)
      continue; // only the code breaker's game counters change
    uint8_t *block = host_.GetSeatBlock(seat);
    if (!block)
      continue;
    MasterSettings s = ReadMasterSettings(block);
    CountMasterGame(s, result == seat + 1, result == 3);
    WriteMasterSettings(s, block);
    host_.WriteSeat(seat);
  }
}

void MasterGame::RecordBoardStatistics(int q, int guesses) {
  if (!MasterHost::IsPlayerHuman(q))
    return;
  uint8_t *block = host_.GetSeatBlock(q);
  if (!block)
    return;
  MasterSettings s = ReadMasterSettings(block);
  // In a two-board game without points, one seat can win while the other's board is neither solved
  // nor full. Such a board counts as played, but its guesses stay out of the mean.
  const bool unfinished = MasterState::GetBoardCount() == 2 && MasterState::GetPointsToWin() == 0 &&
                          !state_.IsBoardSolved(q) && !state_.IsBoardOutOfGuesses(q);
  CountMasterBoard(s, guesses, !unfinished);
  WriteMasterSettings(s, block);
  host_.WriteSeat(q);
}
