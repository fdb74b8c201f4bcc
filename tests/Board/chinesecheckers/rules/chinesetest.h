// Seats for the rules tests: a table of seat kinds the host reads, and a reset state.
#pragma once
#include "chinesecheckers/rules/ChineseHost.h"
#include "chinesecheckers/rules/ChineseState.h"

#include <string>
#include <vector>

namespace chinesetest {
inline int gKinds[6] = {2, 1, 0, 0, 0, 0};
inline std::vector<std::string> gAsserts;

// Seats 0..players-1 seated, the first `people` of them people.
inline void Seat(int players, int people) {
  for (int s = 0; s < 6; ++s)
    gKinds[s] = s < players ? (s < people ? ChineseHost::kPerson : ChineseHost::kComputer) : ChineseHost::kEmpty;
  ChineseHost::SetSeats([](int seat) { return gKinds[seat]; });
  ChineseHost::SetAssert([](const char *expression, const char *, int) { gAsserts.emplace_back(expression); });
}

inline void SeatKinds(std::initializer_list<int> kinds) {
  int s = 0;
  for (int k : kinds)
    gKinds[s++] = k;
  while (s < 6)
    gKinds[s++] = 0;
  ChineseHost::SetSeats([](int seat) { return gKinds[seat]; });
}

// A state with a game set up and begun (every seat's moves 0).
inline void StartGame(ChineseState &state) {
  state.SetUpGame();
  for (ChineseSeatRecord &seat : state.current.seats)
    seat.moves = 0;
}
} // namespace chinesetest
