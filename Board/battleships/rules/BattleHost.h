// The rules' calls to the outside: random numbers, assertion reports, trace lines and the
// signed-in player's options. The room points them at the framework and the shell; the
// defaults let the rules run on their own.
#pragma once
#include <cstdint>

namespace BattleHost {
using RandomHook = int (*)(int n);
using AssertHook = void (*)(const char *expression, const char *source, int line);
using TraceHook = void (*)(const char *line);
using OptionHook = int (*)();

int Random(int n); // 0 .. n-1; 0 when n is 0 or less
void Assert(const char *expression, const char *source, int line);
void Trace(const char *format, ...) __attribute__((format(printf, 1, 2)));
int MissilesOption(); // missiles per turn, 0 (varies) .. 6, clamped
int Skill();          // 1 .. 3, clamped

void SetRandom(RandomHook hook); // null: the default generator
void SetAssert(AssertHook hook); // null: ignore
void SetTrace(TraceHook hook);   // null: no trace
void SetMissilesOption(OptionHook hook); // null: 0
void SetSkill(OptionHook hook);          // null: 2
void SeedRandom(uint32_t seed);
} // namespace BattleHost

#define BATTLE_ASSERT(expr, source)                                                                                    \
  do {                                                                                                                 \
    if (!(expr))                                                                                                       \
      BattleHost::Assert(#expr, source, __LINE__);                                                                     \
  } while (0)
