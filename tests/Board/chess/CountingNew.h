// Global allocation functions that count while counting is on; include in one
// source file of an executable.
#pragma once
#include <atomic>
#include <cstdlib>
#include <new>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

inline std::atomic<bool> countingAllocations{false};
inline std::atomic<long> allocationCount{0};

void *operator new(std::size_t size) {
  if (countingAllocations)
    ++allocationCount;
  if (void *p = std::malloc(size ? size : 1))
    return p;
  throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
