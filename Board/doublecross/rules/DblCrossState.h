// The 560-byte Double Cross game-state record (the payload of the started, turn and players
// messages, embedded in the saved game), the 704-byte saved game, and the look-ups on the
// board that the server, the rules and the display share.
#pragma once
#include <cstdint>

constexpr int DBLCROSS_STATE_SIZE = 560;
constexpr int DBLCROSS_SAVED_SIZE = 704;
constexpr int DBLCROSS_SIZE = 15;
constexpr int DBLCROSS_CELLS = 225;
constexpr int DBLCROSS_SPECIALS = 63;
constexpr int DBLCROSS_TILES = 116;

// Cell kinds above the letters 1..26.
enum : uint8_t { DBL_BOMB_SPACE = 27, DBL_BONUS_SPACE = 28, DBL_MYSTERY_SPACE = 29, DBL_BLOCK_SPACE = 30 };
constexpr uint8_t DBL_START_WORD_BITS = 0xC0;

struct DblCrossSpecial {
  uint8_t x = 255, y = 255;
  char kind = static_cast<char>(255);
  bool Empty() const { return x == 255; }
};

struct DblCrossState {
  int16_t numPlayers = 2;
  int16_t curPlayer = 0;
  uint16_t timeLimit = 0;
  uint8_t minWordSize = 3;
  uint8_t gameOver = 0;
  uint8_t turnEnd = 0; // 0 played or out of time, 1 passed, 2 exchanged
  uint16_t gamePhase = 0;
  int16_t bagCount = DBLCROSS_TILES;
  uint8_t multiplier = 1;
  uint8_t board[DBLCROSS_CELLS] = {};
  uint8_t stable[29] = {};
  char rack[4][6] = {};
  int32_t drawn[4] = {};
  int32_t score[4] = {};
  int32_t colour[4] = {1, 2, 3, 4};
  uint8_t playerKind[4] = {0xFF, 0xFF, 0xFF, 0xFF}; // 1 human, 0 computer, 0xFF none
  uint8_t skill[4] = {2, 2, 2, 2};
  int32_t stabX = -1, stabY = -1;
  DblCrossSpecial special[DBLCROSS_SPECIALS];
  char bombRack[4][2] = {};

  void Write(uint8_t out[DBLCROSS_STATE_SIZE]) const;
  void Read(const uint8_t in[DBLCROSS_STATE_SIZE]);
  // Whether a record holds a game the server can go on from: players, turn, options, cells,
  // specials, racks and bombs in range.
  static bool Check(const uint8_t in[DBLCROSS_STATE_SIZE]);

  static bool OnBoard(int x, int y) { return x >= 0 && x < DBLCROSS_SIZE && y >= 0 && y < DBLCROSS_SIZE; }
  uint8_t Cell(int x, int y) const { return OnBoard(x, y) ? board[y * DBLCROSS_SIZE + x] : static_cast<uint8_t>(DBL_BLOCK_SPACE); }
  void SetCell(int x, int y, uint8_t v) { board[y * DBLCROSS_SIZE + x] = v; }
  bool IsLetter(int x, int y) const;
  char Letter(int x, int y) const; // 'A'..'Z' or 0
  bool IsStable(int x, int y) const;
  void SetStable(int x, int y, bool on);
  bool IsUnstableLetter(int x, int y) const { return IsLetter(x, y) && !IsStable(x, y); }
  int RackCount(int p) const; // letters on the rack
  int PlayerOfColour(int c) const; // -1 when nobody has it
};

// Start-word bits and owner bits of a letter cell.
inline bool CellIsLetter(uint8_t c) { return (c & 0x1F) >= 1 && (c & 0x1F) <= 26; }

int FindSpecial(const DblCrossState &state, int x, int y); // special-table index or -1
int TileOwner(const DblCrossState &state, int x, int y);   // player or -1
int TileColour(const DblCrossState &state, int x, int y);  // colour code or 0

struct DblCrossSavedState {
  uint16_t bonusValue = 5, bonusIndex = 0;
  uint8_t canContinue = 1, placedThisTurn = 0;
  int16_t outOfTiles = -1;
  uint16_t emptySlots = 0;
  DblCrossState state;
  uint16_t timeLeft = 0;
  uint16_t mysteryOutcome[6] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  char bag[118] = {};

  void Write(uint8_t out[DBLCROSS_SAVED_SIZE]) const;
  void Read(const uint8_t in[DBLCROSS_SAVED_SIZE]);
  // Whether a saved-game blob can be restored: its size, the embedded state, the counters,
  // the mystery outcomes and a bag of letters ended by a NUL that adds up with the racks
  // and the board to at most the 116 tiles.
  static bool Check(const uint8_t *blob, int size);
};
