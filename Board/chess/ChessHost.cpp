#include "chess/ChessHost.h"

#include <cstdint>
#include <cstdio>

namespace {
// Park-Miller minimal standard generator, the same as the framework's Random.
uint32_t randomState = 1;

int DefaultRandom(int n) {
  if (n <= 0)
    return 0;
  randomState = static_cast<uint32_t>((uint64_t{randomState} * 16807u) % 2147483647u);
  // The remainder by a multiply with the divisor's reciprocal, kept for the last divisor
  // (exact for every 32-bit value and divisor); the search asks with one divisor.
  static uint32_t divisor = 0;
  static uint64_t reciprocal = 0;
  if (divisor != static_cast<uint32_t>(n)) {
    divisor = static_cast<uint32_t>(n);
    reciprocal = UINT64_MAX / divisor + 1;
  }
  return static_cast<int>((static_cast<unsigned __int128>(reciprocal * randomState) * divisor) >> 64);
}

void DefaultAssert(const char *expression, const char *source, int line) {
  std::fprintf(stderr, "Assert: %s\t%s\t%i\n", expression, source, line);
}

void DefaultPump() {}
void DefaultDebug(const char *) {}

ChessHost::RandomHook randomHook = DefaultRandom;
ChessHost::AssertHook assertHook = DefaultAssert;
ChessHost::PumpHook pumpHook = DefaultPump;
ChessHost::DebugHook debugHook = DefaultDebug;
} // namespace

namespace ChessHost {
int Random(int n) { return n <= 0 ? 0 : randomHook(n); }
void Assert(const char *expression, const char *source, int line) { assertHook(expression, source, line); }
void PumpMessages() { pumpHook(); }
void Debug(const char *text) { debugHook(text); }

void SetRandom(RandomHook hook) { randomHook = hook ? hook : DefaultRandom; }
void SetAssert(AssertHook hook) { assertHook = hook ? hook : DefaultAssert; }
void SetPump(PumpHook hook) { pumpHook = hook ? hook : DefaultPump; }
void SetDebug(DebugHook hook) { debugHook = hook ? hook : DefaultDebug; }

void SeedRandom(uint32_t seed) {
  seed %= 2147483647u;
  randomState = seed == 0 ? 1 : seed;
}
} // namespace ChessHost
