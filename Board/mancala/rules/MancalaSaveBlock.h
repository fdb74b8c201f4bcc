// The room's saved-game blob (2016 bytes, little-endian): the layout's seed and the pits
// sown, from which a restore lays the stones out again and replays the game.
#pragma once
#include <cstdint>

constexpr int kMancalaSaveSize = 2016, kMancalaMaxMoves = 1000;

struct MancalaSaveBlock {
  uint8_t fresh = 1;
  uint32_t seed = 0;
  int16_t humanMayAct = 0;
  int16_t count = 0; // sowings made
  int16_t moves[kMancalaMaxMoves] = {};
  int16_t stonesPerPit = 4;
  int16_t startingOption = 0;
};

// Entries 0 to count are written (the last is the free entry after the list), when count
// leaves room for them.
void WriteMancalaSaveBlock(const MancalaSaveBlock &b, uint8_t *blob);
MancalaSaveBlock ReadMancalaSaveBlock(const uint8_t *blob); // as stored; the game checks it
