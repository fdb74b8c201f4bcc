// What the Master Match rules ask of the outside: the signed-in player's settings block,
// which seats hold people or the computer, random numbers and assertion reports. The room
// points them at the shell; the defaults (a block of defaults, a person at seat 0 and the
// computer at seat 1) let the rules run on their own.
#pragma once
#include <cstdint>

namespace MasterHost {
struct Hooks {
  uint8_t *(*settingsBlock)() = nullptr;  // 44 bytes
  bool (*isPlayerHuman)(int seat) = nullptr;
  bool (*isPlayerComputer)(int seat) = nullptr;
  int (*random)(int n) = nullptr;         // 0 .. n-1
  void (*assert)(const char *expression, const char *source, int line) = nullptr;
};

void SetHooks(const Hooks &hooks); // a null hook keeps its default
void ResetHooks();
uint8_t *SettingsBlock();
bool IsPlayerHuman(int seat);
bool IsPlayerComputer(int seat);
int Random(int n);
void Assert(const char *expression, const char *source, int line);
void SeedRandom(uint32_t seed);
uint8_t *DefaultBlock(); // the block used without a settings hook
} // namespace MasterHost
