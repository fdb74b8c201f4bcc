#include "checkers/rules/CheckersRecords.h"
#include "checkers/rules/CheckersState.h"

#include <cstring>

namespace {
bool OnBoardOrNone(CheckersPoint p) { return p == kNoSquare || CheckersState::IsPointOnBoard(p); }
} // namespace

void WriteCheckersBlob(const CheckersPosition &position, uint8_t *blob) {
  std::memcpy(blob, &position, sizeof position);
}

bool ReadCheckersBlob(const uint8_t *blob, size_t size, int mainColour, CheckersPosition &position) {
  if (!blob || size < kCheckersBlobSize)
    return false;
  CheckersPosition read;
  std::memcpy(&read, blob, sizeof read);
  if ((read.currentPlayer != 0 && read.currentPlayer != 1) || read.result > 5)
    return false;
  int pieces[2] = {0, 0};
  for (int i = 0; i < 64; ++i) {
    const int v = read.board[i];
    const bool dark = (i % 8 + i / 8) % 2 == 1;
    if (v < -2 || v > 2 || (!dark && v != 0) || read.kingDirection[i] < -1 || read.kingDirection[i] > 1)
      return false;
    if (v != 0)
      ++pieces[v > 0];
  }
  if (pieces[0] > 12 || pieces[1] > 12)
    return false;
  if (!OnBoardOrNone(read.lastFrom) || !OnBoardOrNone(read.lastTo) || !OnBoardOrNone(read.jumper))
    return false;
  if (read.jumper != kNoSquare) {
    CheckersState state;
    state.options.colour = mainColour == 1 ? 1 : -1;
    state.position = read;
    if (!state.CanJump(read.jumper, read.currentPlayer))
      return false;
  }
  position = read;
  return true;
}
