#include "platform/blockalloc.h"
#include "platform/VApplication.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "win32/msgbox.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {
const uint32_t kInUse = 0xAAAAAAAAu, kFree = 0xDDDDDDDDu, kPattern = 0xABCDABCDu;
const size_t kHeader = 32;      // the overhead the pool rules count with
const size_t kBlockBytes = 65536;
const int kMaxBlocks = 100;

// Header, 32 bytes before the address handed out, at the slot's (or raw block's) start:
//   +0 marker  +4 number (16 bits)  +6 pool (0-2, 3 for a raw block)  +8 requested size
//   +12 bucket  +16 raw address (64 bits). The pool and bucket spare the release the
//   sums the allocation made.
struct Header {
  uint32_t marker;
  uint16_t number;
  uint16_t pool;
  uint32_t size;
  uint32_t bucket;
  void *raw;
  uint64_t unused;
};
const uint16_t kRawPool = 3;
static_assert(sizeof(Header) == kHeader);
static_assert(alignof(std::max_align_t) >= 16, "heap blocks must be 16-byte aligned");

// A free slot: marker, pattern, link to the next free slot of its pool.
struct FreeSlot {
  uint32_t marker;
  uint32_t pattern;
  FreeSlot *next;
};

struct Pool {
  size_t slotSize;
  FreeSlot *freeList;
};
Pool pools[3] = {{64, nullptr}, {128, nullptr}, {256, nullptr}};

struct BlockEntry {
  size_t slotSize;
  char *block;
};
BlockEntry blocks[kMaxBlocks];
int blockCount = 0;

MemoryStatistics stats;
uint16_t nextNumber = 0;
bool tracingAllocs = false, tracingFrees = false;
bool inTrace = false; // tracing allocates; those allocations are not traced again

uint16_t PoolIndexFor(size_t total) { return total <= 64 ? 0 : total <= 128 ? 1 : total <= 256 ? 2 : kRawPool; }

uint32_t BucketOf(size_t n) {
  size_t bucket = (n + kHeader) / 10;
  return static_cast<uint32_t>(bucket > 299 ? 299 : bucket);
}

// Freed raw blocks up to a few KB wait for reuse, by size rounded up to 64 bytes: a
// request with its header is past the C library's fast sizes, and these lists are as
// quick. Each list holds at most about 64 KB.
const size_t kRawStep = 64, kRawClasses = 64, kRawListBytes = 65536;
struct RawList {
  FreeSlot *head;
  size_t count;
};
RawList rawLists[kRawClasses];

size_t RawClassOf(size_t total) { return (total + kRawStep - 1) / kRawStep; }

void DropRawLists() {
  for (RawList &list : rawLists)
    while (FreeSlot *slot = list.head) {
      list.head = slot->next;
      std::free(slot);
    }
  for (RawList &list : rawLists)
    list.count = 0;
}

char *TakeRawBlock(size_t total) {
  size_t cls = RawClassOf(total);
  if (cls < kRawClasses) {
    RawList &list = rawLists[cls];
    if (FreeSlot *slot = list.head) {
      list.head = slot->next;
      --list.count;
      return reinterpret_cast<char *>(slot);
    }
    total = cls * kRawStep; // any later request of the class fits
  }
  if (void *p = std::malloc(total))
    return static_cast<char *>(p);
  DropRawLists();
  return static_cast<char *>(RawAlloc(total));
}

void GiveBackRawBlock(char *raw, size_t total) {
  size_t cls = RawClassOf(total);
  if (cls < kRawClasses && rawLists[cls].count * cls * kRawStep < kRawListBytes) {
    RawList &list = rawLists[cls];
    auto *slot = reinterpret_cast<FreeSlot *>(raw);
    *slot = {kFree, kPattern, list.head};
    list.head = slot;
    ++list.count;
    return;
  }
  RawFree(raw);
}

bool (*shellExists)() = nullptr;

bool ShellWantsStats() { return gFramework.showMemoryStats && shellExists && shellExists(); }

template <typename... Args> void Trace(const char *format, Args... args) {
  if (inTrace)
    return;
  inTrace = true;
  DebugPrintf(format, args...);
  inTrace = false;
}

bool RefillPool(Pool &pool) {
  char *block = static_cast<char *>(RawAlloc(kBlockBytes));
  if (!block)
    return false;
  if (blockCount < kMaxBlocks)
    blocks[blockCount++] = {pool.slotSize, block};
  else
    Trace("*****Out of Room in the Block Entries Array!!!\r\n");
  size_t slots = kBlockBytes / pool.slotSize;
  FreeSlot *head = pool.freeList;
  for (size_t i = slots; i-- > 0;) {
    auto *slot = reinterpret_cast<FreeSlot *>(block + i * pool.slotSize);
    *slot = {kFree, kPattern, head};
    head = slot;
  }
  pool.freeList = head;
  Trace("Allocating new Block of %i Objects of size %i (%i). Total Objects = %i\r\n", static_cast<int>(slots),
        static_cast<int>(pool.slotSize), static_cast<int>(kBlockBytes), static_cast<int>(stats.livePooled));
  return true;
}

void Bump(uint32_t &value, uint32_t &peak) {
  if (++value > peak)
    peak = value;
}

// A counter lowered on its own: paired with its neighbour in one wide load, it would wait
// for the two narrow stores the allocation made.
inline void DecrementApart(uint32_t &counter) {
  volatile uint32_t &alone = counter;
  alone = alone - 1;
}
} // namespace

void *RawAlloc(size_t size) {
  if (void *p = std::malloc(size))
    return p;
  if (!gApplication)
    return nullptr;
  gApplication->PurgeResources(0);
  if (void *p = std::malloc(size))
    return p;
  ShowMessageBox(GetShellString("SID_SHELL_OUTOFMEMORY"), GetShellString("SID_SHELL_OUTOFMEMORY_TITLE"),
                 MB_TASKMODAL);
  return nullptr;
}

void RawFree(void *pointer) { std::free(pointer); }

namespace {
// The bookkeeping of a block handed out: its header and the figures.
inline void *HandOut(char *raw, size_t n, uint32_t bucket, uint16_t index) {
  auto *header = reinterpret_cast<Header *>(raw);
  *header = {kInUse, nextNumber++, index, static_cast<uint32_t>(n), bucket, raw, 0};
  stats.bytesInUse += static_cast<uint32_t>(n);
  if (stats.bytesInUse > stats.peakBytesInUse)
    stats.peakBytesInUse = stats.bytesInUse;
  ++stats.liveAllocations;
  return raw + kHeader;
}

inline char *TakeSlot(Pool &pool, uint32_t bucket) {
  FreeSlot *slot = pool.freeList;
  pool.freeList = slot->next;
  Bump(stats.livePooled, stats.peakPooled);
  Bump(stats.liveInBucket[bucket], stats.peakInBucket[bucket]);
  return reinterpret_cast<char *>(slot);
}

// Every case: tracing, a pool to refill, a raw block.
[[gnu::noinline]] void *AllocateAnyWay(size_t n) {
  if (!tracingAllocs && ShellWantsStats())
    tracingAllocs = true;
  if (n > 0xFFFFFFFFu - kHeader)
    return nullptr; // the header keeps sizes in 32 bits
  uint32_t bucket = BucketOf(n);
  ++stats.requests[bucket];
  size_t total = n + kHeader;
  const uint16_t index = PoolIndexFor(total);
  char *raw;
  if (index != kRawPool) {
    Pool *pool = &pools[index];
    if (!pool->freeList && !RefillPool(*pool))
      return nullptr; // a pool block the heap could not give
    raw = TakeSlot(*pool, bucket);
  } else {
    raw = TakeRawBlock(total);
    if (!raw)
      return nullptr;
  }
  void *address = HandOut(raw, n, bucket, index);
  if (tracingAllocs)
    Trace("Block   Allocated:\tAllocNumber %5i\tSize %5i\tPtr 0x%lx\tBase 0x%lx\r\n",
          reinterpret_cast<Header *>(raw)->number, static_cast<int>(n), reinterpret_cast<unsigned long>(address),
          reinterpret_cast<unsigned long>(raw));
  return address;
}

[[gnu::noinline]] void FreeAnyWay(void *pointer) {
  if (!tracingFrees && ShellWantsStats())
    tracingFrees = true;
  if (!pointer)
    return;
  auto *header = reinterpret_cast<Header *>(static_cast<char *>(pointer) - kHeader);
  size_t n = header->size;
  char *raw = static_cast<char *>(header->raw);
  if (tracingFrees)
    Trace("Block DeAllocated:\tAllocNumber %5i\tSize %5i\tPtr 0x%lx\tBase 0x%lx\r\n", header->number,
          static_cast<int>(n), reinterpret_cast<unsigned long>(pointer), reinterpret_cast<unsigned long>(raw));
  stats.bytesInUse -= static_cast<uint32_t>(n);
  DecrementApart(stats.liveAllocations);
  if (header->pool != kRawPool) {
    Pool *pool = &pools[header->pool];
    DecrementApart(stats.livePooled);
    --stats.liveInBucket[header->bucket];
    auto *slot = reinterpret_cast<FreeSlot *>(raw);
    *slot = {kFree, kPattern, pool->freeList};
    pool->freeList = slot;
  } else {
    GiveBackRawBlock(raw, n + kHeader);
  }
}
} // namespace

// The common case inline, without a call that needs saved registers: no tracing, a pool
// slot ready or a raw block being given back.
void *BlockAlloc(size_t n) {
  const size_t total = n + kHeader;
  if (tracingAllocs || gFramework.showMemoryStats || total < n)
    return AllocateAnyWay(n);
  const uint16_t index = PoolIndexFor(total);
  if (index != kRawPool) {
    Pool &pool = pools[index];
    if (!pool.freeList)
      return AllocateAnyWay(n);
    const uint32_t bucket = BucketOf(n);
    ++stats.requests[bucket];
    return HandOut(TakeSlot(pool, bucket), n, bucket, index);
  }
  const size_t cls = RawClassOf(total);
  if (cls >= kRawClasses || !rawLists[cls].head)
    return AllocateAnyWay(n);
  RawList &list = rawLists[cls];
  FreeSlot *slot = list.head;
  list.head = slot->next;
  --list.count;
  const uint32_t bucket = BucketOf(n);
  ++stats.requests[bucket];
  return HandOut(reinterpret_cast<char *>(slot), n, bucket, kRawPool);
}

void BlockFree(void *pointer) {
  if (tracingFrees || gFramework.showMemoryStats || !pointer)
    return FreeAnyWay(pointer);
  auto *header = reinterpret_cast<Header *>(static_cast<char *>(pointer) - kHeader);
  const uint16_t index = header->pool;
  stats.bytesInUse -= header->size;
  if (index == kRawPool) {
    DecrementApart(stats.liveAllocations);
    GiveBackRawBlock(static_cast<char *>(header->raw), header->size + kHeader);
    return;
  }
  --stats.liveInBucket[header->bucket];
  Pool &pool = pools[index];
  auto *slot = reinterpret_cast<FreeSlot *>(header);
  *slot = {kFree, kPattern, pool.freeList};
  pool.freeList = slot;
  DecrementApart(stats.liveAllocations);
  DecrementApart(stats.livePooled);
}

void SetShellExistsCheck(bool (*check)()) { shellExists = check; }

const MemoryStatistics &GetMemoryStatistics() { return stats; }

void ResetMemoryStatistics() { std::memset(&stats, 0, sizeof stats); }
void ResetPeakBytesInUse() { stats.peakBytesInUse = 0; }

void WriteMemoryReport() {
  SleepMilliseconds(500);
  DebugPrintf("Maximum Objects Allocated from Blocks  -- %i\r\n", static_cast<int>(stats.peakPooled));
  for (int i = 0; i < 26; ++i)
    DebugPrintf("%3i\t--\tRequests %5i\tMaxObjs %5i\r\n", i, static_cast<int>(stats.requests[i]),
                static_cast<int>(stats.peakInBucket[i]));
  for (int i = 26; i < 300; ++i)
    DebugPrintf("%3i\t--\tRequests %5i\r\n", i, static_cast<int>(stats.requests[i]));
  SleepMilliseconds(500);
  DebugPrintf("***MEMORY LEAKS***\r\n");
  for (int b = 0; b < blockCount; ++b)
    for (size_t offset = 0; offset + blocks[b].slotSize <= kBlockBytes; offset += blocks[b].slotSize) {
      auto *header = reinterpret_cast<const Header *>(blocks[b].block + offset);
      if (header->marker != kInUse)
        continue;
      DebugPrintf("Memory Leak:\tAllocNumber %5i\tSize %5i\tPtr 0x%lx\tBase 0x%lx\r\n", header->number,
                  static_cast<int>(header->size), reinterpret_cast<unsigned long>(header) + kHeader,
                  reinterpret_cast<unsigned long>(header->raw));
    }
  SleepMilliseconds(500);
}

#ifdef VOK_BLOCK_ALLOCATOR
bool BlockAllocatorIsGlobal() { return true; }

void *operator new(size_t size) {
  if (void *p = BlockAlloc(size))
    return p;
  throw std::bad_alloc();
}
void *operator new[](size_t size) { return operator new(size); }
void operator delete(void *pointer) noexcept { BlockFree(pointer); }
void operator delete[](void *pointer) noexcept { BlockFree(pointer); }
void operator delete(void *pointer, size_t) noexcept { BlockFree(pointer); }
void operator delete[](void *pointer, size_t) noexcept { BlockFree(pointer); }
#else
bool BlockAllocatorIsGlobal() { return false; }
#endif
