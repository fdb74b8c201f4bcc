// A Mancala settings block from the fuzzer, through its reader directly: every option
// reads within its range, totals are never 0, what is read writes back as it was read,
// and one more game on counts at any value neither overflows nor loses the options.
#include "mancala/rules/MancalaSettings.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  uint8_t block[kMancalaSettingsSize] = {};
  std::memcpy(block, bytes, size < sizeof block ? size : sizeof block);
  MancalaSettings s = ReadMancalaSettings(block);
  if (s.startingPlayer > 2 || s.showCounts > 1 || s.stonesPerPit < 3 || s.stonesPerPit > 6 || s.skill < 1 ||
      s.skill > 3 || s.highScoreTotal <= 0 || s.captureTotal <= 0)
    std::abort();
  uint8_t again[kMancalaSettingsSize] = {};
  WriteMancalaSettings(s, again);
  const MancalaSettings back = ReadMancalaSettings(again);
  if (back.startingPlayer != s.startingPlayer || back.stonesPerPit != s.stonesPerPit || back.skill != s.skill ||
      back.played != s.played || back.wins != s.wins || back.ties != s.ties || back.highScore != s.highScore ||
      back.highScoreTotal != s.highScoreTotal || back.largestCapture != s.largestCapture ||
      back.captureTotal != s.captureTotal)
    std::abort();
  const bool won = size > sizeof block && (bytes[sizeof block] & 1), tied = !won && size > sizeof block;
  const MancalaSettings before = s;
  CountMancalaGame(s, won, tied);
  if (s.played < before.played || s.wins < before.wins || s.ties < before.ties ||
      s.stonesPerPit != before.stonesPerPit || s.skill != before.skill)
    std::abort();
  return 0;
}
