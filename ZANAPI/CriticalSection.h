// Re-entrant lock of the library and its scoped holder.
#pragma once
#include "win32/threads.h"

namespace ZANAPI {
class CriticalSection {
public:
  CriticalSection() { InitializeCriticalSection(&section_); }
  ~CriticalSection() { DeleteCriticalSection(&section_); }
  CriticalSection(const CriticalSection &) = delete;
  CriticalSection &operator=(const CriticalSection &) = delete;
  void Enter() { EnterCriticalSection(&section_); }
  void Leave() { LeaveCriticalSection(&section_); }

private:
  CRITICAL_SECTION section_;
};

class AutoCrit {
public:
  explicit AutoCrit(CriticalSection &section) : section_(section) { section_.Enter(); }
  ~AutoCrit() { section_.Leave(); }
  AutoCrit(const AutoCrit &) = delete;
  AutoCrit &operator=(const AutoCrit &) = delete;

private:
  CriticalSection &section_;
};
} // namespace ZANAPI
