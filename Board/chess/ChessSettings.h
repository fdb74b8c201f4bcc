// Chess's 28-byte settings-and-statistics block of the player file: options at 0..11,
// statistics at 12..27, little-endian.
#pragma once
#include <cstdint>

constexpr int kChessSettingsSize = 28;
constexpr int kChessGameId = 5;

struct ChessSettings {
  uint32_t reserved = 2;
  uint8_t board2D = 0;
  uint8_t woodBoard = 0;
  uint8_t playerIsWhite = 1;
  uint8_t alternateColors = 1;
  int32_t skillLevel = 2; // 1 beginner, 2 intermediate, 3 expert
  int32_t gamesPlayed = 0, gamesWon = 0, gamesLost = 0, gamesDrawn = 0;
};

// A null block reads as the defaults.
ChessSettings ReadChessSettings(const uint8_t *block);
void WriteChessSettings(const ChessSettings &settings, uint8_t *block);
void WriteChessOptionDefaults(uint8_t *block); // the statistics stay
void ClearChessStatistics(uint8_t *block);     // the options stay
// The engine level of a skill: 1, 2, 3 give 0, 1, 2; anything else counts as 2.
int ChessLevelOfSkill(int32_t skillLevel);
// The options as the game reads them: a skill outside 1..3 is 2, every flag 0 or 1.
void KeepChessOptionsInRange(ChessSettings &settings);
// One more game played with its result (1 won, 2 lost, else drawn).
void CountChessGame(ChessSettings &settings, int result);
// The options of one block, kept in range, into another; its statistics stay.
void CopyChessOptions(const uint8_t *from, uint8_t *to);
