// The 28-byte Dominoes block of a player file: options at offsets 0..14, offset 15 reserved,
// the statistics at 16..27. Fields out of range are read as their defaults.
#pragma once
#include <cstdint>

namespace dom {
constexpr int kBlockSize = 28;
enum GameType { kBlock = 1, kDraw = 2, kSebastopol = 3, kFives = 4 };
} // namespace dom

struct DominoesSettings {
  int32_t skill = 2;
  int16_t bonesInHand = 7;
  int16_t winningScore = 100;
  bool startWithHighest = false;
  bool leaveTwo = false;
  bool mustPlay = true;
  uint8_t branchCount = 4;
  int16_t variation = dom::kFives;
  bool sproutRule = true;
  int32_t played = 0, wins = 0, ties = 0;
};

DominoesSettings ReadDominoesSettings(const uint8_t *block); // null: the defaults
// Writes the options and the statistics; offset 15 is left as it is.
void WriteDominoesSettings(const DominoesSettings &settings, uint8_t *block);
void WriteDominoesDefaults(uint8_t *block); // options only
void CopyDominoesOptions(const uint8_t *from, uint8_t *to); // options only, as read
void WriteDominoesStatistics(const DominoesSettings &settings, uint8_t *block); // offsets 16..27 only
// One more match played, won, and tied by `tiedHands` of the person's hands.
void CountDominoesGame(DominoesSettings &settings, bool won, int tiedHands);
