// The tiles, the saved record and the sizes of Rummy Squares. The record is the same bytes
// in memory and in a saved game (little-endian).
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int RUM_NUM_TILES = 106;
constexpr int RUM_MAX_PLAYERS = 4;
constexpr int RUM_RACK_NUMROWS = 4;
constexpr int RUM_RACK_NUMCOLS = 18;
constexpr int RUM_RACK_NUMCELLS = RUM_RACK_NUMROWS * RUM_RACK_NUMCOLS;
constexpr int RUM_GRID_NUMROWS = 10;
constexpr int RUM_GRID_NUMCOLS = 18;
constexpr int RUM_GRID_NUMCELLS = 181; // one more than the rows reach; nothing uses the last
constexpr int RUM_SET_SIZE = 13;
constexpr int RUM_JOKER_VALUE = 14;
constexpr int RUM_JOKER_COLOUR = 255;
constexpr int RUM_HAND_SIZE = 14;
constexpr uint8_t RUM_IN_POOL = 255;
constexpr uint8_t RUM_ON_BOARD = 100;
constexpr int RUM_GAME_ID = 15;
constexpr int RUM_SETTINGS_SIZE = 28;
constexpr int RUM_RECORD_SIZE = 2432;
constexpr int RUM_FIRST_MELD_POINTS = 30;

struct RumTile {
  uint8_t value;  // 1..13, joker 14
  uint8_t colour; // 0..3, joker 255
  uint8_t location; // pool 255, a seat 0..3, board 100
  uint8_t unused;
  int32_t x, y; // where its picture stands
};
static_assert(sizeof(RumTile) == 12);

struct RumPlayerRecord {
  uint8_t melded;
  uint8_t status; // 0 no turn yet, 1 played tiles, 2 drew or passed
  uint8_t unused[2];
  int32_t zero;
  int32_t notRead[2];
};
static_assert(sizeof(RumPlayerRecord) == 16);

struct RumStateRecord {
  uint8_t settings[RUM_SETTINGS_SIZE];
  int32_t setupCount;
  int32_t round;
  int32_t zero36;
  int32_t passes;
  int32_t notSet[3];
  RumTile tiles[RUM_NUM_TILES];
  int32_t rack[RUM_RACK_NUMCELLS];
  int32_t board[RUM_GRID_NUMCELLS];
  uint8_t currentSeat;
  uint8_t unused2341[3];
  int32_t zero2344;
  RumPlayerRecord players[RUM_MAX_PLAYERS];
  uint8_t endStep1;
  uint8_t zero2413;
  uint8_t endStep2;
  uint8_t thinking;
  uint8_t endStep3;
  uint8_t unused2417[3];
  int32_t talkingSeat;
  int32_t commentSeat;
  int32_t comment;
};
static_assert(sizeof(RumStateRecord) == RUM_RECORD_SIZE);
static_assert(offsetof(RumStateRecord, tiles) == 56);
static_assert(offsetof(RumStateRecord, rack) == 1328);
static_assert(offsetof(RumStateRecord, board) == 1616);
static_assert(offsetof(RumStateRecord, currentSeat) == 2340);
static_assert(offsetof(RumStateRecord, players) == 2348);
static_assert(offsetof(RumStateRecord, endStep1) == 2412);
static_assert(offsetof(RumStateRecord, talkingSeat) == 2420);
static_assert(offsetof(RumStateRecord, comment) == 2428);
