// The Ravuro Zuziv block of a player's file and of saved games: 44 bytes, eleven 32-bit
// signed little-endian values (seven options, then four statistics).
#pragma once
#include <cstdint>

struct PRSettings {
  static constexpr int kSize = 44;
  int32_t matchLength = 1; // 0 one round, 1 first to two round wins
  int32_t startRound = 0;  // 0, 1, 2: rounds 1, 5, 14
  int32_t reserved = 1;
  int32_t controls1 = 0; // 0 arrows and Space, 1 "A" "D" "S", 2 mouse
  int32_t controls2 = 2;
  int32_t pieceStyle = 0;
  int32_t boardStyle = 0;
  int32_t onePlayerGames = 0;
  int32_t bestRound = 0;
  int32_t twoPlayerGames = 0;
  int32_t twoPlayerWins = 0;
};

// Options out of their ranges read as their defaults; statistics as they stand.
PRSettings ReadPRSettings(const uint8_t *block);
void WritePRSettings(const PRSettings &settings, uint8_t *block);
void WritePRDefaults(uint8_t *block);   // the seven options; the statistics untouched
void ClearPRStatistics(uint8_t *block); // the four statistics; the options untouched
void CopyPROptions(const uint8_t *from, uint8_t *to); // the seven options, as read
// One more game alone, or with two players (won or not); a count read at its top stays there.
void CountPRGame(PRSettings &settings, bool twoPlayers, bool won);
