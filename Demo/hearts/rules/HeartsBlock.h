// The Hearts block of the player file (32 bytes, little-endian): the options (the first 16
// bytes, HeartsOptions.h) and the statistics. Reading it checks each field; a bad option
// reads as its default, a negative count as 0.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int kHeartsBlockSize = 32;
constexpr int kGamesPlayedAt = 16, kWinsAt = 20, kLowestWinAt = 24, kMoonsAt = 28;

struct HeartsBlock {
  bool queenBreaksHearts = true, pointsOnFirstTrick = false, twoOfClubsLeads = true;
  int32_t passMode = 1;
  bool autoFinish = true;
  bool handOrderAscending = false;
  int32_t skill = 2;
  int32_t gamesPlayed = 0, wins = 0, lowestWin = 100, moons = 0;
};

// Every field of a block of size bytes; a short block gives the defaults for what is missing.
HeartsBlock ReadHeartsBlock(const uint8_t *block, size_t size);
void WriteHeartsOptionDefaults(uint8_t *block); // the option fields only
void ClearHeartsStatistics(uint8_t *block);     // lowest winning score back to 100
void CopyHeartsOptions(const uint8_t *from, uint8_t *to); // as read
void RecordHeartsGameEnd(uint8_t *block, bool won, int32_t score);
void RecordHeartsMoon(uint8_t *block);
// The statistics row of the wins: "2 (66.67%)", or "0" with no game played.
std::string HeartsWinsText(int32_t wins, int32_t gamesPlayed);
