/*
 * Converts the options and game counts between BumperSettings and a byte block at fixed offsets,
 * going through Get and Put so that the layout never depends on the struct's. Option writes share
 * WriteOptions, which stops at byte 24, so restoring defaults or copying options keeps the
 * player's counts.
 */
#include "bumper/rules/BumperSettings.h"
#include "common/SaturatingAdd.h"
#include "common/LittleEndian.h"

namespace {
int32_t Get(const uint8_t *p) { return static_cast<int32_t>(GetLE32(p)); }
void Put(uint8_t *p, int32_t v) { PutLE32(p, static_cast<uint32_t>(v)); }

void WriteOptions(const BumperSettings &s, uint8_t *block) {
  for (int i = 0; i < 4; ++i)
    Put(block + 4 * i, s.pieceColor[i]);
  Put(block + 16, s.piecesPerPlayer);
  Put(block + 20, s.skillLevel);
  block[24] = s.turboSpaces ? 1 : 0;
}
} // namespace

BumperSettings ReadBumperSettings(const uint8_t *block) {
  BumperSettings s;
  if (!block)
    return s;
  // The colours stand or fall together: 0, 2, 2, 3 fails on the repeat and all four defaults stay.
  // The range tests come first because the value then indexes seen.
  bool coloursOk = true, seen[4] = {};
  int32_t colours[4];
  for (int i = 0; i < 4; ++i) {
    colours[i] = Get(block + 4 * i);
    if (colours[i] < 0 || colours[i] > 3 || seen[colours[i]])
      coloursOk = false;
    else
      seen[colours[i]] = true;
  }
  if (coloursOk)
    for (int i = 0; i < 4; ++i)
      s.pieceColor[i] = colours[i];
  const int32_t pieces = Get(block + 16), skill = Get(block + 20);
  s.piecesPerPlayer = pieces >= 2 && pieces <= 4 ? pieces : 4;
  s.skillLevel = skill >= 1 && skill <= 3 ? skill : 2;
  s.turboSpaces = block[24] != 0;
  s.gamesPlayed = Get(block + 28);
  s.gamesWon = Get(block + 32);
  return s;
}

void WriteBumperSettings(const BumperSettings &s, uint8_t *block) {
  if (!block)
    return;
  WriteOptions(s, block);
  Put(block + 28, s.gamesPlayed);
  Put(block + 32, s.gamesWon);
}

void WriteBumperDefaults(uint8_t *block) {
  if (block)
    WriteOptions(BumperSettings{}, block);
}

// Going through the reader means that out-of-range options in the source arrive as defaults.
void CopyBumperOptions(const uint8_t *from, uint8_t *to) {
  if (from && to)
    WriteOptions(ReadBumperSettings(from), to);
}

void ClearBumperStatistics(uint8_t *block) {
  if (!block)
    return;
  Put(block + 28, 0);
  Put(block + 32, 0);
}

void CountBumperGame(BumperSettings &settings, bool won) {
  CountUp(settings.gamesPlayed);
  CountUp(settings.gamesWon, won);
}
