// The numbers, moves and records of a game of Chinese Checkers.
#pragma once
#include <cstdint>

constexpr int CHINESE_MAX_PLAYERS = 6;
constexpr int CHINESE_NUM_CHECKERS = 10;
constexpr int CHINESE_NUM_POINTS = 121;
constexpr int CHINESE_NUM_COLOURS = 6;

// Board positions: the six triangles, clockwise from the bottom.
constexpr int CHINESE_POS_SOUTH = 0;
constexpr int CHINESE_POS_SOUTHWEST = 1;
constexpr int CHINESE_POS_NORTHWEST = 2;
constexpr int CHINESE_POS_NORTH = 3;
constexpr int CHINESE_POS_NORTHEAST = 4;
constexpr int CHINESE_POS_SOUTHEAST = 5;

struct ChineseMove {
  int32_t start = -1;
  int32_t end = -1;
  bool operator==(const ChineseMove &) const = default;
};

struct ChineseSeatRecord {
  uint8_t color = 0;
  int8_t position = -1; // -1: not in this game
  uint8_t enteredTarget = 0;
  uint8_t pad1 = 0;
  int32_t moves = -1;
  int8_t checkers[CHINESE_NUM_CHECKERS] = {};
  uint8_t pad2[2] = {};
};

struct ChineseStateRecord {
  int8_t firstPlayer = -1;
  uint8_t startWaited = 0;
  uint8_t computerWaited = 0;
  uint8_t gameOverShown = 0;
  uint8_t standingsShown = 0;
  uint8_t pad[3] = {};
  ChineseSeatRecord seats[CHINESE_MAX_PLAYERS];
};

static_assert(sizeof(ChineseSeatRecord) == 20);
static_assert(sizeof(ChineseStateRecord) == 128);
constexpr int kChineseRecordSize = 128;

// The options the game reads from the signed-in player's block.
struct ChineseOptions {
  int whoStarts = -1; // -1: the seat after the previous game's first player
  bool showTarget = true;
  int skill = 2; // 1 beginner, 2 intermediate, 3 expert
};
