// The engine's few calls to the outside: random numbers, assertion reports, the
// message pump of a long search and trace text. The integration points them at the
// shell and the framework; the defaults let the engine run on its own.
#pragma once
#include <cstdint>

namespace ChessHost {
using RandomHook = int (*)(int n);
using AssertHook = void (*)(const char *expression, const char *source, int line);
using PumpHook = void (*)();
using DebugHook = void (*)(const char *text);

// 0 .. n-1; 0 when n is 0 or less.
int Random(int n);
void Assert(const char *expression, const char *source, int line);
void PumpMessages();
void Debug(const char *text);

// A null hook restores the default.
void SetRandom(RandomHook hook);
void SetAssert(AssertHook hook);
void SetPump(PumpHook hook);
void SetDebug(DebugHook hook);

// Seed of the default generator (a seed of 0 is taken as 1).
void SeedRandom(uint32_t seed);
} // namespace ChessHost

#define CHESS_ASSERT(cond, source) ((cond) ? (void)0 : ChessHost::Assert(#cond, source, __LINE__))

inline constexpr const char *kChessCoreSource = "Board/chesscore";
inline constexpr const char *kChessGenSource = "Board/chessgen";
inline constexpr const char *kChessSearchSource = "Board/chesssearch";
inline constexpr const char *kChessBookSource = "Board/chessbook";
