// Battling Ships' stored records: the 24-byte settings-and-statistics block of the player
// file and the 168-byte battle record of a saved game. Single bytes and little-endian
// fields; a battle record is checked whole before any of it is used.
#pragma once
#include "battleships/rules/BattleSide.h"

#include <cstddef>
#include <cstdint>

constexpr int kBattleBlockSize = 24;
constexpr int kBattleRecordSize = 168;

struct BattleSettings {
  int32_t missiles = 0;     // 1..6 a turn, 0 varying with the fleet
  uint8_t markSunk = 1;
  uint8_t spare = 0;
  uint8_t miniGrids = 1;
  int32_t skill = 2;        // 1 beginner .. 3 expert
  uint32_t played = 0, wins = 0, tied = 0;
};

// Missiles clamped to 0..6, skill to 1..3 and the two flags to 0/1 as they are read.
BattleSettings ReadBattleSettings(const uint8_t *block);
void WriteBattleSettings(const BattleSettings &settings, uint8_t *block); // leaves bytes 5..7
void WriteBattleDefaults(uint8_t *block);                                 // options only
// One more game played, won or tied.
void CountBattleGame(BattleSettings &settings, bool won, bool tied);
void CopyBattleOptions(const uint8_t *from, uint8_t *to);                 // bytes 0..4, 8..11

void WriteBattleRecord(const BattleSide &one, const BattleSide &two, int turn, int phase, uint8_t *record);
// True when the record is whole and sound: turn and phase in range, square states 0..4,
// each ship of its own type inside the grid with orientation 0/1 and no overlap, hit masks
// within the ship's length, shots at most 100 and hits at most shots, targets -1 or 0..9.
bool BattleRecordIsValid(const uint8_t *record, size_t size);
// Restores both sides from a valid record: grids, ships with their hits, shots and hits;
// the target lists are emptied. False, changing nothing, for an invalid record.
bool ReadBattleRecord(const uint8_t *record, size_t size, BattleSide &one, BattleSide &two);
