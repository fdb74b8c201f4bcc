// The extreme values a count read from a file may hold, and what one more game makes of
// each: the top stays the top, everything else moves up by one.
#pragma once
#include <cstdint>
#include <vector>

struct CountExtreme {
  int32_t read, afterOne;
};

inline std::vector<CountExtreme> CountExtremes() {
  return {{0, 1}, {-1, 0}, {INT32_MAX - 1, INT32_MAX}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN + 1}};
}

// The same for a count kept unsigned: at its top it stays there instead of wrapping to 0.
struct UnsignedCountExtreme {
  uint32_t read, afterOne;
};

inline std::vector<UnsignedCountExtreme> UnsignedCountExtremes() {
  return {{0, 1}, {0x7FFFFFFFu, 0x80000000u}, {UINT32_MAX - 1, UINT32_MAX}, {UINT32_MAX, UINT32_MAX}};
}
