/*
 * Converts the settings block between its fixed byte layout and a struct of options and
 * statistics. Read replaces bad options with the defaults but takes the statistics as stored, so
 * whatever passes through Read and then Write comes out with its options in range. The static
 * helpers work on raw blocks and change one half, options or statistics, while the other half
 * stays.
 */
#include "doublecross/rules/DblCrossSettings.h"
#include "common/SaturatingAdd.h"

#include "doublecross/rules/DblCrossBytes.h"

using namespace dblbytes;

void DblCrossSettings::Read(const uint8_t *b) {
  const DblCrossSettings defaults;
  uint8_t *options[] = {&colouredBombs, &directionalBombs, &bonusSpaces, &blockSpaces,
                        &mysterySpaces, &verbose,          &gridMode};
  // Any nonzero byte reads as 1, so a block holding 7 here is written back as 1.
  for (int i = 0; i < 7; ++i)
    *options[i] = b[i] ? 1 : 0;
  timeLimit = U16(b, 8);
  if (timeLimit != 0 && timeLimit != 30 && timeLimit != 45 && timeLimit != 60)
    timeLimit = defaults.timeLimit;
  minWordSize = U16(b, 10);
  if (minWordSize != 3 && minWordSize != 4)
    minWordSize = defaults.minWordSize;
  skill = b[12] >= 1 && b[12] <= 3 ? b[12] : defaults.skill;
  // Bit c of seen marks colour c as taken. One bad seat resets all four: 2, 2, 3, 4 fails at the
  // second 2 and becomes 1, 2, 3, 4, since replacing that seat alone could create a new duplicate.
  unsigned seen = 0;
  bool distinct = true;
  for (int p = 0; p < 4; ++p) {
    colour[p] = I32(b, 16 + 4 * p);
    if (colour[p] < 1 || colour[p] > 4 || (seen & (1u << colour[p])))
      distinct = false;
    else
      seen |= 1u << colour[p];
  }
  if (!distinct)
    for (int p = 0; p < 4; ++p)
      colour[p] = defaults.colour[p];
  numPlayers = U16(b, 32);
  if (numPlayers < 2 || numPlayers > 4)
    numPlayers = defaults.numPlayers;
  gamesPlayed = I32(b, 36);
  winCount = I32(b, 40);
  gamesTied = I32(b, 44);
  for (int i = 0; i < 3; ++i)
    highScore[i] = I32(b, 48 + 4 * i);
}

void DblCrossSettings::Write(uint8_t *b) const {
  const uint8_t options[] = {colouredBombs, directionalBombs, bonusSpaces, blockSpaces,
                             mysterySpaces, verbose,          gridMode};
  for (int i = 0; i < 7; ++i)
    b[i] = options[i];
  Put16(b, 8, timeLimit);
  Put16(b, 10, minWordSize);
  b[12] = skill;
  for (int p = 0; p < 4; ++p)
    Put32(b, 16 + 4 * p, colour[p]);
  Put16(b, 32, numPlayers);
  Put32(b, 36, gamesPlayed);
  Put32(b, 40, winCount);
  Put32(b, 44, gamesTied);
  for (int i = 0; i < 3; ++i)
    Put32(b, 48 + 4 * i, highScore[i]);
}

void DblCrossSettings::SetDefaults() {
  // Copied field by field because assigning the whole struct would also clear the statistics.
  const DblCrossSettings d;
  colouredBombs = d.colouredBombs;
  directionalBombs = d.directionalBombs;
  bonusSpaces = d.bonusSpaces;
  blockSpaces = d.blockSpaces;
  mysterySpaces = d.mysterySpaces;
  verbose = d.verbose;
  gridMode = d.gridMode;
  timeLimit = d.timeLimit;
  minWordSize = d.minWordSize;
  skill = d.skill;
  for (int p = 0; p < 4; ++p)
    colour[p] = d.colour[p];
  numPlayers = d.numPlayers;
}

void DblCrossSettings::ClearStatistics() {
  gamesPlayed = winCount = gamesTied = 0;
  for (int32_t &h : highScore)
    h = 0;
}

void DblCrossSettings::WriteStatistics(const DblCrossSettings &from, uint8_t *b) {
  Put32(b, 36, from.gamesPlayed);
  Put32(b, 40, from.winCount);
  Put32(b, 44, from.gamesTied);
  for (int i = 0; i < 3; ++i)
    Put32(b, 48 + 4 * i, from.highScore[i]);
}

void DblCrossSettings::CopyOptions(const uint8_t *from, uint8_t *to) {
  DblCrossSettings saved, own;
  saved.Read(from);
  own.Read(to);
  // Write stores every field, so the target's own statistics must replace those read from the
  // source before it runs.
  saved.gamesPlayed = own.gamesPlayed;
  saved.winCount = own.winCount;
  saved.gamesTied = own.gamesTied;
  for (int i = 0; i < 3; ++i)
    saved.highScore[i] = own.highScore[i];
  saved.Write(to);
}

void DblCrossSettings::CountGame(bool won, bool tied) {
  CountUp(gamesPlayed);
  CountUp(winCount, won);
  CountUp(gamesTied, tied);
}
