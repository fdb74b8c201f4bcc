// The saved game of Checkers: the 552-byte position record, checked before it is used.
#pragma once
#include "checkers/rules/CheckersPosition.h"

#include <cstddef>
#include <cstdint>

constexpr size_t kCheckersBlobSize = sizeof(CheckersPosition);

void WriteCheckersBlob(const CheckersPosition &position, uint8_t *blob);
// False, leaving `position` alone, unless the blob is whole and sound for a game whose
// player 0 has `mainColour`: player 0/1, result 0..5, cells -2..2 on dark squares and 0 on
// light ones, at most 12 pieces a side, king directions -1..1, the jumper none or a piece of
// the player to move that can jump, the last squares on the board or none.
bool ReadCheckersBlob(const uint8_t *blob, size_t size, int mainColour, CheckersPosition &position);
