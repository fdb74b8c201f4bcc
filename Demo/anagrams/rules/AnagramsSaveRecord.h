// The 240-byte saved state of a puzzle (little-endian): the list with its kinds, the three
// letter rows, the scores, both timers, the end flags, the options and the figures' states.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int kAnagramsSaveSize = 240;
constexpr int kAnagramsCountdownTicks = 5400; // 90 seconds

struct AnagramsSaveRecord {
  bool gameOver = false;
  int wordCount = 0;
  char words[20][7] = {};
  int16_t kinds[20] = {};
  char letters[7] = {}, pool[7] = {}, entry[7] = {};
  int target = 0, total = 0, score = 0;
  int16_t timerTicks = 0, bananaTicks = 0;
  bool goalReached = false, finished = false, stopped = false;
  bool solveAutomatically = true;
  int fractionPercent = 33;
  bool talkingSkulls = true, obscureWords = false;
  int16_t nativeState[2] = {}, nativeSteps[2] = {};
  int16_t monkeyState = 0, stepsPassed = 0;
  float stepSize = 0;

  void Write(uint8_t *buffer) const; // the bytes not written stay as they are
  // Reads and checks a record; false with the reason for a short or damaged one, which
  // leaves `record` unusable.
  static bool Read(const uint8_t *buffer, size_t size, AnagramsSaveRecord &record, std::string &error);
};
