#include "platform/blockalloc.h"
#include "platform/VApplication.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "win32/msgbox.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace {
const uint32_t kInUse = 0xAAAAAAAAu, kFree = 0xDDDDDDDDu, kPattern = 0xABCDABCDu;
const size_t kHeader = 32;      // the overhead the pool rules count with
const size_t kBlockBytes = 65536;
const int kMaxBlocks = 100;

// Header, 32 bytes before the address handed out, at the slot's (or raw block's) start:
//   +0 marker  +4 number (16 bits)  +6 pool (0-2, 3 for a raw block)  +8 requested size
//   +12 bucket  +16 raw address (64 bits)  +24 arena. The pool and bucket spare the release
//   the sums the allocation made; the arena says whose lists the block goes back to.
struct Header {
  uint32_t marker;
  uint16_t number;
  uint16_t pool;
  uint32_t size;
  uint32_t bucket;
  void *raw;
  uint64_t arena;
};
const uint16_t kRawPool = 3;
const uint64_t kOwnersArena = 0, kOthersArena = 1;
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

struct BlockEntry {
  size_t slotSize;
  char *block;
};

// Freed raw blocks up to a few KB wait for reuse, by size rounded up to 64 bytes: a
// request with its header is past the C library's fast sizes, and these lists are as
// quick. Each list holds at most about 64 KB.
const size_t kRawStep = 64, kRawClasses = 64, kRawListBytes = 65536;
struct RawList {
  FreeSlot *head;
  size_t count;
};

// Pools, kept raw blocks, block table and figures. The thread that allocates first owns
// one arena and uses it without locks; every other thread shares the second one under a
// mutex. A block goes back to the arena it came from.
struct Arena {
  Pool pools[3];
  RawList rawLists[kRawClasses];
  BlockEntry blocks[kMaxBlocks];
  int blockCount;
  MemoryStatistics stats;
  uint16_t nextNumber;
  uint64_t id;
};
Arena owners{{{64, nullptr}, {128, nullptr}, {256, nullptr}}, {}, {}, 0, {}, 0, kOwnersArena};
Arena others{{{64, nullptr}, {128, nullptr}, {256, nullptr}}, {}, {}, 0, {}, 0, kOthersArena};
std::mutex othersLock;

// Ownership: taken by the first thread that allocates, given up when that thread ends, and
// then taken by the next thread that allocates. `isOwner` is what the quick paths test.
std::atomic<bool> ownerTaken{false};
__attribute__((tls_model("initial-exec"))) thread_local bool isOwner = false;
__attribute__((tls_model("initial-exec"))) thread_local bool gaveUpOwnership = false;

// Blocks of the owner's arena freed by other threads wait here, linked through their first
// bytes after the header, until the owner takes them back on one of its general paths.
struct HandedBack {
  HandedBack *next;
};
std::atomic<HandedBack *> handedBack{nullptr};

bool tracingAllocs = false, tracingFrees = false; // the owner's switches
__attribute__((tls_model("initial-exec"))) thread_local bool inTrace = false; // tracing allocates; those allocations are not traced again

uint16_t PoolIndexFor(size_t total) { return total <= 64 ? 0 : total <= 128 ? 1 : total <= 256 ? 2 : kRawPool; }

uint32_t BucketOf(size_t n) {
  size_t bucket = (n + kHeader) / 10;
  return static_cast<uint32_t>(bucket > 299 ? 299 : bucket);
}

Header *HeaderOf(void *pointer) { return reinterpret_cast<Header *>(static_cast<char *>(pointer) - kHeader); }

size_t RawClassOf(size_t total) { return (total + kRawStep - 1) / kRawStep; }

// The owner's heap requests purge cached resources and may show the box; those of other
// threads only ask the heap, since the resource cache and the window are the owner's.
void *HeapFor(const Arena &arena, size_t bytes) {
  return arena.id == kOwnersArena ? RawAlloc(bytes) : std::malloc(bytes);
}

void DropRawLists(Arena &arena) {
  for (RawList &list : arena.rawLists)
    while (FreeSlot *slot = list.head) {
      list.head = slot->next;
      std::free(slot);
    }
  for (RawList &list : arena.rawLists)
    list.count = 0;
}

char *TakeRawBlock(Arena &arena, size_t total) {
  size_t cls = RawClassOf(total);
  if (cls < kRawClasses) {
    RawList &list = arena.rawLists[cls];
    if (FreeSlot *slot = list.head) {
      list.head = slot->next;
      --list.count;
      return reinterpret_cast<char *>(slot);
    }
    total = cls * kRawStep; // any later request of the class fits
  }
  if (void *p = std::malloc(total))
    return static_cast<char *>(p);
  DropRawLists(arena);
  return static_cast<char *>(HeapFor(arena, total));
}

void GiveBackRawBlock(Arena &arena, char *raw, size_t total) {
  size_t cls = RawClassOf(total);
  if (cls < kRawClasses && arena.rawLists[cls].count * cls * kRawStep < kRawListBytes) {
    RawList &list = arena.rawLists[cls];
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

// Only the owner traces: the debug output is its thread's, and another thread would trace
// while holding the lock that the tracing's own allocations need.
template <typename... Args> void Trace(const Arena &arena, const char *format, Args... args) {
  if (inTrace || arena.id != kOwnersArena)
    return;
  inTrace = true;
  DebugPrintf(format, args...);
  inTrace = false;
}

bool RefillPool(Arena &arena, Pool &pool) {
  char *block = static_cast<char *>(HeapFor(arena, kBlockBytes));
  if (!block)
    return false;
  if (arena.blockCount < kMaxBlocks)
    arena.blocks[arena.blockCount++] = {pool.slotSize, block};
  else
    Trace(arena, "*****Out of Room in the Block Entries Array!!!\r\n");
  size_t slots = kBlockBytes / pool.slotSize;
  FreeSlot *head = pool.freeList;
  for (size_t i = slots; i-- > 0;) {
    auto *slot = reinterpret_cast<FreeSlot *>(block + i * pool.slotSize);
    *slot = {kFree, kPattern, head};
    head = slot;
  }
  pool.freeList = head;
  Trace(arena, "Allocating new Block of %i Objects of size %i (%i). Total Objects = %i\r\n", static_cast<int>(slots),
        static_cast<int>(pool.slotSize), static_cast<int>(kBlockBytes), static_cast<int>(arena.stats.livePooled));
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

// The thread that ends while owning the arena gives it up, so that the next thread that
// allocates takes it over (the release pairs with that thread's acquiring exchange).
struct GiveUpAtExit {
  ~GiveUpAtExit() {
    isOwner = false;
    gaveUpOwnership = true;
    ownerTaken.store(false, std::memory_order_release);
  }
};

bool TakeOwnership() {
  if (gaveUpOwnership || ownerTaken.load(std::memory_order_relaxed))
    return false;
  bool expected = false;
  if (!ownerTaken.compare_exchange_strong(expected, true, std::memory_order_acquire))
    return false;
  thread_local GiveUpAtExit giveUp;
  (void)giveUp;
  isOwner = true;
  return true;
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
// The bookkeeping of a block handed out: its header and the figures. The arena's id comes
// apart, so that the quick path writes a constant.
inline void *HandOut(Arena &arena, uint64_t id, char *raw, size_t n, uint32_t bucket, uint16_t index) {
  auto *header = reinterpret_cast<Header *>(raw);
  *header = {kInUse, arena.nextNumber++, index, static_cast<uint32_t>(n), bucket, raw, id};
  arena.stats.bytesInUse += static_cast<uint32_t>(n);
  if (arena.stats.bytesInUse > arena.stats.peakBytesInUse)
    arena.stats.peakBytesInUse = arena.stats.bytesInUse;
  ++arena.stats.liveAllocations;
  return raw + kHeader;
}

inline char *TakeSlot(Arena &arena, Pool &pool, uint32_t bucket) {
  FreeSlot *slot = pool.freeList;
  pool.freeList = slot->next;
  Bump(arena.stats.livePooled, arena.stats.peakPooled);
  Bump(arena.stats.liveInBucket[bucket], arena.stats.peakInBucket[bucket]);
  return reinterpret_cast<char *>(slot);
}

// A block back onto its arena's lists, with the figures.
void Release(Arena &arena, Header *header) {
  size_t n = header->size;
  char *raw = static_cast<char *>(header->raw);
  arena.stats.bytesInUse -= static_cast<uint32_t>(n);
  DecrementApart(arena.stats.liveAllocations);
  if (header->pool != kRawPool) {
    Pool *pool = &arena.pools[header->pool];
    DecrementApart(arena.stats.livePooled);
    --arena.stats.liveInBucket[header->bucket];
    auto *slot = reinterpret_cast<FreeSlot *>(raw);
    *slot = {kFree, kPattern, pool->freeList};
    pool->freeList = slot;
  } else {
    GiveBackRawBlock(arena, raw, n + kHeader);
  }
}

// The owner takes back what other threads freed of its arena.
void TakeBackHandedBlocks() {
  if (!handedBack.load(std::memory_order_relaxed))
    return;
  HandedBack *block = handedBack.exchange(nullptr, std::memory_order_acquire);
  while (block) {
    HandedBack *next = block->next;
    Release(owners, HeaderOf(block));
    block = next;
  }
}

void *AllocateIn(Arena &arena, size_t n) {
  if (n > 0xFFFFFFFFu - kHeader)
    return nullptr; // the header keeps sizes in 32 bits
  uint32_t bucket = BucketOf(n);
  ++arena.stats.requests[bucket];
  size_t total = n + kHeader;
  const uint16_t index = PoolIndexFor(total);
  char *raw;
  if (index != kRawPool) {
    Pool *pool = &arena.pools[index];
    if (!pool->freeList && !RefillPool(arena, *pool))
      return nullptr; // a pool block the heap could not give
    raw = TakeSlot(arena, *pool, bucket);
  } else {
    raw = TakeRawBlock(arena, total);
    if (!raw)
      return nullptr;
  }
  return HandOut(arena, arena.id, raw, n, bucket, index);
}

// Every case: another thread, tracing, a pool to refill, a raw block.
[[gnu::noinline]] void *AllocateAnyWay(size_t n) {
  if (!isOwner && !TakeOwnership()) {
    std::lock_guard<std::mutex> lock(othersLock);
    return AllocateIn(others, n);
  }
  TakeBackHandedBlocks();
  if (!tracingAllocs && ShellWantsStats())
    tracingAllocs = true;
  void *address = AllocateIn(owners, n);
  if (address && tracingAllocs) {
    Header *header = HeaderOf(address);
    Trace(owners, "Block   Allocated:\tAllocNumber %5i\tSize %5i\tPtr 0x%lx\tBase 0x%lx\r\n", header->number,
          static_cast<int>(n), reinterpret_cast<unsigned long>(address), reinterpret_cast<unsigned long>(header->raw));
  }
  return address;
}

[[gnu::noinline]] void FreeAnyWay(void *pointer) {
  const bool owner = isOwner || TakeOwnership();
  if (owner && !tracingFrees && ShellWantsStats())
    tracingFrees = true;
  if (!pointer)
    return;
  Header *header = HeaderOf(pointer);
  if (owner && tracingFrees)
    Trace(owners, "Block DeAllocated:\tAllocNumber %5i\tSize %5i\tPtr 0x%lx\tBase 0x%lx\r\n", header->number,
          static_cast<int>(header->size), reinterpret_cast<unsigned long>(pointer),
          reinterpret_cast<unsigned long>(header->raw));
  if (header->arena == kOthersArena) {
    std::lock_guard<std::mutex> lock(othersLock);
    Release(others, header);
  } else if (owner) {
    Release(owners, header);
  } else {
    // The owner's block: onto the list the owner takes back, so that only it writes its arena.
    auto *block = static_cast<HandedBack *>(pointer);
    block->next = handedBack.load(std::memory_order_relaxed);
    while (!handedBack.compare_exchange_weak(block->next, block, std::memory_order_release, std::memory_order_relaxed)) {
    }
  }
}

void AddFigures(MemoryStatistics &sum, const MemoryStatistics &more) {
  sum.bytesInUse += more.bytesInUse;
  sum.peakBytesInUse += more.peakBytesInUse;
  sum.liveAllocations += more.liveAllocations;
  sum.livePooled += more.livePooled;
  sum.peakPooled += more.peakPooled;
  for (int i = 0; i < 300; ++i)
    sum.requests[i] += more.requests[i];
  for (int i = 0; i < 26; ++i) {
    sum.liveInBucket[i] += more.liveInBucket[i];
    sum.peakInBucket[i] += more.peakInBucket[i];
  }
}
} // namespace

// The common case inline, without a call that needs saved registers: the owning thread, no
// tracing, a pool slot ready or a raw block being given back.
void *BlockAlloc(size_t n) {
  const size_t total = n + kHeader;
  if (!isOwner || tracingAllocs || gFramework.showMemoryStats || total < n)
    return AllocateAnyWay(n);
  const uint16_t index = PoolIndexFor(total);
  if (index != kRawPool) {
    Pool &pool = owners.pools[index];
    if (!pool.freeList)
      return AllocateAnyWay(n);
    const uint32_t bucket = BucketOf(n);
    ++owners.stats.requests[bucket];
    return HandOut(owners, kOwnersArena, TakeSlot(owners, pool, bucket), n, bucket, index);
  }
  const size_t cls = RawClassOf(total);
  if (cls >= kRawClasses || !owners.rawLists[cls].head)
    return AllocateAnyWay(n);
  RawList &list = owners.rawLists[cls];
  FreeSlot *slot = list.head;
  list.head = slot->next;
  --list.count;
  const uint32_t bucket = BucketOf(n);
  ++owners.stats.requests[bucket];
  return HandOut(owners, kOwnersArena, reinterpret_cast<char *>(slot), n, bucket, kRawPool);
}

void BlockFree(void *pointer) {
  if (!isOwner || tracingFrees || gFramework.showMemoryStats || !pointer)
    return FreeAnyWay(pointer);
  auto *header = HeaderOf(pointer);
  if (header->arena != kOwnersArena)
    return FreeAnyWay(pointer);
  const uint16_t index = header->pool;
  owners.stats.bytesInUse -= header->size;
  if (index == kRawPool) {
    DecrementApart(owners.stats.liveAllocations);
    GiveBackRawBlock(owners, static_cast<char *>(header->raw), header->size + kHeader);
    return;
  }
  --owners.stats.liveInBucket[header->bucket];
  Pool &pool = owners.pools[index];
  auto *slot = reinterpret_cast<FreeSlot *>(header);
  *slot = {kFree, kPattern, pool.freeList};
  pool.freeList = slot;
  DecrementApart(owners.stats.liveAllocations);
  DecrementApart(owners.stats.livePooled);
}

void SetShellExistsCheck(bool (*check)()) { shellExists = check; }

const MemoryStatistics &GetMemoryStatistics() {
  static MemoryStatistics sum;
  if (isOwner)
    TakeBackHandedBlocks();
  sum = owners.stats;
  std::lock_guard<std::mutex> lock(othersLock);
  AddFigures(sum, others.stats);
  return sum;
}

void ResetMemoryStatistics() {
  std::memset(&owners.stats, 0, sizeof owners.stats);
  std::lock_guard<std::mutex> lock(othersLock);
  std::memset(&others.stats, 0, sizeof others.stats);
}

void ResetPeakBytesInUse() {
  owners.stats.peakBytesInUse = 0;
  std::lock_guard<std::mutex> lock(othersLock);
  others.stats.peakBytesInUse = 0;
}

namespace {
struct Leak {
  uint16_t number;
  uint32_t size;
  const char *address;
  const void *raw;
};

// Calls `use` with each block in use of an arena's recorded pool blocks, in table and
// address order.
template <typename Use> void ForEachLeak(const Arena &arena, Use use) {
  for (int b = 0; b < arena.blockCount; ++b)
    for (size_t offset = 0; offset + arena.blocks[b].slotSize <= kBlockBytes; offset += arena.blocks[b].slotSize) {
      auto *header = reinterpret_cast<const Header *>(arena.blocks[b].block + offset);
      if (header->marker == kInUse)
        use(Leak{header->number, header->size, reinterpret_cast<const char *>(header) + kHeader, header->raw});
    }
}

void WriteLeak(const Leak &leak) {
  DebugPrintf("Memory Leak:\tAllocNumber %5i\tSize %5i\tPtr 0x%lx\tBase 0x%lx\r\n", leak.number,
              static_cast<int>(leak.size), reinterpret_cast<unsigned long>(leak.address),
              reinterpret_cast<unsigned long>(leak.raw));
}
} // namespace

void WriteMemoryReport() {
  SleepMilliseconds(500);
  const MemoryStatistics stats = GetMemoryStatistics();
  DebugPrintf("Maximum Objects Allocated from Blocks  -- %i\r\n", static_cast<int>(stats.peakPooled));
  for (int i = 0; i < 26; ++i)
    DebugPrintf("%3i\t--\tRequests %5i\tMaxObjs %5i\r\n", i, static_cast<int>(stats.requests[i]),
                static_cast<int>(stats.peakInBucket[i]));
  for (int i = 26; i < 300; ++i)
    DebugPrintf("%3i\t--\tRequests %5i\r\n", i, static_cast<int>(stats.requests[i]));
  SleepMilliseconds(500);
  DebugPrintf("***MEMORY LEAKS***\r\n");
  ForEachLeak(owners, WriteLeak);
  // The other threads' arena is read under its lock and written after: writing allocates,
  // and so would a list growing under the lock, so the list is made big enough first.
  std::vector<Leak> leaks;
  for (;;) {
    std::unique_lock<std::mutex> lock(othersLock);
    size_t count = 0;
    ForEachLeak(others, [&count](const Leak &) { ++count; });
    if (count <= leaks.capacity()) {
      ForEachLeak(others, [&leaks](const Leak &leak) { leaks.push_back(leak); });
      break;
    }
    lock.unlock();
    leaks.reserve(count);
  }
  for (const Leak &leak : leaks)
    WriteLeak(leak);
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
