/*
 * Moves the Anagrams options and statistics between a player file's block and AnagramsSettings,
 * and converts difficulties and times for use elsewhere. The options lie in bytes 0 to 9 and the
 * four statistics arrays from byte 12 on, which lets the free functions set or copy options
 * without touching counts, and clear counts without touching options. Bytes 1 to 3, 10 and 11 are
 * never written.
 */
#include "Demo/anagrams/rules/AnagramsSettings.h"
#include "common/SaturatingAdd.h"
#include "common/LittleEndian.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
float GetFloat(const uint8_t *p) {
  const uint32_t bits = GetLE32(p);
  float value;
  std::memcpy(&value, &bits, 4);
  return value;
}
void PutFloat(uint8_t *p, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  PutLE32(p, bits);
}
void ReadArray(const uint8_t *p, int32_t (&to)[3]) {
  for (int i = 0; i < 3; ++i)
    to[i] = static_cast<int32_t>(GetLE32(p + 4 * i));
}
void WriteArray(uint8_t *p, const int32_t (&from)[3]) {
  for (int i = 0; i < 3; ++i)
    PutLE32(p + 4 * i, static_cast<uint32_t>(from[i]));
}
} // namespace

AnagramsSettings AnagramsSettings::Read(const uint8_t *block) {
  AnagramsSettings s;
  if (!block)
    return s;
  s.solveAutomatically = block[0] != 0;
  const float fraction = GetFloat(block + 4);
  // A NaN, an infinity, zero, a negative value or one above 1 becomes 0.33, so DifficultyOf gets a
  // usable number after a read.
  s.fraction = std::isfinite(fraction) && fraction > 0 && fraction <= 1 ? fraction : 0.33f;
  s.talkingSkulls = block[8] != 0;
  s.obscureWords = block[9] != 0;
  ReadArray(block + 12, s.gamesPlayed);
  ReadArray(block + 24, s.bunches);
  ReadArray(block + 36, s.bestTime);
  ReadArray(block + 48, s.completed);
  return s;
}

void AnagramsSettings::Write(uint8_t *block) const {
  block[0] = solveAutomatically;
  PutFloat(block + 4, fraction);
  block[8] = talkingSkulls;
  block[9] = obscureWords;
  WriteArray(block + 12, gamesPlayed);
  WriteArray(block + 24, bunches);
  WriteArray(block + 36, bestTime);
  WriteArray(block + 48, completed);
}

int AnagramsSettings::DifficultyOf(float fraction) { return fraction <= 0.34f ? 0 : fraction <= 0.57f ? 1 : 2; }

float AnagramsSettings::FractionOf(int difficulty) { return difficulty <= 0 ? 0.33f : difficulty == 1 ? 0.55f : 0.8f; }

void WriteAnagramsDefaults(uint8_t *block) {
  const AnagramsSettings defaults;
  block[0] = defaults.solveAutomatically;
  PutFloat(block + 4, defaults.fraction);
  block[8] = defaults.talkingSkulls;
  block[9] = defaults.obscureWords;
}

void CopyAnagramsOptions(const uint8_t *from, uint8_t *to) {
  // Going through Read means a damaged fraction arrives as 0.33 and a null source as the defaults.
  const AnagramsSettings s = AnagramsSettings::Read(from);
  to[0] = s.solveAutomatically;
  PutFloat(to + 4, s.fraction);
  to[8] = s.talkingSkulls;
  to[9] = s.obscureWords;
}

// Four arrays of three 4-byte counts make 48 bytes, from 12 to the block's end at 60.
void ClearAnagramsStatistics(uint8_t *block) { std::memset(block + 12, 0, 48); }

std::string FormatBananaTime(int32_t ticks) {
  if (ticks <= 0)
    return "";
  char text[32];
  // At 60 ticks a second, 1530 ticks are 25 whole seconds with 30 left, and 30 * 100 / 60 gives
  // "25.50 secs". The hundredths are rounded down.
  std::snprintf(text, sizeof text, "%d.%02d secs", ticks / 60, ticks % 60 * 100 / 60);
  return text;
}

void AnagramsSettings::CountGame(int difficulty, bool bunch, bool allFound) {
  // A difficulty outside 0 to 2 is clamped to the nearest end, as it indexes the arrays.
  const int d = difficulty < 0 ? 0 : difficulty > 2 ? 2 : difficulty;
  CountUp(gamesPlayed[d]);
  CountUp(bunches[d], bunch);
  CountUp(completed[d], allFound);
}
