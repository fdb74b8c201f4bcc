// Temporary stand-in for the framework's generator until it lands; same interface.
#pragma once
#include <cstdint>

class Random {
public:
  explicit Random(uint32_t seed) { Seed(seed); }
  // The multiplication wraps modulo 2^32, which unsigned arithmetic permits.
  void Seed(uint32_t seed) { state_ = seed * 2654435761u + 0x9E3779B9u; }
  uint32_t Step() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Masks a draw and repeats until it fits: limit 6 gives mask 7, so 6 and 7 are drawn again.
  unsigned Next(unsigned limit) {
    if (limit == 0) return 0;
    unsigned mask = 1;
    while (mask < limit) mask = mask * 2 + 1;
    unsigned r;
    do r = Step() & mask; while (r >= limit);
    return r;
  }

private:
  uint32_t state_;
};
