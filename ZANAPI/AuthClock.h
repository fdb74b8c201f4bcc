// Seconds since 1970 (UTC): the clock by which certificates, tokens and cached sessions
// are judged.
#pragma once
#include <cstdint>
#include <functional>

namespace ZANAPI {
int32_t AuthTimeNow();
// Tests put a clock of their own in; an empty function restores the system clock.
void SetAuthTimeSource(std::function<int32_t()> source);
} // namespace ZANAPI
