// The program behind the kit's tests: the three entry points that a handheld game supplies,
// forwarding to hooks each test sets, and a log of every event dispatched.
#pragma once
#include "handheld/kit/kit_event.h"

#include <functional>
#include <vector>

struct TestProgram {
  std::function<void()> start, stop;
  std::function<bool(kit::KitEvent *)> dispatch;
  std::vector<kit::KitEvent> events; // every event DispatchEvent received
  static TestProgram &Get();
  void Reset() { *this = TestProgram{}; }
  std::vector<uint32_t> Kinds() const;
};
