// The check of a saved game's state record before it is used.
#pragma once
#include "rummysquares/rules/RumTypes.h"

#include <cstddef>

// True when the bytes are a record a game can go on from with `players` seats: every tile
// a face of the set (two of each, two jokers) in the pool, a seated hand or on the board;
// the rack holding exactly seat 0's tiles and the board exactly the board's, each once, in
// valid lines; seats, flags and status bytes in range.
bool CheckRumRecord(const uint8_t *bytes, size_t size, int players, RumStateRecord *out);
