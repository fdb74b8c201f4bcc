#include "backgammon/rules/DoublingCube.h"

namespace backgammon {

void CubeStakes::Reset() {
  value_ = 1;
  cel_ = 11;
  mayDouble_[0] = mayDouble_[1] = true;
}

void CubeStakes::AutoDouble() {
  if (value_ >= kMaxCube) return;
  value_ *= 2;
  cel_ = value_ == 2 ? 6 : cel_ + 1;
}

void CubeStakes::Accept(int doubler) {
  if (!MayOffer(doubler)) return;
  bool centred = cel_ >= 6 && cel_ <= 11;
  // Cel 11 in the middle is both the start and a 64 after automatic doubles; at 64 nobody
  // doubles, so there it is the start and the first double shows 2.
  bool fromStart = cel_ == 11;
  value_ *= 2;
  int taker = 1 - (doubler & 1);
  mayDouble_[doubler & 1] = false;
  mayDouble_[taker] = value_ < kMaxCube;
  if (doubler == 0)
    cel_ = centred ? (fromStart ? 12 : cel_ + 7) : cel_ + 13;
  else
    cel_ = centred ? (fromStart ? 0 : cel_ - 5) : cel_ - 11;
}

void CubeStakes::Restore(int32_t value, int onlySeat) {
  value_ = value;
  // At 64 the flags still say who could double: a centred 64 explains why nobody may.
  mayDouble_[0] = onlySeat == -1 || onlySeat == 0;
  mayDouble_[1] = onlySeat == -1 || onlySeat == 1;
  // The picture of the cube rule: centred while both may double, else on the owner's side.
  int row = 0;
  for (int v = value; v > 2; v /= 2) ++row;
  if (onlySeat == -1)
    cel_ = value == 1 ? 11 : 6 + row;
  else
    cel_ = onlySeat == 0 ? row : 12 + row;
}

} // namespace backgammon
