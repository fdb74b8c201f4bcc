/*
 * Keeps the rules' hooks as pointers shared by the whole program and passes each call through
 * them. Numbers coming back are forced into range here, so callers can rely on the limits whatever
 * hook is set. Setting a null hook brings the default back, or turns the trace off.
 */
#include "battleships/rules/BattleHost.h"
#include "common/Random.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {
// Built at first use with a fixed seed, so unseeded runs repeat the same draws.
Random &DefaultGenerator() {
  static Random generator(1);
  return generator;
}
int DefaultRandom(int n) { return static_cast<int>(DefaultGenerator().Next(static_cast<uint32_t>(n))); }
void DefaultAssert(const char *, const char *, int) {}
int NoMissilesOption() { return 0; }
int DefaultSkill() { return 2; }

BattleHost::RandomHook gRandom = DefaultRandom;
BattleHost::AssertHook gAssert = DefaultAssert;
BattleHost::TraceHook gTrace = nullptr;
BattleHost::OptionHook gMissiles = NoMissilesOption;
BattleHost::OptionHook gSkill = DefaultSkill;
} // namespace

namespace BattleHost {
// The test for n comes first because clamp needs a range that is not empty.
int Random(int n) { return n > 0 ? std::clamp(gRandom(n), 0, n - 1) : 0; }
void Assert(const char *expression, const char *source, int line) { gAssert(expression, source, line); }

void Trace(const char *format, ...) {
  if (!gTrace)
    return;
  // Longer lines are cut to 255 characters.
  char line[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  gTrace(line);
}

int MissilesOption() { return std::clamp(gMissiles(), 0, 6); }
int Skill() { return std::clamp(gSkill(), 1, 3); }

void SetRandom(RandomHook hook) { gRandom = hook ? hook : DefaultRandom; }
void SetAssert(AssertHook hook) { gAssert = hook ? hook : DefaultAssert; }
void SetTrace(TraceHook hook) { gTrace = hook; }
void SetMissilesOption(OptionHook hook) { gMissiles = hook ? hook : NoMissilesOption; }
void SetSkill(OptionHook hook) { gSkill = hook ? hook : DefaultSkill; }
// Seeds only the default generator, with 0 taken as 1; a hook set by SetRandom is not touched.
void SeedRandom(uint32_t seed) { DefaultGenerator().Seed(seed ? seed : 1); }
} // namespace BattleHost
