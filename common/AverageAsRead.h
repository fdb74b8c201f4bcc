// An average of counts read from a player file or a saved game lies between 0 and the top
// of a 32-bit count. Anything else a file may hold (a NaN, an infinity, a negative or a
// larger value) reads as 0, as after clearing, so the means that later games make are
// numbers again.
#pragma once
#include <cstdint>

template <class F> constexpr F AverageAsRead(F value) {
  return value >= F(0) && value <= F(INT32_MAX) ? value : F(0);
}
