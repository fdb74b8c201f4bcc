// A saved Master Match game from the fuzzer: the blob check, and on a blob it accepts, the
// round trip and the rules and computer on its boards.
#include "mastermatch/rules/MasterAI.h"
#include "mastermatch/rules/MasterState.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  MasterState state;
  if (!state.Restore(bytes, size))
    return 0;
  uint8_t again[kMasterSnapshotSize];
  state.CopySnapshot(again);
  MasterState reread;
  if (!reread.Restore(again, sizeof again))
    std::abort();
  const MasterTurn turn = state.GetTurn();
  state.DetermineEvent(turn.player < 0 ? 0 : turn.player);
  (void)state.GetResult();
  for (int board = 0; board < 2; ++board) {
    int w, b;
    for (int row = 0; row < 15; ++row)
      (void)state.ScoreRow(board, row, w, b);
    (void)state.GetRoundPoints(board);
  }
  MasterAI ai;
  int8_t guess[5];
  ai.MakeGuess(state, 1, 3, guess);
  return 0;
}
