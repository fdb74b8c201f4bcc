// The 20-byte Pachisi block of a player file: skill, the three-doubles rule, seat 0's
// colour and the statistics. Fields out of range read as their defaults.
#pragma once
#include <cstdint>

struct PachisiSettings {
  int32_t skill = 2;
  bool threeDoublesRule = false;
  int32_t colour = 0;
  uint32_t played = 0, wins = 0;
};

PachisiSettings ReadPachisiSettings(const uint8_t *block); // null: the defaults
void WritePachisiOptions(const PachisiSettings &settings, uint8_t *block); // bytes 0..11
void WritePachisiStatistics(const PachisiSettings &settings, uint8_t *block); // bytes 12..19
void CopyPachisiOptions(const uint8_t *from, uint8_t *to);                     // as read
// One more game played, and won; a count read at its top stays there.
void CountPachisiGame(PachisiSettings &settings, bool won);
