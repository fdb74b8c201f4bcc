// A Mancala settings block from the fuzzer: every option reads within its range, totals
// are never 0, and a game on the block plays without losing a stone.
#include "MancalaFuzzHost.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  MancalaFuzzHost host;
  std::memcpy(host.block, bytes, size < sizeof host.block ? size : sizeof host.block);
  const MancalaSettings s = ReadMancalaSettings(host.block);
  if (s.startingPlayer > 2 || s.showCounts > 1 || s.stonesPerPit < 3 || s.stonesPerPit > 6 || s.skill < 1 ||
      s.skill > 3 || s.highScoreTotal <= 0 || s.captureTotal <= 0)
    std::abort();
  MancalaGame game(host);
  host.Play(game, 20);
  if (host.scoreDialog)
    game.RecordStatistics();
  return 0;
}
