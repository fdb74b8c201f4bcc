// Chess's 28-byte block of a player file or a saved game from the fuzzer: read, kept in
// range as a saved game's options are, written and read again unchanged.
#include "chess/ChessSettings.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  if (size < kChessSettingsSize)
    return 0;
  ChessSettings s = ReadChessSettings(bytes);
  uint8_t block[kChessSettingsSize];
  WriteChessSettings(s, block);
  if (std::memcmp(block, bytes, kChessSettingsSize) != 0)
    std::abort();
  KeepChessOptionsInRange(s);
  if (s.skillLevel < 1 || s.skillLevel > 3 || s.board2D > 1 || s.woodBoard > 1 || s.playerIsWhite > 1 ||
      s.alternateColors > 1)
    std::abort();
  const int level = ChessLevelOfSkill(ReadChessSettings(bytes).skillLevel);
  if (level < 0 || level > 2)
    std::abort();
  return 0;
}
