// The game's 8-byte block of the player file: the recorded net result at Video Poker.
#pragma once
#include "Demo/CreditAmount.h"

#include <cstdint>

constexpr int kVideoPokerRecordSize = 8;
// Whole, then cents, little-endian; a block whose cents do not belong to its whole part
// (out of -99..99, or of the other sign) reads as 0.00.
CreditAmount ReadVideoPokerRecord(const uint8_t *block);
void WriteVideoPokerRecord(uint8_t *block, const CreditAmount &amount);
