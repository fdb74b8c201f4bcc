/*
 * Draws raw words from the seeded table or from an installed source, and Next cuts them down to a
 * range.
 */
#include "common/Random.h"

namespace {
void (*assertHandler)(const char *expression, const char *sourceFile, int line) = nullptr;
const Random::RawSource *rawSource = nullptr;
} // namespace

void Random::SetRawSource(const RawSource *source) { rawSource = source; }

void Random::SetAssertHandler(void (*handler)(const char *expression, const char *sourceFile, int line)) {
  assertHandler = handler;
}

Random::Random(uint32_t seed) { Seed(seed); }

uint32_t ParkMillerStep(uint32_t s) {
  // Schrage's decomposition, in 32-bit arithmetic.
  uint32_t hi = s / 127773u, lo = s % 127773u;
  // The modulus is 127773 * 16807 + 2836; a difference below zero shows as a set top bit and gets
  // the modulus added once.
  uint32_t t = 16807u * lo - 2836u * hi;
  return static_cast<int32_t>(t) >= 0 ? t : t + 0x7FFFFFFFu;
}

uint32_t Random::NextParkMiller() { return parkMiller_ = ParkMillerStep(parkMiller_); }

void Random::Seed(uint32_t seed) {
  seed_ = seed;
  if (rawSource)
    return rawSource->seed(seed);
  parkMiller_ = seed;
  index_ = 0;
  for (uint32_t &word : words_) {
    uint32_t a = NextParkMiller(), b = NextParkMiller();
    word = a ^ (b << 8);
  }
  for (int k = 0; k < 32; ++k) {
    // Words 3, 8, ... 158 get a leading one at bit 31, 30, ... 0 with zeros above it, which keeps
    // the 32 words linearly independent.
    uint32_t bit = 0x80000000u >> k, mask = 0xFFFFFFFFu >> k;
    words_[3 + 5 * k] = (words_[3 + 5 * k] & mask) | bit;
  }
}

uint32_t Random::Draw() {
  if (rawSource)
    return rawSource->draw();
  // This is index_ + 103 modulo 250: index 147 wraps to 0.
  uint32_t j = index_ < 147 ? index_ + 103 : index_ - 147;
  uint32_t r = words_[index_] ^= words_[j];
  index_ = index_ < 249 ? index_ + 1 : 0;
  return r;
}

uint32_t Random::Next(uint32_t limit) {
  if (limit == 0) {
    if (assertHandler)
      assertHandler("limit", __FILE__, __LINE__);
    return 0;
  }
  // For a limit of 10 the mask is 15, and draws of 10 to 15 are thrown away, which avoids a
  // modulo's bias.
  uint32_t mask = 1;
  while (mask < limit)
    mask = mask * 2 + 1;
  uint32_t r;
  do
    r = Draw() & mask;
  while (r >= limit);
  return r;
}
