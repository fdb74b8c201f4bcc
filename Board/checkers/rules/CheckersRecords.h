// The saved game of Checkers: the 552-byte position record, checked before it is used.
#pragma once
#include "checkers/rules/CheckersPosition.h"

#include <cstddef>
#include <cstdint>

constexpr size_t kCheckersBlobSize = sizeof(CheckersPosition);

void WriteCheckersBlob(const CheckersPosition &position, uint8_t *blob);
// False, leaving `position` alone, unless the blob is whole and a position a game whose
// player 0 has `mainColour` can reach: player 0/1, result 0..5, move count 1 or more, event
// -1..6, flags 0/1, cells -2..2 on dark squares and 0 on light ones, at most 12 pieces a
// side, no man on its crowning row, every king with a direction of -1 or 1, kings made at
// least the kings on the board and at most 12 less the men, king directions -1..1, the
// jumper none or a piece of the player to move that can jump, the last squares on the board
// or none. In a game in progress also: the start position before the first move and a last
// move after it, the last move's piece of the player who made it on its square, a jumper
// that moved last with 1..12 jumps (none without one), a move for the player to move, and no
// result shown; a finished game has no computer's pause running.
bool ReadCheckersBlob(const uint8_t *blob, size_t size, int mainColour, CheckersPosition &position);
