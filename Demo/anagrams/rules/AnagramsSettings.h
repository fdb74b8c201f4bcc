// The 60-byte Anagrams block of a player file: the four options and, by difficulty (0
// Easy, 1 Medium, 2 Difficult), games played, bunches of bananas won, the best banana time
// in ticks (0 = none) and the games in which every word was found.
#pragma once
#include <cstdint>
#include <string>

constexpr int kAnagramsSettingsSize = 60;

struct AnagramsSettings {
  bool solveAutomatically = true;
  float fraction = 0.33f;
  bool talkingSkulls = true;
  bool obscureWords = false;
  int32_t gamesPlayed[3] = {};
  int32_t bunches[3] = {};
  int32_t bestTime[3] = {};
  int32_t completed[3] = {};

  // A null block gives the defaults; a fraction that is no number or outside 0 to 1
  // reads as 0.33.
  static AnagramsSettings Read(const uint8_t *block);
  void Write(uint8_t *block) const; // the unused bytes untouched
  int Difficulty() const { return DifficultyOf(fraction); }
  static int DifficultyOf(float fraction); // 0 up to 0.34, 1 up to 0.57, else 2
  static float FractionOf(int difficulty); // 0.33, 0.55, 0.8
  // One more game at a difficulty (0..2), with a bunch won, with every word found; a
  // count read at its top stays there.
  void CountGame(int difficulty, bool bunch, bool allFound);
};

void WriteAnagramsDefaults(uint8_t *block);                 // options only
void CopyAnagramsOptions(const uint8_t *from, uint8_t *to); // bytes 0, 4-7, 8, 9, as read
void ClearAnagramsStatistics(uint8_t *block);
// "25.50 secs"; empty for 0.
std::string FormatBananaTime(int32_t ticks);
