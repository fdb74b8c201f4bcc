// The 92-byte saved state of a Pachisi game, field by field, and its little-endian bytes.
// The undo record keeps the moved and the captured piece as seat * 4 + index + 1 (0 none).
#pragma once
#include <cstdint>

struct PachisiSaveBlock {
  uint8_t freshGame = 1;
  int16_t currentPlayer = 0, inputState = 0;
  int16_t startRollValue[4] = {};
  int16_t die1 = 0, die2 = 0, rollCounter = 0;
  int16_t squares[16] = {};
  int16_t splitPartner = -1, splitDestination = 0;
  uint32_t undoPiece = 0;
  int16_t undoFrom = 0;
  uint32_t undoCaptured = 0;
  int16_t undoDie1Before = -1, undoDie2Before = -1, undoSplitPartner = -1, undoSplitDestination = 0;
  int16_t firstFinisher = -1;
  int16_t finishingOrder[4] = {-1, -1, -1, -1};
};

void WritePachisiSaveBlock(const PachisiSaveBlock &block, uint8_t *bytes); // 92 bytes
PachisiSaveBlock ReadPachisiSaveBlock(const uint8_t *bytes);
