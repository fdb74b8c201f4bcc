/*
 * Moves settings between a struct and a byte block with fixed offsets. Options and statistics have
 * separate writers, so saving one leaves the bytes of the other alone. CopyVeriruOptions goes
 * through the struct, so options out of range are replaced on the way.
 */
#include "words/rules/VeriruSettings.h"
#include "common/SaturatingAdd.h"
#include "words/rules/VeriruBytes.h"

using veriru::Get32;
using veriru::Put32;

VeriruSettings ReadVeriruSettings(const uint8_t *block) {
  VeriruSettings s;
  if (!block)
    return s;
  const VeriruSettings d;
  s.turnSeconds = Get32(block);
  if (s.turnSeconds < 30 || s.turnSeconds > 240)
    s.turnSeconds = d.turnSeconds;
  s.winningScore = Get32(block + 4);
  // -1 lies outside 15 to 500 and needs its own exception.
  if (s.winningScore != -1 && (s.winningScore < 15 || s.winningScore > 500))
    s.winningScore = d.winningScore;
  s.noEndingS = block[8] != 0;
  s.endOnClearedBoard = block[9] != 0;
  s.skillLevel = Get32(block + 12);
  if (s.skillLevel < 1 || s.skillLevel > 3)
    s.skillLevel = d.skillLevel;
  // The statistics are taken as stored, with no range test.
  s.gamesPlayed = Get32(block + 16);
  s.gamesWon = Get32(block + 20);
  s.gamesTied = Get32(block + 24);
  return s;
}

void WriteVeriruOptions(const VeriruSettings &s, uint8_t *block) {
  if (!block)
    return;
  Put32(block, s.turnSeconds);
  Put32(block + 4, s.winningScore);
  block[8] = s.noEndingS;
  block[9] = s.endOnClearedBoard;
  Put32(block + 12, s.skillLevel);
}

void WriteVeriruStatistics(const VeriruSettings &s, uint8_t *block) {
  if (!block)
    return;
  Put32(block + 16, s.gamesPlayed);
  Put32(block + 20, s.gamesWon);
  Put32(block + 24, s.gamesTied);
}

void WriteVeriruDefaults(uint8_t *block) { WriteVeriruOptions(VeriruSettings{}, block); }

// A null source writes the defaults; a null target writes nothing.
void CopyVeriruOptions(const uint8_t *from, uint8_t *to) { WriteVeriruOptions(ReadVeriruSettings(from), to); }

// Clamping keeps the nearest limit, where reading falls back to the default: 300 seconds becomes
// 240 here but 120 when read.
int ClampVeriruSeconds(int seconds) { return seconds < 30 ? 30 : seconds > 240 ? 240 : seconds; }
int ClampVeriruScore(int score) { return score < 15 ? 15 : score > 500 ? 500 : score; }

void CountVeriruGames(VeriruSettings &settings, int played, int won, int tied) {
  CountUp(settings.gamesPlayed, played);
  CountUp(settings.gamesWon, won);
  CountUp(settings.gamesTied, tied);
}
