// The rules' few calls to the outside: random numbers, assertion reports and the seats.
// The room points them at the shell; the defaults let the rules run on their own.
#pragma once
#include <cstdint>

namespace ChineseHost {
enum SeatKind { kEmpty = 0, kComputer = 1, kPerson = 2 };
using RandomHook = int (*)(int n);
using AssertHook = void (*)(const char *expression, const char *source, int line);
using SeatHook = int (*)(int seat); // a SeatKind

int Random(int n); // 0 .. n-1; 0 when n is 0 or less
void Assert(const char *expression, const char *source, int line);
int GetSeatKind(int seat);
bool IsSeated(int seat);
bool IsHuman(int seat);
int CountSeated();
int CountHumans();
int PickRandomComputerSeat(); // -1 when every seated player is a person

void SetRandom(RandomHook hook); // null: the default generator
void SetAssert(AssertHook hook); // null: ignore
void SetSeats(SeatHook hook);    // null: the default, seat 0 a person and seat 1 a computer
void SeedRandom(uint32_t seed);
} // namespace ChineseHost
