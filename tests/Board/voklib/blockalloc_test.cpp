#include "platform/blockalloc.h"
#include "platform/globals.h"
#include "win32/debug.h"
#include "win32/time.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {
// The raw address that the header keeps, 16 bytes before the address handed out.
void *RawOf(void *p) {
  void *raw;
  std::memcpy(&raw, static_cast<char *>(p) - 16, sizeof raw);
  return raw;
}
size_t SizeOf(void *p) {
  uint32_t size;
  std::memcpy(&size, static_cast<char *>(p) - 24, sizeof size);
  return size;
}
uint16_t NumberOf(void *p) {
  uint16_t n;
  std::memcpy(&n, static_cast<char *>(p) - 28, sizeof n);
  return n;
}
} // namespace

TEST(BlockAlloc, RequestsFallIntoTheirPoolsAndKeepFullAddresses) {
  struct Case {
    size_t n, slot;
  } cases[] = {{32, 64}, {33, 128}, {96, 128}, {97, 256}, {224, 256}};
  for (const auto &c : cases) {
    void *a = BlockAlloc(c.n);
    void *b = BlockAlloc(c.n);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 16, 0u);
    EXPECT_EQ(SizeOf(a), c.n);
    EXPECT_EQ(static_cast<char *>(RawOf(a)) + 32, a) << "the header keeps the whole 64-bit raw address";
    uintptr_t distance = reinterpret_cast<uintptr_t>(a) > reinterpret_cast<uintptr_t>(b)
                             ? reinterpret_cast<uintptr_t>(a) - reinterpret_cast<uintptr_t>(b)
                             : reinterpret_cast<uintptr_t>(b) - reinterpret_cast<uintptr_t>(a);
    EXPECT_EQ(distance % c.slot, 0u) << c.n;
    std::memset(a, 0x5A, c.n); // the whole request is usable
    BlockFree(b);
    BlockFree(a);
  }
  void *raw = BlockAlloc(225);
  EXPECT_EQ(SizeOf(raw), 225u);
  BlockFree(raw);
}

TEST(BlockAlloc, LastFreedIsFirstUsedAndStatisticsFollow) {
  uint32_t before = GetMemoryStatistics().bytesInUse;
  uint32_t live = GetMemoryStatistics().liveAllocations;
  uint32_t requests = GetMemoryStatistics().requests[(40 + 32) / 10];
  void *p = BlockAlloc(40);
  EXPECT_EQ(GetMemoryStatistics().bytesInUse, before + 40);
  EXPECT_EQ(GetMemoryStatistics().liveAllocations, live + 1);
  EXPECT_EQ(GetMemoryStatistics().requests[7], requests + 1);
  BlockFree(p);
  EXPECT_EQ(BlockAlloc(40), p);
  BlockFree(p);
  EXPECT_EQ(GetMemoryStatistics().bytesInUse, before);
  BlockFree(nullptr);
  EXPECT_EQ(GetMemoryStatistics().liveAllocations, live);
}

TEST(BlockAlloc, AllocationNumbersWrapAfter65536) {
  void *first = BlockAlloc(8);
  uint16_t n = NumberOf(first);
  BlockFree(first);
  for (int i = 1; i < 65536; ++i)
    BlockFree(BlockAlloc(8));
  void *again = BlockAlloc(8);
  EXPECT_EQ(NumberOf(again), n);
  BlockFree(again);
}

TEST(BlockAlloc, TheReportListsALeakOnce) {
  compat::FakeClock clock; // the report's pauses pass on the fake clock
  void *leak = BlockAlloc(77);
  std::string report;
  compat::SetDebugOutput([&](const char *text) { report += text; });
  WriteMemoryReport();
  compat::SetDebugOutput({});
  char line[160];
  std::snprintf(line, sizeof line, "Memory Leak:\tAllocNumber %5i\tSize    77\tPtr 0x%lx\tBase 0x%lx\r\n",
                NumberOf(leak), reinterpret_cast<unsigned long>(leak), reinterpret_cast<unsigned long>(RawOf(leak)));
  size_t at = report.find(line);
  EXPECT_NE(at, std::string::npos) << report.substr(report.find("***MEMORY LEAKS***"));
  EXPECT_EQ(report.find(line, at + 1), std::string::npos);
  EXPECT_NE(report.find("Maximum Objects Allocated from Blocks  -- "), std::string::npos);
  EXPECT_EQ(clock.Now(), 1500u);
  BlockFree(leak);
}

TEST(BlockAlloc, OperatorNewReportsExhaustionWithBadAlloc) {
  if (!BlockAllocatorIsGlobal())
    GTEST_SKIP() << "the global new is the C library's in this build";
  EXPECT_THROW((void)::operator new(static_cast<size_t>(1) << 62), std::bad_alloc);
  EXPECT_EQ(BlockAlloc(static_cast<size_t>(1) << 62), nullptr);
}

TEST(BlockAlloc, LargeBlocksAreReusedWithTheirHeadersAndStatistics) {
  uint32_t before = GetMemoryStatistics().bytesInUse, live = GetMemoryStatistics().liveAllocations;
  struct Case {
    size_t first, second;
    bool sameBlock;
  } cases[] = {{1024, 1000, true}, {1024, 1100, false}, {225, 250, true}, {5000, 5000, false}};
  for (const auto &c : cases) {
    void *a = BlockAlloc(c.first);
    std::memset(a, 0x5A, c.first);
    EXPECT_EQ(SizeOf(a), c.first);
    BlockFree(a);
    void *b = BlockAlloc(c.second);
    EXPECT_EQ(SizeOf(b), c.second);
    EXPECT_EQ(static_cast<char *>(RawOf(b)) + 32, b);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % 16, 0u);
    std::memset(b, 0x6B, c.second); // the whole request is usable
    if (c.sameBlock) {
      EXPECT_EQ(b, a) << c.first << " then " << c.second;
    }
    EXPECT_EQ(GetMemoryStatistics().bytesInUse, before + c.second);
    BlockFree(b);
  }
  EXPECT_EQ(GetMemoryStatistics().bytesInUse, before);
  EXPECT_EQ(GetMemoryStatistics().liveAllocations, live);
}

// Churn over every pool and raw sizes, freed in another order than allocated: each block
// keeps its bytes while it lives, and the counters come back to where they began.
namespace {
bool Intact(const std::pair<unsigned char *, size_t> &block) {
  for (size_t i = 0; i < block.second; ++i)
    if (block.first[i] != static_cast<unsigned char>(block.second + i))
      return false;
  return true;
}

// Blocks of every pool and raw sizes, each filled with its own pattern, freed and taken
// again at random; false when a block lost a byte. With `switchPaths` the statistics switch
// flips now and then, so that blocks taken on the quick path are given back on the general
// one and the other way round.
bool Churn(bool switchPaths = false) {
  std::vector<std::pair<unsigned char *, size_t>> live(300, {nullptr, 0});
  uint32_t seed = 9;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
  const size_t sizes[] = {1, 16, 32, 33, 96, 97, 200, 224, 225, 1024, 3000, 5000};
  bool intact = true;
  for (int step = 0; step < 20000; ++step) {
    if (switchPaths && step % 97 == 0)
      gFramework.showMemoryStats = !gFramework.showMemoryStats;
    auto &slot = live[next() % live.size()];
    if (slot.first) {
      intact = intact && Intact(slot);
      BlockFree(slot.first);
    }
    const size_t n = sizes[next() % std::size(sizes)];
    slot = {static_cast<unsigned char *>(BlockAlloc(n)), n};
    for (size_t i = 0; i < n; ++i)
      slot.first[i] = static_cast<unsigned char>(n + i);
  }
  for (auto &slot : live) {
    intact = intact && Intact(slot);
    BlockFree(slot.first);
  }
  gFramework.showMemoryStats = false;
  return intact;
}
} // namespace

// Churn freed in another order than allocated: each block keeps its bytes while it lives,
// and the counters come back to where they began.
TEST(BlockAlloc, ChurnKeepsEveryBlockAndTheCountersBalance) {
  for (bool switchPaths : {false, true}) {
    const MemoryStatistics start = GetMemoryStatistics();
    const bool intact = Churn(switchPaths);
    const MemoryStatistics end = GetMemoryStatistics();
    EXPECT_TRUE(intact) << "switching paths " << switchPaths;
    EXPECT_EQ(end.bytesInUse, start.bytesInUse);
    EXPECT_EQ(end.liveAllocations, start.liveAllocations);
    EXPECT_EQ(end.livePooled, start.livePooled);
    for (int b = 0; b < 26; ++b)
      EXPECT_EQ(end.liveInBucket[b], start.liveInBucket[b]) << "bucket " << b << " switching paths " << switchPaths;
  }
}
