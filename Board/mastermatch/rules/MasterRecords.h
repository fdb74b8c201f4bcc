// Master Match's settings-and-statistics block (44 bytes) with its options clamped as they
// are read, and the saved-game snapshot (232 bytes), checked field by field.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int kMasterBlockSize = 44;
constexpr int kMasterSnapshotSize = 232;

struct MasterSettings {
  uint8_t boardCount = 2;  // 1..2
  uint8_t pegCount = 4;    // 3..5
  int32_t rowCount = 10;   // 5..15
  int32_t colorCount = 6;  // 4..8
  int32_t skill = 2;       // 1..3
  int32_t pointsToWin = 0; // 0, or 20..50
  uint8_t noDuplicates = 1;
  int32_t gamesPlayed = 0, gameWins = 0, gamesDrawn = 0, boardsPlayed = 0;
  float averageGuesses = 0;
};

MasterSettings ReadMasterSettings(const uint8_t *block);
void WriteMasterSettings(const MasterSettings &settings, uint8_t *block); // padding kept
void WriteMasterDefaults(uint8_t *block);
// One more game played, won or drawn.
void CountMasterGame(MasterSettings &settings, bool won, bool drawn);
// One more board played; a finished one's guesses enter the mean.
void CountMasterBoard(MasterSettings &settings, int guesses, bool finished);
// The options of one block, clamped as read, into another; its statistics and padding stay.
void CopyMasterOptions(const uint8_t *from, uint8_t *to);

struct MasterBoard {
  int8_t code[5];
  int8_t guess[15][5];
  uint8_t codeSet;
  uint8_t rowScored[15];
};

// Members 1 to 12 of the state: what a saved game keeps.
struct MasterSnapshot {
  int32_t gameCount = 0;
  int32_t starter = 0;
  MasterBoard boards[2]{};
  int32_t points[2] = {0, 0};
  int32_t pendingEvent = -1;
  int32_t eventPlayer = -1;
  uint8_t humanMoved = 0;
  uint8_t gameEndStarted = 0;
  uint8_t codePauseDone = 0;
  int8_t computerGuess[5] = {-1, -1, -1, -1, -1};
  int32_t nextGuessPeg = -1;
  uint8_t lookAwayShown = 0;
};

void WriteMasterSnapshot(const MasterSnapshot &snapshot, uint8_t *blob);
// False, leaving `snapshot` alone, unless every peg is -1..7, the starter 0/1, the flags
// 0/1, the next guess peg -1..5 (5: every peg of a 5-peg guess played, its hand-in next),
// the event -1..9 and its player -1..1, the game count 1 or more, the points 0 or more and each board's handed-in rows first, then at most one row in
// the filling, then empty rows.
bool ReadMasterSnapshot(const uint8_t *blob, size_t size, MasterSnapshot &snapshot);
