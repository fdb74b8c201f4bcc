// Abstract clock of the framework: ticks of 1/60 second.
#pragma once
#include "common/Object.h"

class VTimer : public Object {
public:
  virtual uint32_t GetTicks() = 0;
  virtual uint32_t GetMilliseconds() = 0;
};

// Milliseconds to ticks: ms * 3 / 50 in unsigned 32-bit arithmetic (the product wraps).
inline uint32_t MillisecondsToTicks(uint32_t milliseconds) { return milliseconds * 3u / 50u; }
