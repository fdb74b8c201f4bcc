// The rules' calls to the outside: random numbers, assertion reports, the seats, the
// signed-in player's settings block and the texts. The room points them at the shell; the
// defaults let the rules run alone (seat 0 a person, seats 1.. computers).
#pragma once
#include <cstdint>

namespace RumHost {
struct Hooks {
  int (*random)(int n) = nullptr;                 // 0 .. n-1
  void (*report)(const char *expression, const char *source, int line) = nullptr;
  int (*numPlayers)() = nullptr;
  bool (*isHuman)(int seat) = nullptr;
  bool (*isEmpty)(int seat) = nullptr;
  uint8_t *(*settings)() = nullptr;               // the signed-in player's block, or null
  const char *(*text)(const char *key) = nullptr; // a string key's text
};
void Set(const Hooks &hooks); // a null member keeps its default
void Reset();
void SeedRandom(uint32_t seed);
void SetNumPlayers(int n); // the default hook's count (2 to 4)

int Random(int n);                    // 0 .. n-1; 0 for n <= 0
int RandomInRange(int low, int high); // both ends included
void Assert(bool ok, const char *expression, const char *source, int line);
int NumPlayers();
bool IsHuman(int seat);
bool IsEmpty(int seat);
uint8_t *Settings(); // never null: a block of defaults stands in
const char *Text(const char *key);
} // namespace RumHost

#define RUM_ASSERT(condition, source) RumHost::Assert((condition), #condition, source, __LINE__)
