// An average of counts read from a player file or a saved game lies between 0 and the top
// of a 32-bit count. Anything else a file may hold (a NaN, an infinity, a negative value,
// -0.0, or 2^31 and more, where a float's nearest to the top already is) reads as 0, as
// after clearing, so the means that later games make are numbers again.
#pragma once

template <class F> constexpr F AverageAsRead(F value) {
  return value > F(0) && value < F(2147483648.0) ? value : F(0);
}
