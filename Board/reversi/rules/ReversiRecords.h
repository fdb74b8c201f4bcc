// Reversi's stored records: the 28-byte settings-and-statistics block of the player file
// and the 266-byte saved-game blob. Fixed-width little-endian fields; a blob is checked
// field by field before it is used.
#pragma once
#include "reversi/rules/ReversiPosition.h"

#include <cstddef>
#include <cstdint>

constexpr int kReversiBlockSize = 28;
constexpr int kReversiSnapshotSize = 266;

struct ReversiSettings {
  int32_t boardType = 0;     // 0 black and white, 1 purple and yellow
  uint8_t firstColour = 1;   // 1: seat 0 plays colour 1 and moves first
  uint8_t alternate = 1;     // swap firstColour after each game
  int32_t skill = 2;         // 1..3
  int32_t played = 0, wins = 0, tied = 0, highScore = 0;
};

// Options clamped to their ranges as they are read: skill 1..3, board type 0/1.
ReversiSettings ReadReversiSettings(const uint8_t *block);
void WriteReversiSettings(const ReversiSettings &settings, uint8_t *block);
void WriteReversiDefaults(uint8_t *block);
// One more game played, won or tied, that ended with `discs` of the person's colour.
void CountReversiGame(ReversiSettings &settings, bool won, bool tied, int discs);
// The options of one block, clamped as read, into another; its statistics stay.
void CopyReversiOptions(const uint8_t *from, uint8_t *to);

struct ReversiSnapshot {
  uint8_t noGameInProgress = 1;
  int16_t humanInput = 0;
  ReversiPosition position{};
  int16_t moveCount = 0;
  ReversiHistoryEntry history[64]{};
};

void WriteReversiSnapshot(const ReversiSnapshot &snapshot, uint8_t *blob);
// False, leaving `snapshot` alone, unless the blob is whole, its move count 0..60, its
// cells 0..2, its seat 0/1, its flags 0/1 and every placed history entry on the board with
// seat 0/1, and unless the discs on the board are the four middle ones and one on the square
// of each move.
bool ReadReversiSnapshot(const uint8_t *blob, size_t size, ReversiSnapshot &snapshot);
