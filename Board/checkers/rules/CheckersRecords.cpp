/*
 * Copies the position record to and from raw bytes, and on reading accepts only a consistent one.
 * Checks run on a local copy, from single fields through piece counts to questions put to a
 * CheckersState holding the record. The caller's position is written after the last check has
 * passed.
 */
#include "checkers/rules/CheckersRecords.h"
#include "checkers/rules/CheckersState.h"

#include <cstring>

namespace {
bool OnBoardOrNone(CheckersPoint p) { return p == kNoSquare || CheckersState::IsPointOnBoard(p); }
} // namespace

// The blob needs room for kCheckersBlobSize bytes; the struct's memory layout is the saved format,
// so reordering fields would break old saves.
void WriteCheckersBlob(const CheckersPosition &position, uint8_t *blob) {
  std::memcpy(blob, &position, sizeof position);
}

bool ReadCheckersBlob(const uint8_t *blob, size_t size, int mainColour, CheckersPosition &position) {
  if (!blob || size < kCheckersBlobSize)
    return false;
  CheckersPosition read;
  std::memcpy(&read, blob, sizeof read);
  // currentPlayer must be proved 0 or 1 here, because it later indexes men and kings.
  if ((read.currentPlayer != 0 && read.currentPlayer != 1) || read.result > 5 || read.moveCount < 1)
    return false;
  if (read.event < -1 || read.event > 6 || read.lastWasJump > 1 || read.resultShown > 1 || read.computerWaited > 1)
    return false;
  CheckersState state;
  state.options.colour = mainColour == 1 ? 1 : -1;
  const int colour0 = state.GetPlayerColor(0);
  int men[2] = {0, 0}, kings[2] = {0, 0};
  for (int i = 0; i < 64; ++i) {
    const int v = read.board[i], x = i % 8, y = i / 8;
    const bool dark = (x + y) % 2 == 1;
    if (v < -2 || v > 2 || (!dark && v != 0) || read.kingDirection[i] < -1 || read.kingDirection[i] > 1)
      return false;
    if (v == 0)
      continue;
    // A piece belongs to player 0 when its sign matches that player's colour: with colour0 at -1,
    // a -2 is player 0's king.
    const int player = (v > 0) == (colour0 > 0) ? 0 : 1;
    if (v == 2 || v == -2) {
      // A king has always moved in a direction.
      if (read.kingDirection[i] == 0)
        return false;
      ++kings[player];
    } else {
      // A man on its crowning row is crowned at once.
      if (y == CheckersState::GetCrownRow(player))
        return false;
      ++men[player];
    }
  }
  // With 9 men and 2 kings on the board, kingsMade may be 2 or 3.
  for (int p = 0; p < 2; ++p)
    if (men[p] + kings[p] > 12 || read.kingsMade[p] < kings[p] || read.kingsMade[p] > 12 - men[p])
      return false;
  if (!OnBoardOrNone(read.lastFrom) || !OnBoardOrNone(read.lastTo) || !OnBoardOrNone(read.jumper))
    return false;
  // The record goes into the state first, since CanJump and the later queries are asked of that
  // state.
  state.position = read;
  if (read.jumper != kNoSquare && !state.CanJump(read.jumper, read.currentPlayer))
    return false;
  if (read.result == 0) {
    // A game in progress: nothing moved before the first move, the last move's piece on its
    // square, a multiple jump's piece the one that jumped last, and a move for the mover.
    if ((read.moveCount == 1) != (read.lastTo == kNoSquare) || (read.lastFrom == kNoSquare) != (read.lastTo == kNoSquare))
      return false;
    if (read.moveCount == 1) {
      CheckersState start;
      start.options.colour = state.options.colour;
      start.NewGame();
      if (std::memcmp(start.position.board, read.board, sizeof read.board) != 0)
        return false;
    }
    if (read.lastTo != kNoSquare) {
      // During a multiple jump the turn has not passed, so the last mover is still the current
      // player; otherwise it is the other one.
      const int mover = read.jumper != kNoSquare ? read.currentPlayer : 1 - read.currentPlayer;
      if (CheckersState::GetPieceColor(state.GetBoardPiece(read.lastTo)) != state.GetPlayerColor(mover))
        return false;
    }
    if (read.jumper == kNoSquare) {
      // An opponent with 9 pieces left has lost 3, which limits jumpCount to 1..3. The unsigned
      // subtraction cannot wrap, as more than 12 pieces a side was refused above.
      if (read.jumpCount != 0)
        return false;
    } else if (read.jumper != read.lastTo || read.jumpCount < 1 || read.jumpCount > 12u - (men[1 - read.currentPlayer] + kings[1 - read.currentPlayer]) ||
               !read.lastWasJump) {
      return false;
    }
    if (!state.HasAnyMove(read.currentPlayer, false) || read.resultShown)
      return false;
  } else if (read.computerWaited) {
    return false;
  }
  position = read;
  return true;
}
