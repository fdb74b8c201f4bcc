// A search must not allocate: counted through the global allocation functions.
#include "ChessTestSupport.h"

#include "CountingNew.h"

namespace {
// Each position is searched at depth 4 with counting switched on just around the engine call, so
// what loading and the assertion allocate stays out of the count.
class ChessSearchAllocationTest : public ChessEngineTest {};

TEST_F(ChessSearchAllocationTest, ASearchAllocatesNothing) {
  const char *const positions[] = {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                                   "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"};
  for (const char *fen : positions) {
    Load(fen);
    core.inOpening = false;
    core.inEndGame = true;
    core.SetSearchDepth(4);
    // Reset for each position, so a failure counts that FEN's search alone.
    allocationCount = 0;
    countingAllocations = true;
    engine.GetWhiteMove();
    countingAllocations = false;
    EXPECT_EQ(allocationCount, 0) << fen;
  }
}
} // namespace
