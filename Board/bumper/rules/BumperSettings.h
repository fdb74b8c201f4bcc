// The 36-byte Bumper block of a player file: the options (colours of players 0 to 3, pieces
// per player, computer skill, turbo spaces) and the games played and won. Read field by
// field; values out of range read as their defaults.
#pragma once
#include <cstdint>

constexpr int kBumperSettingsSize = 36;

struct BumperSettings {
  int32_t pieceColor[4] = {0, 2, 1, 3};
  int32_t piecesPerPlayer = 4;
  int32_t skillLevel = 2;
  bool turboSpaces = true;
  int32_t gamesPlayed = 0;
  int32_t gamesWon = 0;
};

// Colours outside 0..3 or repeated read as 0, 2, 1, 3; pieces outside 2..4 as 4; skill
// outside 1..3 as 2. A null block gives the defaults.
BumperSettings ReadBumperSettings(const uint8_t *block);
void WriteBumperSettings(const BumperSettings &settings, uint8_t *block); // padding untouched
void WriteBumperDefaults(uint8_t *block);                                // options only
void CopyBumperOptions(const uint8_t *from, uint8_t *to);                // options only
void ClearBumperStatistics(uint8_t *block);
// One more game played, and won; a count read at its top stays there.
void CountBumperGame(BumperSettings &settings, bool won);
