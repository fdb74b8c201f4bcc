/*
 * Converts the settings block to a ChessSettings and back, and updates the options or the
 * statistics inside a block. The block functions read all fields, change their own half and write
 * everything back, which is how the other half survives. Null blocks are never written to.
 */
#include "chess/ChessSettings.h"
#include "common/LittleEndian.h"
#include "common/SaturatingAdd.h"

#include <initializer_list>

ChessSettings ReadChessSettings(const uint8_t *block) {
  ChessSettings s;
  if (!block)
    return s;
  // These offsets must match those in WriteChessSettings. Flag bytes and skill are taken as
  // stored; KeepChessOptionsInRange is a separate step.
  s.reserved = GetLE32(block);
  s.board2D = block[4];
  s.woodBoard = block[5];
  s.playerIsWhite = block[6];
  s.alternateColors = block[7];
  s.skillLevel = static_cast<int32_t>(GetLE32(block + 8));
  s.gamesPlayed = static_cast<int32_t>(GetLE32(block + 12));
  s.gamesWon = static_cast<int32_t>(GetLE32(block + 16));
  s.gamesLost = static_cast<int32_t>(GetLE32(block + 20));
  s.gamesDrawn = static_cast<int32_t>(GetLE32(block + 24));
  return s;
}

void WriteChessSettings(const ChessSettings &s, uint8_t *block) {
  if (!block)
    return;
  PutLE32(block, s.reserved);
  block[4] = s.board2D;
  block[5] = s.woodBoard;
  block[6] = s.playerIsWhite;
  block[7] = s.alternateColors;
  PutLE32(block + 8, static_cast<uint32_t>(s.skillLevel));
  PutLE32(block + 12, static_cast<uint32_t>(s.gamesPlayed));
  PutLE32(block + 16, static_cast<uint32_t>(s.gamesWon));
  PutLE32(block + 20, static_cast<uint32_t>(s.gamesLost));
  PutLE32(block + 24, static_cast<uint32_t>(s.gamesDrawn));
}

void WriteChessOptionDefaults(uint8_t *block) {
  if (!block)
    return;
  ChessSettings s = ReadChessSettings(block);
  const ChessSettings defaults;
  s.reserved = defaults.reserved;
  s.board2D = defaults.board2D;
  s.woodBoard = defaults.woodBoard;
  s.playerIsWhite = defaults.playerIsWhite;
  s.alternateColors = defaults.alternateColors;
  s.skillLevel = defaults.skillLevel;
  WriteChessSettings(s, block);
}

void ClearChessStatistics(uint8_t *block) {
  if (!block)
    return;
  ChessSettings s = ReadChessSettings(block);
  s.gamesPlayed = s.gamesWon = s.gamesLost = s.gamesDrawn = 0;
  WriteChessSettings(s, block);
}

int ChessLevelOfSkill(int32_t skillLevel) {
  switch (skillLevel) {
  case 1:
    return 0;
  case 3:
    return 2;
  default:
    return 1;
  }
}

// The loop goes over pointers, so it changes s itself: a flag byte of 7 becomes 1, and a skill of
// 0 or 9 becomes 2.
void KeepChessOptionsInRange(ChessSettings &s) {
  if (s.skillLevel < 1 || s.skillLevel > 3)
    s.skillLevel = 2;
  for (uint8_t *flag : {&s.board2D, &s.woodBoard, &s.playerIsWhite, &s.alternateColors})
    *flag = *flag != 0;
}

// One result counter goes up along with gamesPlayed; a result of 0 or 3 lands in gamesDrawn.
void CountChessGame(ChessSettings &s, int result) {
  CountUp(s.gamesPlayed);
  CountUp(result == 1 ? s.gamesWon : result == 2 ? s.gamesLost : s.gamesDrawn);
}

// Only the source's options are put in range. A null source supplies the defaults, and a null
// target makes the final write do nothing.
void CopyChessOptions(const uint8_t *from, uint8_t *to) {
  ChessSettings saved = ReadChessSettings(from);
  KeepChessOptionsInRange(saved);
  ChessSettings s = ReadChessSettings(to);
  s.reserved = saved.reserved;
  s.board2D = saved.board2D;
  s.woodBoard = saved.woodBoard;
  s.alternateColors = saved.alternateColors;
  s.playerIsWhite = saved.playerIsWhite;
  s.skillLevel = saved.skillLevel;
  WriteChessSettings(s, to);
}
