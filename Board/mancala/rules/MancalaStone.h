// A stone: its look, the pit it lies in and its spot there, which the board draws. A stone
// finds a free-looking spot in its pit from the game's generator, so the whole picture of a
// game follows from its seed and its sowings.
#pragma once
#include <cstdint>

class MancalaGame;

class MancalaPiece {
public:
  static constexpr uint8_t kNotPlaced = 0xFE, kInHand = 0xFF;

  void Reset();
  void MoveToPit(MancalaGame &game, int pit);
  bool NudgeNeighbours(MancalaGame &game);
  // Drawing: view, cel and top-left corner on screen.
  int Cel() const { return celVariant + 8 * (look % 9); }
  int BaseView() const;

  uint8_t look = 0;
  uint8_t pit = kNotPlaced;
  uint8_t offsetX = 0, offsetY = 0;
  uint8_t priority = 0;
  uint8_t celVariant = 0;
  int view = 0;
  uint8_t alpha = 255;
  bool shown = false;
  int x = 0, y = 0;
};
