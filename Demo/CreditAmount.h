// An amount of credits: whole credits and cents, both negative for a negative amount.
#pragma once
#include <cstdint>

struct CreditAmount {
  int32_t whole = 0;
  int32_t cents = 0;

  CreditAmount Add(int32_t otherWhole, int32_t otherCents) const;
  CreditAmount Add(const CreditAmount &other) const { return Add(other.whole, other.cents); }
  bool IsLess(const CreditAmount &other) const;
  bool IsEqual(const CreditAmount &other) const { return whole == other.whole && cents == other.cents; }
  bool IsLessOrEqual(const CreditAmount &other) const { return IsLess(other) || IsEqual(other); }
};

// Gives a part the sign of the other when the other is negative.
CreditAmount MakeCreditAmount(int32_t whole, int32_t cents);

// The amount for display: "-"/"-$"/"$" as asked, the whole part with thousands commas, and
// ".cc" with the cents option. With a prefix the buffer starts with it; without one the
// text is appended to what the buffer holds. Gives the buffer.
char *FormatCredits(int32_t whole, int32_t cents, char *buffer, bool showCents, bool dollarSign, bool showMinus);
