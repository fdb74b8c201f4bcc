// The rules' few calls to the outside: random numbers and assertion reports. The room
// points them at the framework; the defaults let the rules run on their own.
#pragma once
#include <cstdint>

namespace CheckersHost {
using RandomHook = int (*)(int n);
using AssertHook = void (*)(const char *expression, const char *source, int line);
using HumanHook = bool (*)(int player);

int Random(int n); // 0 .. n-1; 0 when n is 0 or less
void Assert(const char *expression, const char *source, int line);
void SetRandom(RandomHook hook); // null: the default generator
void SetAssert(AssertHook hook); // null: the default, which ignores the report
void SeedRandom(uint32_t seed);
bool IsHuman(int player);        // the default: player 0 is a person, player 1 the computer
void SetHuman(HumanHook hook);   // null: the default
} // namespace CheckersHost
