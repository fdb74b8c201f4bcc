// The line tables' reach equals the ray-by-ray walk on every square, for occupancies from
// empty to full.
#include "chess/ChessBits.h"

#include <gtest/gtest.h>

#include <random>

TEST(ChessBits, LineReachMatchesTheRaysOnEverySquare) {
  std::mt19937_64 random(11);
  for (int round = 0; round < 2000; ++round) {
    // Sparse, dense and in between: each square occupied with a chance of 0 to 1.
    const int density = round % 9;
    uint64_t occupied = 0;
    for (int sq = 0; sq < 64; ++sq)
      if (int(random() % 8) < density)
        occupied |= uint64_t(1) << sq;
    for (int sq = 0; sq < 64; ++sq) {
      ASSERT_EQ((ChessSliderReach<0, 4>(sq, occupied)), (ChessRaysReach<0, 4>(sq, occupied))) << "rook " << sq;
      ASSERT_EQ((ChessSliderReach<4, 8>(sq, occupied)), (ChessRaysReach<4, 8>(sq, occupied))) << "bishop " << sq;
      ASSERT_EQ((ChessSliderReach<0, 8>(sq, occupied)), (ChessRaysReach<0, 8>(sq, occupied))) << "queen " << sq;
    }
  }
}
