// Reroror Ezoza's counts and sums are unsigned: read at their top, one more game leaves them
// there instead of wrapping to 0.
#include "mahjong/rules/MJGravityState.h"
#include "common/LittleEndian.h"
#include "tests/common/CountExtremes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Starts from a zeroed block whose four 32-bit totals are set to a parameter's read value, then
// counts one won and one stuck game on separate copies and compares the totals with afterOne. Two
// copies are needed because the last argument, the tiles left, moves kTilesLeft only when it is
// not 0.
class GravityCountExtremes : public testing::TestWithParam<UnsignedCountExtreme> {};

TEST_P(GravityCountExtremes, OneMoreGameStopsAtTheTop) {
  const UnsignedCountExtreme c = GetParam();
  namespace g = GravityBlock;
  uint8_t block[kGravityBlockSize] = {};
  for (int at : {g::kPlayed, g::kCleared, g::kTotalScore, g::kTilesLeft})
    PutLE32(block + at, c.read);
  uint8_t cleared[kGravityBlockSize], stuck[kGravityBlockSize];
  std::copy(block, block + kGravityBlockSize, cleared);
  std::copy(block, block + kGravityBlockSize, stuck);
  CountGravityGame(cleared, 1, 10, 0);
  EXPECT_EQ(GetLE32(cleared + g::kPlayed), c.afterOne);
  EXPECT_EQ(GetLE32(cleared + g::kCleared), c.afterOne);
  EXPECT_EQ(GetLE32(cleared + g::kTotalScore), c.afterOne);
  EXPECT_EQ(GetLE32(cleared + g::kTilesLeft), c.read);
  // One tile left and a 0 for cleared: here kCleared must keep its value.
  CountGravityGame(stuck, 0, 10, 1);
  EXPECT_EQ(GetLE32(stuck + g::kCleared), c.read);
  EXPECT_EQ(GetLE32(stuck + g::kTilesLeft), c.afterOne);
}

INSTANTIATE_TEST_SUITE_P(Extremes, GravityCountExtremes, testing::ValuesIn(UnsignedCountExtremes()));
} // namespace
