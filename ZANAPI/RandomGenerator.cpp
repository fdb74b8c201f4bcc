/*
 * Produces bytes by hashing a pool together with a running counter. The constructor fills the pool
 * from the clock and then from the system's generator, each AddSeed folding the old pool into the
 * new one. GetBytes draws on the result block by block.
 */
#include "ZANAPI/RandomGenerator.h"

#include "win32/crypt.h"
#include "win32/sysinfo.h"
#include "win32/time.h"

#include <atomic>

namespace ZANAPI {
namespace {

// Sets apart generators made within the same clock reading.
std::atomic<uint32_t> seedCounter{0};

// 256 bits: far more than the 128-bit pool can hold, so the pool is full entropy.
constexpr DWORD kSystemEntropyBytes = 32;

std::string LittleEndian64(uint64_t value) {
  std::string bytes(8, '\0');
  for (int i = 0; i < 8; ++i)
    bytes[i] = char(uint8_t(value >> (8 * i)));
  return bytes;
}

} // namespace

RandomGenerator::RandomGenerator() {
  AddSeed(GatherSeed());
  AddSeed(GatherSystemEntropy());
}

void RandomGenerator::AddSeed(const std::string &seed) {
  if (!pool_.empty())
    hasher_.Update(pool_);
  hasher_.Update(seed);
  hasher_.Final(pool_);
}

// The caller sizes out beforehand. Unused bytes stay in the block for the next call: with 16-byte
// digests, a first request for 20 bytes takes one block and 4 bytes of the next, leaving 12.
void RandomGenerator::GetBytes(std::string &out) {
  for (char &byte : out) {
    if (block_.empty() || position_ == block_.size()) {
      hasher_.Update(pool_);
      hasher_.Update(LittleEndian64(counter_++));
      hasher_.Final(block_);
      position_ = 0;
    }
    byte = block_[position_++];
  }
}

std::string RandomGenerator::GatherSeed() {
  uint32_t seeding = ++seedCounter;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  uint32_t machine = GetTickCount() >> 16;
  uint64_t seed = (uint64_t(now.dwHighDateTime) << 32 | (now.dwLowDateTime ^ machine)) + seeding;
  return LittleEndian64(seed);
}

std::string RandomGenerator::GatherSystemEntropy() {
  std::string bytes(kSystemEntropyBytes, '\0');
  HCRYPTPROV provider = 0;
  // CRYPT_VERIFYCONTEXT asks for no stored key container, which random bytes do not need.
  if (!CryptAcquireContextA(&provider, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT))
    return {};
  BOOL filled = CryptGenRandom(provider, kSystemEntropyBytes, reinterpret_cast<BYTE *>(bytes.data()));
  CryptReleaseContext(provider, 0);
  return filled ? bytes : std::string();
}

} // namespace ZANAPI
