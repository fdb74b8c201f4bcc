// The 128-byte saved-game blob and the 24-byte settings-and-statistics block, byte for
// byte, little-endian.
#pragma once
#include "chinesecheckers/rules/ChineseTypes.h"

#include <cstddef>
#include <cstdint>

constexpr size_t kChineseBlobSize = 128;
constexpr size_t kChineseBlockSize = 24;

void WriteChineseRecord(const ChineseStateRecord &record, uint8_t *blob);
// Checks the blob first and refuses a damaged one: the first player a seat in the game,
// flags 0/1, every seat in the game on a distinct position 0..5 with a distinct colour
// 0..5, moves -1 or more and ten checkers, all of them on distinct points 0..120. A seat
// outside the game has position -1. `seated`, when given, must match the seats in the game.
// And what no game reaches: the seats' triangles not those a game is set up with, some seats
// begun and others not, more checkers off their start points than moves, a checker in its
// target with the entered flag clear (or the flag set before a move), moves that clockwise
// turns from the first player do not leave, or a flag the turn driver does not set there.
bool ReadChineseRecord(const uint8_t *blob, size_t size, ChineseStateRecord &record,
                       const bool *seated = nullptr);

struct ChineseSettings {
  uint8_t reserved = 0;
  int8_t whoStarts = -1;
  uint8_t showTarget = 1;
  uint32_t skill = 2;
  uint32_t played = 0;
  uint32_t wins = 0;
  uint32_t fewestMoves = 0;
  float averageMoves = 0.0f;
};

// The first player -1 or a seat, the flag 0/1 and the skill 1..3 as read; else their defaults.
ChineseSettings ReadChineseSettings(const uint8_t *block);
void WriteChineseSettings(const ChineseSettings &settings, uint8_t *block);
void WriteChineseDefaults(uint8_t *block); // the options only; the statistics stay
void ClearChineseStatistics(uint8_t *block);
void CopyChineseOptions(const uint8_t *from, uint8_t *to); // bytes 0..7, as read
ChineseOptions OptionsOf(const ChineseSettings &settings); // skill outside 1..3 reads as 2
// Records one finished game of `moves` moves: played, wins, fewest and the running mean.
void AddChineseGame(ChineseSettings &settings, int32_t moves, bool won);
