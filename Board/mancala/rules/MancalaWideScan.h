// The open captures of a snapshot worked out for all twelve row pits at once with the
// processor's byte shuffle (the search asks them of every position it makes); the same
// figures as the pit-by-pit scan in MancalaSearch.cpp.
#pragma once
#include "mancala/rules/MancalaSnapshot.h"

#include <cstdint>

namespace mancala {
// Whether the wide scan is used: the processor has the shuffle and it was not turned off.
bool UsesWideScan();
void UseWideScan(bool on); // the tests compare both ways; on takes effect only where it can run
// 8 x the stones the side to move can take, less 4 x those it can lose (each victim once).
int WideOpenTerm(const MancalaSnapshot &s);
// FindThreats' and FindCaptures' lists.
void WideOpenCaptures(const MancalaSnapshot &s, int16_t threats[6], int16_t captures[6]);
} // namespace mancala
