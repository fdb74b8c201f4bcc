// The 60-byte Double Cross block of every player file and saved game: the options, the
// seats' tile colours and the statistics.
#pragma once
#include <cstdint>

constexpr int DBLCROSS_SETTINGS_SIZE = 60;

struct DblCrossSettings {
  uint8_t colouredBombs = 1, directionalBombs = 0, bonusSpaces = 1, blockSpaces = 0, mysterySpaces = 1;
  uint8_t verbose = 1, gridMode = 0;
  uint16_t timeLimit = 0;   // seconds: 0, 30, 45 or 60
  uint16_t minWordSize = 3; // 3 or 4
  uint8_t skill = 2;        // 1..3
  int32_t colour[4] = {1, 2, 3, 4};
  uint16_t numPlayers = 2;
  int32_t gamesPlayed = 0, winCount = 0, gamesTied = 0;
  int32_t highScore[3] = {}; // by number of players - 2

  // Reads a block; an option out of range (skill, time, word size, players, colours not
  // four distinct codes 1-4) reads as its default.
  void Read(const uint8_t in[DBLCROSS_SETTINGS_SIZE]);
  // Writes every field; the reserved bytes keep what the block held.
  void Write(uint8_t out[DBLCROSS_SETTINGS_SIZE]) const;
  void SetDefaults();     // the options (offsets 0-35)
  void ClearStatistics(); // offsets 36-59
  // One more game played, won or tied; a count read at its top stays there.
  void CountGame(bool won, bool tied);
  // Writes only the statistics (offsets 36-59) of a record into a block.
  static void WriteStatistics(const DblCrossSettings &from, uint8_t out[DBLCROSS_SETTINGS_SIZE]);
  // The options of one block, as read, into another; its statistics stay.
  static void CopyOptions(const uint8_t from[DBLCROSS_SETTINGS_SIZE], uint8_t to[DBLCROSS_SETTINGS_SIZE]);
};
