// The framework's clock on the multimedia timer: 60 ticks a second.
#pragma once
#include "platform/VTimer.h"

class Timer : public VTimer {
public:
  Timer();
  uint32_t GetTicks() override;
  uint32_t GetMilliseconds() override;
};
