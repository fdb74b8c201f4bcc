// A search must not allocate: counted through the global allocation functions.
#include "ChessTestSupport.h"

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
} // namespace

void *operator new(std::size_t size) {
  if (counting)
    ++allocations;
  if (void *p = std::malloc(size ? size : 1))
    return p;
  throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {
class ChessSearchAllocationTest : public ChessEngineTest {};

TEST_F(ChessSearchAllocationTest, ASearchAllocatesNothing) {
  const char *const positions[] = {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                                   "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"};
  for (const char *fen : positions) {
    Load(fen);
    core.inOpening = false;
    core.inEndGame = true;
    core.SetSearchDepth(4);
    allocations = 0;
    counting = true;
    engine.GetWhiteMove();
    counting = false;
    EXPECT_EQ(allocations, 0) << fen;
  }
}
} // namespace
