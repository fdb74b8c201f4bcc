// What the Mahjong rules need from outside: random numbers, assertion reports, debug
// lines, texts by key, the program folder, the signed-in player's settings block and the
// number of seated players. The room points these at the shell; the defaults let the
// rules run alone (a fixed-seed generator, a default block, one player, the current folder).
#pragma once
#include <cstdint>
#include <string>

namespace MahjongHost {
using RandomFn = int (*)(int limit);
using AssertFn = void (*)(const char *expression, const char *source, int line);
using DebugFn = void (*)(const char *line);
using TextFn = const char *(*)(const char *key);
using BlockFn = uint8_t *(*)();
using CountFn = int (*)();

void SetRandom(RandomFn fn);
void SetAssert(AssertFn fn);
void SetDebug(DebugFn fn);
void SetText(TextFn fn);
void SetSettingsBlock(BlockFn fn);
void SetPlayerCount(CountFn fn);
void SetProgramFolder(const std::string &folder); // Windows path with its trailing backslash

int Random(int limit); // 0..limit-1
void Assert(const char *expression, const char *source, int line);
void Debug(const char *format, ...) __attribute__((format(printf, 1, 2)));
const char *Text(const char *key);
uint8_t *SettingsBlock(); // never null
int PlayerCount();        // 1 or 2
const std::string &ProgramFolder();
void SeedDefaultRandom(uint32_t seed);
} // namespace MahjongHost
