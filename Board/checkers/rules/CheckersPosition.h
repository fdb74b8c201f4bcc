// The position record of one game of Checkers, stored byte for byte in saved games.
#pragma once
#include <cstddef>
#include <cstdint>

struct CheckersPoint {
  int8_t x = -1, y = -1;
  bool operator==(const CheckersPoint &) const = default;
};

constexpr CheckersPoint kNoSquare{-1, -1};

struct CheckersPosition {
  uint32_t gameNumber;
  uint32_t moveCount;
  uint32_t result; // 0 playing; 1, 4 player 0 wins; 2, 3 player 1 wins; 5 drawn
  int8_t currentPlayer;
  uint8_t pad13[3];
  uint32_t jumpCount;
  CheckersPoint jumper;
  uint8_t reserved;
  uint8_t kingsMade[2];
  CheckersPoint lastFrom;
  CheckersPoint lastTo;
  uint8_t pad29[3];
  int32_t event;
  uint8_t lastWasJump;
  uint8_t resultShown;
  uint8_t computerWaited;
  uint8_t pad39;
  int32_t board[64];         // (x, y) at y * 8 + x; 0 empty, +-1 man, +-2 king
  int32_t kingDirection[64]; // row direction each king last moved in
};

static_assert(sizeof(CheckersPosition) == 552);
static_assert(offsetof(CheckersPosition, board) == 40);
static_assert(offsetof(CheckersPosition, kingDirection) == 296);
