// The rules' few calls to the outside: random numbers, assertion reports and the trace. The room
// points them at the framework; the defaults let the rules run on their own.
#pragma once
#include <cstdint>

namespace CheckersHost {
using RandomHook = int (*)(int n);
using AssertHook = void (*)(const char *expression, const char *source, int line);
using HumanHook = bool (*)(int player);
using TraceHook = void (*)(const char *line);

int Random(int n); // 0 .. n-1; 0 when n is 0 or less
void Assert(const char *expression, const char *source, int line);
void SetRandom(RandomHook hook); // null: the default generator
void SetAssert(AssertHook hook); // null: the default, which ignores the report
void SeedRandom(uint32_t seed);
void Trace(const char *format, ...) __attribute__((format(printf, 1, 2)));
void SetTrace(TraceHook hook);   // null: no trace
bool IsHuman(int player);        // the default: player 0 is a person, player 1 the computer
void SetHuman(HumanHook hook);   // null: the default
} // namespace CheckersHost
