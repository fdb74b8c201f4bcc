/*
 * Sends the rules' outside calls through replaceable function pointers shared by the whole
 * process; a null hook restores the default, which for the trace is silence.
 */
#include "checkers/rules/CheckersHost.h"
#include "common/Random.h"

#include <cstdarg>
#include <cstdio>

namespace {
// Built with 1 on first use, so unseeded runs start from the same state.
Random &DefaultGenerator() {
  static Random generator(1);
  return generator;
}
int DefaultRandom(int n) { return static_cast<int>(DefaultGenerator().Next(static_cast<uint32_t>(n))); }
void DefaultAssert(const char *, const char *, int) {}

CheckersHost::RandomHook gRandom = DefaultRandom;
CheckersHost::AssertHook gAssert = DefaultAssert;
bool DefaultHuman(int player) { return player == 0; }
CheckersHost::HumanHook gHuman = DefaultHuman;
CheckersHost::TraceHook gTrace = nullptr;
} // namespace

namespace CheckersHost {
// The guard matters to the default hook, whose cast to unsigned would turn -1 into 4294967295.
int Random(int n) { return n > 0 ? gRandom(n) : 0; }
void Assert(const char *expression, const char *source, int line) { gAssert(expression, source, line); }
void SetRandom(RandomHook hook) { gRandom = hook ? hook : DefaultRandom; }
void SetAssert(AssertHook hook) { gAssert = hook ? hook : DefaultAssert; }
// Reseeds only the default generator; a hook set through SetRandom is unaffected.
void SeedRandom(uint32_t seed) { DefaultGenerator().Seed(seed ? seed : 1); }
bool IsHuman(int player) { return gHuman(player); }
void SetHuman(HumanHook hook) { gHuman = hook ? hook : DefaultHuman; }
void SetTrace(TraceHook hook) { gTrace = hook; }

void Trace(const char *format, ...) {
  if (!gTrace)
    return;
  // Longer text is cut to 255 characters, and the buffer is gone once the hook returns.
  char line[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  gTrace(line);
}
} // namespace CheckersHost
