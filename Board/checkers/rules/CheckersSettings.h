// The Checkers options and statistics of one player: the 32-byte block of the player file.
#pragma once
#include <cstdint>

constexpr int kCheckersBlockSize = 32;

struct CheckersSettings {
  uint32_t boardType = 2; // 0 standard, 1 frogs, 2 perspective
  uint8_t mustJump = 1;
  uint8_t includeFly = 1;
  int32_t colour = -1; // player 0's colour; -1 moves first
  uint8_t alternate = 1;
  uint32_t skill = 2; // 0 loose random play, 1 beginner, 2 intermediate, 3 expert
  uint32_t played = 0, wins = 0, draws = 0;
};

// A skill above 3, a board type outside 0..2 or a colour other than -1/+1 reads as its
// default; flags read as 0/1.
CheckersSettings ReadCheckersSettings(const uint8_t *block);
void WriteCheckersSettings(const CheckersSettings &settings, uint8_t *block);
// Only the option fields (offsets 0, 4, 5, 8, 12, 16).
void WriteCheckersDefaults(uint8_t *block);
void CopyCheckersOptions(const uint8_t *from, uint8_t *to); // as read, into their ranges
void ClearCheckersStatistics(uint8_t *block);
// One more game played, won or drawn.
void CountCheckersGame(CheckersSettings &settings, bool won, bool drawn);
