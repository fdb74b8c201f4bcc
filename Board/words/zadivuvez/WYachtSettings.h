// The 140-byte Zadi Vuvez block of every player file and saved game: options, the score
// card of each seat and the statistics per score-card level.
#pragma once
#include <cstdint>

constexpr int WYACHT_SETTINGS_SIZE = 140;

struct WYachtSettings {
  int16_t scoreCard[4] = {1, 1, 1, 1};
  uint8_t clearWord = 1, returnDice = 1, popupHelp = 1;
  uint8_t reserved11 = 0;
  int16_t numPlayers = 2;
  int16_t soloGames[3] = {}, multiGames[3] = {}, winCount[3] = {}, gamesTied[3] = {};
  int16_t highScore[3] = {}, lowScore[3] = {};
  uint8_t reserved50[2] = {};
  int32_t scoreSum[3] = {};
  int16_t mostWords = 0;
  int16_t yachts[3] = {}, bonusWords[3] = {}, bestScorer[3] = {};
  char longWords[5][11] = {};
  uint8_t reserved139 = 0;

  // Reads a block: texts terminated, score cards outside 1..3 read as 1, the three options
  // as 0/1, players outside 1..4 as 2.
  void Read(const uint8_t in[WYACHT_SETTINGS_SIZE]);
  // Writes every field; the reserved bytes keep what the block held.
  void Write(uint8_t out[WYACHT_SETTINGS_SIZE]) const;
  int16_t ScoreCard(int seat) const;
  void SetDefaults();      // options, players and score cards; mostWords 0
  void ClearStatistics();  // every statistic 0, the longest words ""
  int32_t AverageScore(int level) const;
  // One more game at a score-card level (0..2): alone, or with others and won or tied.
  void CountGame(int level, bool solo, bool won, bool tied);
  // A game's total, a yacht made and bonus words found, added at a level. Counts and sums
  // read at their limits stay there.
  void AddScore(int level, int total, bool yacht, int bonusWords);
  // The score cards, options and players of one block, as read, into another; its
  // statistics stay.
  static void CopyOptions(const uint8_t from[WYACHT_SETTINGS_SIZE], uint8_t to[WYACHT_SETTINGS_SIZE]);
};
