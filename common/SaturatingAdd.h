// Counts and sums read from a player file or a saved game may hold any value of their
// field; adding to them stops at the field's limits instead of overflowing or wrapping.
#pragma once
#include <cstdint>
#include <limits>
#include <type_traits>

template <class T> constexpr T SaturatingAdd(T value, int64_t by) {
  static_assert(std::is_integral_v<T> && sizeof(T) <= 4, "fields of up to 32 bits");
  constexpr int64_t low = std::numeric_limits<T>::min(), high = std::numeric_limits<T>::max();
  // by is bounded first, so the 64-bit sum itself cannot overflow.
  const int64_t step = by > high - low ? high - low : by < low - high ? low - high : by;
  const int64_t sum = static_cast<int64_t>(value) + step;
  return static_cast<T>(sum > high ? high : sum < low ? low : sum);
}

// Adds to a count in place.
template <class T> constexpr void CountUp(T &count, int64_t by = 1) { count = SaturatingAdd(count, by); }
