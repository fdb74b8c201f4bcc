/*
 * Passes random numbers and asserts to replaceable hooks, using built-in defaults until others are
 * set and again when a null hook is given.
 */
#include "reversi/rules/ReversiHost.h"
#include "common/Random.h"

namespace {
Random &DefaultGenerator() {
  static Random generator(1);
  return generator;
}
int DefaultRandom(int n) { return static_cast<int>(DefaultGenerator().Next(static_cast<uint32_t>(n))); }
void DefaultAssert(const char *, const char *, int) {}

ReversiHost::RandomHook gRandom = DefaultRandom;
ReversiHost::AssertHook gAssert = DefaultAssert;
} // namespace

namespace ReversiHost {
int Random(int n) { return n > 0 ? gRandom(n) : 0; }
void Assert(const char *expression, const char *source, int line) { gAssert(expression, source, line); }
void SetRandom(RandomHook hook) { gRandom = hook ? hook : DefaultRandom; }
void SetAssert(AssertHook hook) { gAssert = hook ? hook : DefaultAssert; }
// Reseeds only the built-in generator, so an installed hook does not notice; seed 0 becomes 1.
void SeedRandom(uint32_t seed) { DefaultGenerator().Seed(seed ? seed : 1); }
} // namespace ReversiHost
