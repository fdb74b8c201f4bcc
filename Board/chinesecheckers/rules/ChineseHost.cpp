/*
 * Routes random numbers, assertion reports and seat queries through three replaceable function
 * pointers shared by the whole program. Random and GetSeatKind check their argument before calling
 * a hook, and the seat counts are worked out afresh at each call.
 */
#include "chinesecheckers/rules/ChineseHost.h"
#include "chinesecheckers/rules/ChineseTypes.h"
#include "common/Random.h"

namespace {
Random &DefaultGenerator() {
  static Random generator(1);
  return generator;
}
// Relies on Random having turned away an n of 0 or less, since the cast would make a negative n
// huge.
int DefaultRandom(int n) { return static_cast<int>(DefaultGenerator().Next(static_cast<uint32_t>(n))); }
void DefaultAssert(const char *, const char *, int) {}
int DefaultSeat(int seat) { return seat == 0 ? ChineseHost::kPerson : seat == 1 ? ChineseHost::kComputer : 0; }

ChineseHost::RandomHook gRandom = DefaultRandom;
ChineseHost::AssertHook gAssert = DefaultAssert;
ChineseHost::SeatHook gSeat = DefaultSeat;
} // namespace

namespace ChineseHost {
int Random(int n) { return n > 0 ? gRandom(n) : 0; }
void Assert(const char *expression, const char *source, int line) { gAssert(expression, source, line); }
int GetSeatKind(int seat) { return seat >= 0 && seat < CHINESE_MAX_PLAYERS ? gSeat(seat) : kEmpty; }
bool IsSeated(int seat) { return GetSeatKind(seat) != kEmpty; }
bool IsHuman(int seat) { return GetSeatKind(seat) == kPerson; }

int CountSeated() {
  int n = 0;
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s)
    n += IsSeated(s);
  return n;
}

int CountHumans() {
  int n = 0;
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s)
    n += IsHuman(s);
  return n;
}

int PickRandomComputerSeat() {
  if (CountSeated() == CountHumans())
    return -1;
  // Draws until a computer seat comes up, which gives each of them the same chance if the
  // generator is even. The cap ends the loop when the draws keep missing.
  for (int tries = 0; tries < 1000; ++tries) {
    const int seat = Random(CHINESE_MAX_PLAYERS);
    if (GetSeatKind(seat) == kComputer)
      return seat;
  }
  return -1;
}

void SetRandom(RandomHook hook) { gRandom = hook ? hook : DefaultRandom; }
void SetAssert(AssertHook hook) { gAssert = hook ? hook : DefaultAssert; }
void SetSeats(SeatHook hook) { gSeat = hook ? hook : DefaultSeat; }
// Affects the default generator only, not a hook given to SetRandom.
void SeedRandom(uint32_t seed) { DefaultGenerator().Seed(seed ? seed : 1); }
} // namespace ChineseHost
