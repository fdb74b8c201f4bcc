// Var Urar Ezuze's 64-byte block in the player file: options and statistics, little-endian.
#pragma once
#include <cstdint>

constexpr int kMahjongBlockSize = 64;
constexpr int kMahjongLayoutNameChars = 16; // and a NUL

struct MahjongTilesSettings {
  uint32_t startChoice = 1; // 1 classic game, 3 layout maker
  uint8_t useTimer = 0;
  int8_t turnSeconds = 30; // 15, 30, 45 or 60
  uint8_t faceDown = 0;
  char layoutName[kMahjongLayoutNameChars + 1] = {};
  uint32_t tileSet = 0; // 0 Chinese, 1 Egyptian
  uint32_t soloPlayed = 0, soloWins = 0;
  double soloAverage = 0.0;
  int32_t soloStreak = 0;
  uint32_t challengePlayed = 0, challengeWins = 0, challengeTies = 0;
};

MahjongTilesSettings ReadMahjongSettings(const uint8_t *block);
// Offset 36 is reserved and never written.
void WriteMahjongSettings(const MahjongTilesSettings &settings, uint8_t *block);
void WriteMahjongDefaults(uint8_t *block, const char *classicName); // options only
void ClearMahjongStatistics(uint8_t *block);
// Seconds a turn as used: the stored value when it is one of 15, 30, 45, 60, else 30.
int MahjongTurnSeconds(const MahjongTilesSettings &settings);
// One more solo game, of `pairs` pairs, won or lost: the mean and the streak of wins
// (positive) or losses (negative) move with it.
void CountMahjongSoloGame(MahjongTilesSettings &settings, int pairs, bool won);
// One more challenge game, won or tied.
void CountMahjongChallengeGame(MahjongTilesSettings &settings, bool won, bool tied);
// The options of one block into another, each as the game takes it: the start 1 or 3, the
// flags 0/1, the seconds as used, the tile set 0/1, the layout name ended and padded with
// zeros. The statistics stay.
void CopyMahjongOptions(const uint8_t *from, uint8_t *to);
