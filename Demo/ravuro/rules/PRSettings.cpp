/*
 * Converts the settings block to a PRSettings and back, and edits blocks in place. The functions
 * that change part of a block read it whole, replace some fields and write it whole again, so
 * options out of range are also put right on the way.
 */
#include "Demo/ravuro/rules/PRSettings.h"
#include "common/SaturatingAdd.h"
#include "common/LittleEndian.h"

namespace {
int32_t Field(const uint8_t *block, int i) { return int32_t(GetLE32(block + 4 * i)); }
int32_t InRange(int32_t value, int32_t low, int32_t high, int32_t fallback) {
  return value >= low && value <= high ? value : fallback;
}
} // namespace

PRSettings ReadPRSettings(const uint8_t *block) {
  PRSettings d, s;
  // Without a block the result is a full set of defaults.
  if (!block)
    return s;
  s.matchLength = InRange(Field(block, 0), 0, 1, d.matchLength);
  s.startRound = InRange(Field(block, 1), 0, 2, d.startRound);
  s.reserved = Field(block, 2);
  s.controls1 = InRange(Field(block, 3), 0, 2, d.controls1);
  s.controls2 = InRange(Field(block, 4), 0, 2, d.controls2);
  s.pieceStyle = InRange(Field(block, 5), 0, 1, d.pieceStyle);
  s.boardStyle = InRange(Field(block, 6), 0, 1, d.boardStyle);
  s.onePlayerGames = Field(block, 7);
  s.bestRound = Field(block, 8);
  s.twoPlayerGames = Field(block, 9);
  s.twoPlayerWins = Field(block, 10);
  return s;
}

void WritePRSettings(const PRSettings &s, uint8_t *block) {
  if (!block)
    return;
  // The order here is the block's layout and has to match the indices in ReadPRSettings and
  // ClearPRStatistics.
  const int32_t values[11] = {s.matchLength, s.startRound, s.reserved, s.controls1, s.controls2, s.pieceStyle,
                              s.boardStyle, s.onePlayerGames, s.bestRound, s.twoPlayerGames, s.twoPlayerWins};
  for (int i = 0; i < 11; i++)
    PutLE32(block + 4 * i, uint32_t(values[i]));
}

void WritePRDefaults(uint8_t *block) {
  if (!block)
    return;
  // The old block is read first so that its four statistics survive the rewrite.
  PRSettings s = ReadPRSettings(block);
  const PRSettings d;
  s.matchLength = d.matchLength, s.startRound = d.startRound, s.reserved = d.reserved;
  s.controls1 = d.controls1, s.controls2 = d.controls2, s.pieceStyle = d.pieceStyle, s.boardStyle = d.boardStyle;
  WritePRSettings(s, block);
}

void CopyPROptions(const uint8_t *from, uint8_t *to) {
  if (!from || !to)
    return;
  PRSettings s = ReadPRSettings(from);
  // The target's own statistics are read before it is overwritten, so a copy never carries over
  // another block's counts.
  const PRSettings own = ReadPRSettings(to);
  s.onePlayerGames = own.onePlayerGames, s.bestRound = own.bestRound;
  s.twoPlayerGames = own.twoPlayerGames, s.twoPlayerWins = own.twoPlayerWins;
  WritePRSettings(s, to);
}

void ClearPRStatistics(uint8_t *block) {
  if (!block)
    return;
  // Values 7 to 10 are the statistics, bytes 28 to 43.
  for (int i = 7; i < 11; i++)
    PutLE32(block + 4 * i, 0);
}

void CountPRGame(PRSettings &settings, bool twoPlayers, bool won) {
  if (!twoPlayers) {
    CountUp(settings.onePlayerGames);
    return;
  }
  CountUp(settings.twoPlayerGames);
  CountUp(settings.twoPlayerWins, won);
}
