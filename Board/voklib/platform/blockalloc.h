// The block allocator behind the global new and delete: three pools of 64-, 128- and
// 256-byte slots carved from 64 KB blocks, and raw heap blocks for larger requests
// (freed ones of up to 4 KB are kept for reuse by size).
// Every allocation carries a 32-byte header (marker, running number, size, raw address).
// Any thread may allocate and free. The first thread that allocates (in the programs the
// main thread) owns the pools and uses them without locks; other threads share a second set
// under a lock, and the owner's blocks they free wait for the owner to take them back.
// Another thread's allocations are counted but not traced, and number on their own.
#pragma once
#include <cstddef>
#include <cstdint>

void *BlockAlloc(size_t size);   // null only when the heap is exhausted
void BlockFree(void *pointer);   // null is ignored
void *RawAlloc(size_t size);     // purges cached resources and retries once; then a message box and null
void RawFree(void *pointer);

struct MemoryStatistics {
  uint32_t bytesInUse;
  uint32_t peakBytesInUse;
  uint32_t liveAllocations;
  uint32_t livePooled, peakPooled;
  uint32_t requests[300];
  uint32_t liveInBucket[26], peakInBucket[26];
};
// The figures of both sets summed (the peaks are each set's own peak, so the sum may be
// above the true one), after the owner has taken back what other threads freed. These
// and the report are for the owning thread.
const MemoryStatistics &GetMemoryStatistics();
void ResetMemoryStatistics();
void ResetPeakBytesInUse(); // rooms do this when they are created
// The report at the end of a run with "ShowMemoryStats": requests by size and the
// leaked pool allocations, through DebugPrintf.
void WriteMemoryReport();
// Allocations are traced once "ShowMemoryStats" is on and a framework shell exists; the
// framework core names that question when it makes a shell.
void SetShellExistsCheck(bool (*shellExists)());
// Whether the global new and delete use the block allocator in this build.
bool BlockAllocatorIsGlobal();
