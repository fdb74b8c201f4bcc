// The stakes of a game: the cube's value, who may double next and the cel of the cube's
// picture (view 2104: seat 0's side 0 to 5, the middle 6 to 11, seat 1's side 12 to 17,
// each row showing 2 to 64; cel 11 is also the starting picture for 1).
#pragma once
#include <cstdint>

namespace backgammon {

constexpr int32_t kMaxCube = 64;

class CubeStakes {
public:
  void Reset();
  // A tie at the opening roll raises the centred cube; both players stay free to double.
  void AutoDouble();
  // The seat may offer a double: it owns the cube or the cube is centred, below 64.
  bool MayOffer(int seat) const { return value_ < kMaxCube && mayDouble_[seat & 1]; }
  // The other seat took the double that `doubler` offered.
  void Accept(int doubler);
  // A saved game's stakes: the value and the seat that alone may double (-1: both may).
  void Restore(int32_t value, int onlySeat);

  int32_t Value() const { return value_; }
  int32_t Cel() const { return cel_; }
  bool SeatMayDouble(int seat) const { return mayDouble_[seat & 1]; }

private:
  int32_t value_ = 1, cel_ = 11;
  bool mayDouble_[2] = {true, true};
};

} // namespace backgammon
