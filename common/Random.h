// The framework's random generator: R250 (250 words, taps 103 and 147) filled from a
// Park-Miller minimal-standard generator. Fully determined by its seed.
#pragma once
#include "common/Object.h"

// One step of 16807 * s mod (2^31 - 1).
uint32_t ParkMillerStep(uint32_t s);

class Random : public Object {
public:
  explicit Random(uint32_t seed);
  void Seed(uint32_t seed);
  void Reseed() { Seed(seed_); }
  uint32_t Draw();
  uint32_t Next(uint32_t limit); // 0 to limit - 1
  uint32_t NextParkMiller();
  // Where a limit of 0 is reported; the framework sets its assertion report, the handheld
  // programs set nothing.
  static void SetAssertHandler(void (*handler)(const char *expression, const char *sourceFile, int line));
  // A deliverable may draw from a generator of its own: Seed hands it the seed and every
  // raw draw is its next value. Null goes back to the words above.
  struct RawSource {
    void (*seed)(uint32_t seed);
    uint32_t (*draw)();
  };
  static void SetRawSource(const RawSource *source);

private:
  uint32_t seed_ = 0;
  uint32_t words_[250];
  uint32_t index_ = 0;
  uint32_t parkMiller_ = 0;
};
