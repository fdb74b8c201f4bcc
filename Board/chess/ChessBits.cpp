#include "chess/ChessBits.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#endif

namespace {
// Without the library call a plain x86-64 build makes of std::popcount.
int PlainBitCount(uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555ull;
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
  return int((x * 0x0101010101010101ull) >> 56);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("popcnt"))) int CountInstruction(uint64_t x) { return __builtin_popcountll(x); }

bool HasCountInstruction() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  return __get_cpuid(1, &eax, &ebx, &ecx, &edx) && (ecx >> 23 & 1); // ecx bit 23: popcnt
}
int (*ChooseBitCount())(uint64_t) { return HasCountInstruction() ? CountInstruction : PlainBitCount; }
#else
bool HasCountInstruction() { return false; }
int (*ChooseBitCount())(uint64_t) { return PlainBitCount; }
#endif
// The first call finds the processor's kind and puts the chosen count in its place.
int FirstBitCount(uint64_t bits) {
  int (*const count)(uint64_t) = ChooseBitCount();
  chessBitCounter.store(count, std::memory_order_relaxed);
  return count(bits);
}
} // namespace

std::atomic<int (*)(uint64_t)> chessBitCounter{FirstBitCount};

bool ChessBitCountIsAnInstruction() {
  static const bool has = HasCountInstruction();
  return has;
}
