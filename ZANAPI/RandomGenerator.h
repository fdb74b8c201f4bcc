// Unpredictable bytes for session keys, big random numbers and the public-key
// cipher: MD5 over a seeded pool and a block counter.
#pragma once
#include "ZANAPI/MD5Digest.h"

#include <cstdint>
#include <string>

namespace ZANAPI {

class RandomGenerator {
public:
  // Seeded from machine state and the operating system's entropy.
  RandomGenerator();
  // Seeded with the given bytes alone: a reproducible stream, for tests.
  explicit RandomGenerator(const std::string &seed) { AddSeed(seed); }

  void AddSeed(const std::string &seed);
  // Fills the whole string, whose length the caller has set.
  void GetBytes(std::string &out);

  // 8 bytes of machine state (clock, tick count) and a process-wide seeding number.
  static std::string GatherSeed();
  // Bytes from the operating system's entropy; empty when it is unavailable.
  static std::string GatherSystemEntropy();

private:
  std::string pool_;
  MD5Digest hasher_;
  std::string block_;
  uint32_t position_ = 0;
  uint64_t counter_ = 0;
};

} // namespace ZANAPI
