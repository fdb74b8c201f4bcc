// The 28-byte Veriru block of a player file and of saved games: options at 0..13 (10..11
// reserved), statistics at 16..27. Options out of range read as their defaults.
#pragma once
#include <cstdint>

namespace veriru {
constexpr int kSettingsSize = 28;
}

struct VeriruSettings {
  int32_t turnSeconds = 120;
  int32_t winningScore = -1; // -1: by the number of seated players
  bool noEndingS = false;
  bool endOnClearedBoard = false;
  int32_t skillLevel = 2;
  int32_t gamesPlayed = 0, gamesWon = 0, gamesTied = 0;
};

VeriruSettings ReadVeriruSettings(const uint8_t *block); // null: the defaults
void WriteVeriruOptions(const VeriruSettings &settings, uint8_t *block);    // 0..9 and 12..15
void WriteVeriruStatistics(const VeriruSettings &settings, uint8_t *block); // 16..27
void WriteVeriruDefaults(uint8_t *block);                                  // options only
void CopyVeriruOptions(const uint8_t *from, uint8_t *to);                  // as read
int ClampVeriruSeconds(int seconds);                                        // 30..240
int ClampVeriruScore(int score);                                            // 15..500
// Adds a game's tally; a count read at its top stays there.
void CountVeriruGames(VeriruSettings &settings, int played, int won, int tied);
