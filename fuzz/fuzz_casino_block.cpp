// The casino player's 48-byte block from the fuzzer: its bank through the credit sums and
// the display, and its club-card number, which must end within its 24 bytes.
#include "Demo/CasinoPlayer.h"
#include "Demo/CreditAmount.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size) {
  if (size < casinoblock::kSize + 8)
    return 0;
  const CreditAmount bank = ReadCasinoBank(bytes);
  const CreditAmount other = ReadCasinoBank(bytes + casinoblock::kSize);
  const CreditAmount sum = bank.Add(other);
  if ((sum.whole < 0 && sum.cents > 0) || (sum.whole > 0 && sum.cents < 0) || sum.cents > 99 || sum.cents < -99)
    std::abort(); // one sign, cents within a credit
  char text[64] = "";
  for (const CreditAmount &amount : {bank, other, sum}) {
    text[0] = '\0';
    FormatCredits(amount.whole, amount.cents, text, true, true, true);
    if (std::strlen(text) > 24)
      std::abort();
  }
  char card[64];
  ReadClubCardNumber(bytes, card, sizeof card);
  if (std::strlen(card) > static_cast<size_t>(casinoblock::kCardNumberSize))
    std::abort();
  return 0;
}
