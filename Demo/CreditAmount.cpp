/*
 * Adds, compares and formats credit amounts held as a whole part and a cents part of one sign.
 * MakeCreditAmount brings a pair to that form, Add returns to it through one total in cents, and
 * IsLess relies on it. FormatCredits takes the two parts bare and writes their magnitudes after an
 * optional sign.
 */
#include "Demo/CreditAmount.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
int64_t CentsOf(int64_t whole, int64_t cents) { return whole * 100 + cents; }
// Only the whole part is held to the 32-bit range; Add's cents remainder needs no limit, as it
// lies within -99 to 99.
int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : value);
}
} // namespace

CreditAmount MakeCreditAmount(int32_t whole, int32_t cents) {
  if (whole < 0 && cents > 0)
    cents = -cents;
  else if (cents < 0 && whole > 0)
    whole = -whole;
  return {whole, cents};
}

// In 64-bit cents with one sign: the sum's parts then always agree in sign, which adding
// the two parts apart does not ((0, 0) + (0, -25) would come out as +0.25).
CreditAmount CreditAmount::Add(int32_t otherWhole, int32_t otherCents) const {
  int64_t total = CentsOf(whole, cents) + CentsOf(otherWhole, otherCents);
  // Division truncates toward zero, so -25 gives (0, -25) and -325 gives (-3, -25).
  return {Clamp32(total / 100), static_cast<int32_t>(total % 100)};
}

bool CreditAmount::IsLess(const CreditAmount &other) const {
  return whole != other.whole ? whole < other.whole : cents < other.cents;
}

char *FormatCredits(int32_t whole, int32_t cents, char *buffer, bool showCents, bool dollarSign, bool showMinus) {
  const char *prefix = nullptr;
  // The cents are tested too, because -0.25 has a whole part of 0.
  if (showMinus && (whole < 0 || cents < 0))
    prefix = dollarSign ? "-$" : "-";
  else if (dollarSign)
    prefix = "$";
  if (prefix)
    std::strcpy(buffer, prefix);
  // Widened first, since the magnitude of INT32_MIN does not fit in 32 bits.
  const long long units = std::llabs(static_cast<long long>(whole));
  const long long hundredths = std::llabs(static_cast<long long>(cents));
  char *end = buffer + std::strlen(buffer);
  const size_t room = 32;
  if (units >= 1000000000)
    std::snprintf(end, room, "%lld,%.3lld,%.3lld,%.3lld", units / 1000000000, units / 1000000 % 1000, units / 1000 % 1000,
                  units % 1000);
  else if (units >= 1000000)
    std::snprintf(end, room, "%lld,%.3lld,%.3lld", units / 1000000, units / 1000 % 1000, units % 1000);
  else if (units >= 1000)
    std::snprintf(end, room, "%lld,%.3lld", units / 1000, units % 1000);
  else
    std::snprintf(end, room, "%lld", units);
  if (showCents) {
    end += std::strlen(end);
    std::snprintf(end, 8, ".%.2lld", hundredths % 100);
  }
  return buffer;
}
