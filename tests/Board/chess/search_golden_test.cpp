// The search's chosen move and its node count on fixed positions at the playing levels
// 0 to 2: faster move counting elsewhere leaves the search's tree as it was.
#include "ChessTestSupport.h"

#include "win32/time.h"

namespace {
// Each table row is loaded, searched at its level for the side its FEN names, and compared by move
// text and exact node count. The clock is faked for the whole run, so the counts don't hang on the
// machine's speed.
class ChessSearchGoldenTest : public ChessEngineTest {};

struct Golden {
  const char *fen;
  int level;
  const char *move;
  uint64_t nodes;
};

// Rows come in threes, one position at levels 0, 1 and 2. Level 1 keeps level 0's move at exactly
// twice its nodes (863 and 1726 in the first group), while level 2 may choose differently. A
// promotion carries its piece letter, as in d7c8q.
const Golden kGolden[] = {
    {"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 1", 0, "b1c3", 863},
    {"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 1", 1, "b1c3", 1726},
    {"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 1", 2, "b1c3", 26668},
    {"r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP2BPPP/R2QKB1R w KQ - 0 1", 0, "c4d5", 1155},
    {"r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP2BPPP/R2QKB1R w KQ - 0 1", 1, "c4d5", 2310},
    {"r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP2BPPP/R2QKB1R w KQ - 0 1", 2, "c4d5", 41385},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 0, "e2a6", 2088},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 1, "e2a6", 4176},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2, "d5d6", 104126},
    {"8/5pk1/6p1/8/3R4/6P1/5PK1/r7 w - - 0 1", 0, "d4d7", 463},
    {"8/5pk1/6p1/8/3R4/6P1/5PK1/r7 w - - 0 1", 1, "d4d7", 926},
    {"8/5pk1/6p1/8/3R4/6P1/5PK1/r7 w - - 0 1", 2, "d4d2", 9708},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 b - - 0 1", 0, "h4g3", 221},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 b - - 0 1", 1, "h4g3", 442},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 b - - 0 1", 2, "h4g3", 3710},
    {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 0, "e1f2", 1415},
    {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 1, "e1f2", 2830},
    {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 2, "d7c8q", 58252},
};

TEST_F(ChessSearchGoldenTest, MovesAndNodeCountsStayAsTheyWere) {
  compat::FakeClock clock; // no time limit cuts a search short
  for (const Golden &g : kGolden) {
    Load(g.fen);
    core.inOpening = false;
    core.SetLevel(g.level);
    // The spaces on both sides matter: a b for a bishop in the placement field has none around it,
    // so only the side field can match.
    const int side = std::string(g.fen).find(" b ") != std::string::npos ? CHSBLACK : CHSWHITE;
    const ChessMove *move = core.search.SearchMove(side);
    // Stops the test here, since the next check dereferences the move.
    ASSERT_NE(move, nullptr) << g.fen;
    EXPECT_EQ(ChessFen::MoveText(*move), g.move) << g.fen << " level " << g.level;
    // A changed tree can still end in the same move; the count shows it.
    EXPECT_EQ(core.search.nodes, g.nodes) << g.fen << " level " << g.level;
  }
}
} // namespace
