// The Battling Ships data model: squares, their states, the ship types and their cells.
#pragma once
#include <cstdint>

// The values from 0 index the fleet array and the length, missile and letter tables below, so
// their order must match those tables.
enum BattleShipType : int32_t {
  SHIP_NONE = -1,
  SHIP_CARRIER = 0,
  SHIP_BATTLESHIP = 1,
  SHIP_DESTROYER = 2,
  SHIP_SUBMARINE = 3,
  SHIP_PATROLBOAT = 4,
};

// The order matters: ClearResolvedTarget accepts the range MISS..SUNK as resolved. Each value must
// also fit in 4 bits for the packed grid.
enum BattleSquareState : int32_t {
  SQUARESTATE_EMPTY = 0,
  SQUARESTATE_TARGETED = 1,
  SQUARESTATE_MISS = 2,
  SQUARESTATE_HIT = 3,
  SQUARESTATE_SUNK = 4,
};

constexpr int kBattleGridSize = 10;
constexpr int kBattleShips = 5;
// Equals the missiles of a whole fleet, 2 + 1 + 1 + 1 + 1.
constexpr int kBattleMaxTargets = 6;
constexpr int kBattleSquares = kBattleGridSize * kBattleGridSize;

constexpr int kBattleShipLength[kBattleShips] = {5, 4, 3, 3, 2};
constexpr int kBattleShipMissiles[kBattleShips] = {2, 1, 1, 1, 1};
constexpr char kBattleShipLetter[kBattleShips] = {'A', 'B', 'D', 'S', 'P'};
constexpr char kBattleStateLetter[] = ".TMHO";

inline bool IsBattleSquare(int x, int y) { return x >= 0 && x < kBattleGridSize && y >= 0 && y < kBattleGridSize; }
// An unknown type has length 0, so loops over its segments do nothing.
inline int BattleShipLength(int type) { return type >= 0 && type < kBattleShips ? kBattleShipLength[type] : 0; }

struct BattleCell {
  int32_t ship = SHIP_NONE;
  int32_t state = SQUARESTATE_EMPTY;
  int32_t score = 0; // the opponent's targeting scratch
};

struct BattleTarget {
  int32_t x = -1, y = -1;
  bool IsFree() const { return x < 0; }
};
