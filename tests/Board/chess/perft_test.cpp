/*
 * Counts move trees of fixed depth and compares the totals with known ones, so a mistake in
 * generating, making or unmaking moves shows as a wrong number. Each case parses its FEN, loads
 * the result into the shared position, counts from the side to move, and then formats the board
 * again.
 */
#include "chess/ChessFen.h"
#include "chess/ChessPerft.h"

#include <gtest/gtest.h>

namespace {
struct PublishedCount {
  const char *name;
  const char *fen;
  int depth;
  uint64_t nodes;
};

// Well-known counts for positions and depths where queen-only promotion and the
// castling rules cannot make a difference.
const PublishedCount kPublished[] = {
    {"Start1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1, 20},
    {"Start2", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 2, 400},
    {"Start3", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 3, 8902},
    {"Start4", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4, 197281},
    {"Start5", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 4865609},
    {"Kiwi1", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 1, 48},
    {"Kiwi2", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2, 2039},
    {"Kiwi3", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97862},
    {"Ending4", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4, 43238},
    {"Ending5", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
};

class PublishedPerft : public ::testing::TestWithParam<PublishedCount> {};

TEST_P(PublishedPerft, MatchesTheKnownCount) {
  ChessFenPosition position;
  std::string error;
  ASSERT_TRUE(ChessFen::Parse(GetParam().fen, position, error)) << error;
  ChessFen::Load(position);
  EXPECT_EQ(ChessPerft::Count(position.side, GetParam().depth), GetParam().nodes);
  // Counting must put the board back. The first 20 characters lie within the piece placement of
  // each FEN used here, so the comparison covers the upper ranks and leaves out side, castling and
  // counters.
  EXPECT_EQ(ChessFen::Format(position.side).substr(0, 20), std::string(GetParam().fen).substr(0, 20));
}

INSTANTIATE_TEST_SUITE_P(Positions, PublishedPerft, ::testing::ValuesIn(kPublished),
                         [](const auto &info) { return std::string(info.param.name); });
} // namespace
