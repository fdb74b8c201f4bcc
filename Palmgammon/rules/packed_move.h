// One legal move of a roll and its stored 4-byte form.
#pragma once
#include <array>
#include <cstdint>

namespace gammon {

struct Move {
  uint8_t from = 0;
  uint8_t to = 0;
  std::array<uint8_t, 2> usesLeft{};      // uses of die 1 and die 2 left after this move
  std::array<bool, 2> usesDie{};          // both set: one stone over several dice
  std::array<uint8_t, 3> hitsOnWay{};     // points passed where a single stone is hit, 0 = none

  bool UsesBothDice() const { return usesDie[0] && usesDie[1]; }
  int HitsRecorded() const;
  bool operator==(const Move &) const = default;
};

// Low half: from, to, uses left, die bits; high half: the points hit on the way.
uint32_t PackMove(const Move &m);
Move UnpackMove(uint32_t packed);

} // namespace gammon
