// The block allocator from several threads at once: blocks of every pool and raw sizes
// taken on one thread and freed on another keep their bytes, go back where they came from,
// and the figures balance. These run again under ThreadSanitizer.
#include "platform/blockalloc.h"
#include "win32/debug.h"
#include "win32/time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
const size_t kSizes[] = {1, 16, 32, 33, 96, 97, 200, 224, 225, 1024, 3000, 5000};

struct Block {
  unsigned char *bytes;
  size_t size;
  uint32_t tag;
};

unsigned char PatternByte(uint32_t tag, size_t i) { return static_cast<unsigned char>(tag * 31u + i * 7u); }

Block Take(size_t size, uint32_t tag) {
  auto *bytes = static_cast<unsigned char *>(BlockAlloc(size));
  for (size_t i = 0; i < size; ++i)
    bytes[i] = PatternByte(tag, i);
  return {bytes, size, tag};
}

bool Intact(const Block &block) {
  for (size_t i = 0; i < block.size; ++i)
    if (block.bytes[i] != PatternByte(block.tag, i))
      return false;
  return true;
}

// Checks a block's bytes and frees it; false when a byte changed while it lived.
bool CheckAndFree(const Block &block) {
  const bool intact = Intact(block);
  BlockFree(block.bytes);
  return intact;
}

// The first allocation makes this thread the owner of the pools when no thread is yet.
void OwnThePools() { BlockFree(BlockAlloc(1)); }

void ExpectBalanced(const MemoryStatistics &start, const MemoryStatistics &end) {
  EXPECT_EQ(end.bytesInUse, start.bytesInUse);
  EXPECT_EQ(end.liveAllocations, start.liveAllocations);
  EXPECT_EQ(end.livePooled, start.livePooled);
  for (int b = 0; b < 26; ++b)
    EXPECT_EQ(end.liveInBucket[b], start.liveInBucket[b]) << "bucket " << b;
}

uint16_t NumberOf(void *p) {
  uint16_t n;
  std::memcpy(&n, static_cast<char *>(p) - 28, sizeof n);
  return n;
}
void *RawOf(void *p) {
  void *raw;
  std::memcpy(&raw, static_cast<char *>(p) - 16, sizeof raw);
  return raw;
}
} // namespace

// Four threads and the owner each take blocks, keep some and post the others to a shared
// box, from which every one of them frees what the others posted.
TEST(BlockAllocThreads, BlocksTakenOnOneThreadAndFreedOnAnotherKeepTheirBytes) {
  OwnThePools();
  const MemoryStatistics start = GetMemoryStatistics();
  std::atomic<int> damaged{0};
  std::atomic<long> allocations{0};
  {
    std::mutex boxLock;
    std::vector<Block> box;
    auto work = [&](uint32_t id) {
      uint32_t seed = 17 + id;
      auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
      std::vector<Block> mine;
      for (uint32_t step = 0; step < 4000; ++step) {
        Block block = Take(kSizes[next() % std::size(kSizes)], id << 16 | step);
        allocations.fetch_add(1, std::memory_order_relaxed);
        Block other{nullptr, 0, 0};
        {
          std::lock_guard<std::mutex> lock(boxLock);
          if (next() % 2) {
            box.push_back(block);
            block.bytes = nullptr;
          }
          // Take a block someone else posted, from anywhere in the box.
          for (size_t tries = 0; tries < 4 && !box.empty() && !other.bytes; ++tries) {
            size_t at = next() % box.size();
            if (box[at].tag >> 16 != id) {
              other = box[at];
              box[at] = box.back();
              box.pop_back();
            }
          }
        }
        if (other.bytes && !CheckAndFree(other))
          ++damaged;
        if (block.bytes) {
          if (mine.size() < 64) {
            mine.push_back(block);
          } else {
            Block &old = mine[next() % mine.size()];
            if (!CheckAndFree(old))
              ++damaged;
            old = block;
          }
        }
      }
      for (const Block &block : mine)
        if (!CheckAndFree(block))
          ++damaged;
    };
    std::vector<std::thread> threads;
    for (uint32_t id = 1; id <= 4; ++id)
      threads.emplace_back(work, id);
    work(0);
    for (std::thread &thread : threads)
      thread.join();
    for (const Block &block : box)
      if (!CheckAndFree(block))
        ++damaged;
  }
  EXPECT_EQ(damaged.load(), 0);
  const MemoryStatistics end = GetMemoryStatistics();
  ExpectBalanced(start, end);
  long requested = 0;
  for (int b = 0; b < 300; ++b)
    requested += end.requests[b] - start.requests[b];
  EXPECT_GE(requested, allocations.load()) << "every thread's requests are counted";
}

// A thread's blocks stay usable after it ends, and the owner's blocks that another thread
// freed come back to the owner: its next requests of that size get them again.
TEST(BlockAllocThreads, BlocksOutliveTheirThreadAndComeBackToTheirOwner) {
  OwnThePools();
  const MemoryStatistics start = GetMemoryStatistics();
  {
    std::vector<Block> left;
    left.reserve(600);
    std::thread([&left] {
      for (uint32_t i = 0; i < 600; ++i)
        left.push_back(Take(kSizes[i % std::size(kSizes)], i));
    }).join();
    int damaged = 0;
    for (const Block &block : left)
      damaged += !CheckAndFree(block);
    EXPECT_EQ(damaged, 0);
  }
  ExpectBalanced(start, GetMemoryStatistics());

  std::vector<void *> owners(200), again(200);
  const MemoryStatistics before = GetMemoryStatistics();
  for (void *&p : owners)
    p = BlockAlloc(40);
  std::thread([&owners] {
    for (void *p : owners)
      BlockFree(p);
  }).join();
  ExpectBalanced(before, GetMemoryStatistics()); // the owner has taken them back
  for (void *&p : again)
    p = BlockAlloc(40);
  std::sort(owners.begin(), owners.end());
  std::sort(again.begin(), again.end());
  EXPECT_EQ(again, owners) << "the blocks freed on the other thread are the owner's again";
  for (void *p : again)
    BlockFree(p);
  ExpectBalanced(before, GetMemoryStatistics());
}

TEST(BlockAllocThreads, TheReportListsAnotherThreadsLeak) {
  OwnThePools();
  compat::FakeClock clock; // the report's pauses pass on the fake clock
  void *leak = nullptr;
  std::thread([&leak] { leak = BlockAlloc(77); }).join();
  std::string report;
  report.reserve(1 << 16); // the report is not written into blocks that are being scanned
  compat::SetDebugOutput([&](const char *text) { report += text; });
  WriteMemoryReport();
  compat::SetDebugOutput({});
  char line[160];
  std::snprintf(line, sizeof line, "Memory Leak:\tAllocNumber %5i\tSize    77\tPtr 0x%lx\tBase 0x%lx\r\n",
                NumberOf(leak), reinterpret_cast<unsigned long>(leak), reinterpret_cast<unsigned long>(RawOf(leak)));
  size_t at = report.find(line);
  EXPECT_NE(at, std::string::npos) << report.substr(report.find("***MEMORY LEAKS***"));
  EXPECT_EQ(report.find(line, at + 1), std::string::npos);
  BlockFree(leak);
}
