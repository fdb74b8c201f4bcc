/*
 * Converts a CreditAmount to and from eight bytes with shifts, so the stored order does not depend
 * on the processor. A null block reads as a default amount and is not written to.
 */
#include "Demo/videopoker/rules/VideoPokerRecord.h"

namespace {
int32_t ReadLE(const uint8_t *p) {
  return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}
void WriteLE(uint8_t *p, int32_t value) {
  for (int i = 0; i < 4; ++i)
    p[i] = static_cast<uint8_t>(uint32_t(value) >> (8 * i));
}
} // namespace

CreditAmount ReadVideoPokerRecord(const uint8_t *block) {
  if (!block)
    return {};
  const CreditAmount a{ReadLE(block), ReadLE(block + 4)};
  const bool centsFit = a.cents > -100 && a.cents < 100;
  // Zero agrees with either sign: 0 and -20 pass, 5 and -20 do not.
  const bool signsAgree = (a.whole >= 0 && a.cents >= 0) || (a.whole <= 0 && a.cents <= 0);
  return centsFit && signsAgree ? a : CreditAmount{};
}

void WriteVideoPokerRecord(uint8_t *block, const CreditAmount &amount) {
  if (!block)
    return;
  WriteLE(block, amount.whole);
  WriteLE(block + 4, amount.cents);
}
