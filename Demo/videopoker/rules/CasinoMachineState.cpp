/*
 * Keeps a machine's money as whole credits on the meter and in the bet, turning them into dollars
 * and cents only when the player's bank is involved. Bets draw on the meter first and on the bank
 * for the rest. Each bank move ends in AdjustPlayerCredits, the one place that calls the host's
 * MovePlayerCredits. The denomination is read again at each conversion, so the same meter is worth
 * another amount once it changes.
 */
#include "Demo/videopoker/rules/CasinoMachineState.h"
#include "platform/sysfuncs.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {
const int32_t kCentsPerCredit[] = {5, 10, 25, 100, 500, 1000, 2500, 5000, 10000, 25000, 50000, 100000};
// The first three credits are worth less than a dollar, so CreditsToAmount prices them through the
// cents table instead.
const int32_t kDollarsPerCredit[] = {0, 0, 0, 1, 5, 10, 25, 50, 100, 250, 500, 1000};
constexpr int kDenominations = 12, kFirstDollarDenomination = 3;

int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int64_t CentsOf(const CreditAmount &a) { return int64_t(a.whole) * 100 + a.cents; }
} // namespace

CasinoMachineState::CasinoMachineState(CasinoMachineHost &host) : host_(host) { SetCredits(0); }

void CasinoMachineState::SetCredits(int32_t n) {
  if (n > kMaxCredits) {
    // A count of 1000004 sends 5 credits to the bank and leaves 999999 on the meter.
    AdjustPlayerCredits(CreditsToAmount(n - kMaxCredits));
    n = kMaxCredits;
  }
  credits = n;
}

int32_t CasinoMachineState::GetDollarsPerCredit() {
  const int index = host_.GetDenomination();
  if (index < 0 || index >= kDenominations) {
    VOK_ASSERT(false);
    return 0;
  }
  return kDollarsPerCredit[index];
}

int32_t CasinoMachineState::GetCentsPerCredit() {
  const int index = host_.GetDenomination();
  if (index < 0 || index >= kDenominations) {
    VOK_ASSERT(false);
    return 0;
  }
  return kCentsPerCredit[index];
}

// In 64 bits: a meter's worth at a thousand dollars a credit passes 2^31 cents.
CreditAmount CasinoMachineState::CreditsToAmount(int32_t n) {
  if (host_.GetDenomination() < kFirstDollarDenomination) {
    const int64_t cents = int64_t(GetCentsPerCredit()) * n;
    // Both parts truncate toward zero and share a sign: -7 credits of 25 cents become -1 whole and
    // -75 cents.
    return MakeCreditAmount(Clamp32(cents / 100), static_cast<int32_t>(cents % 100));
  }
  return MakeCreditAmount(Clamp32(int64_t(n) * GetDollarsPerCredit()), 0);
}

int32_t CasinoMachineState::AmountToCredits(const CreditAmount &amount) {
  const int32_t cents = GetCentsPerCredit();
  // Drops any part of a credit: 1.30 at 25 cents is 130 / 25 = 5. The zero test covers a
  // denomination outside the table.
  return cents == 0 ? 0 : Clamp32(CentsOf(amount) / cents);
}

bool CasinoMachineState::CanPlayerAfford(int32_t n) { return CreditsToAmount(n).IsLessOrEqual(host_.GetBank()); }

CreditAmount CasinoMachineState::InsertCredits(int32_t n) {
  int32_t target = Clamp32(int64_t(credits) + n);
  CreditAmount amount = CreditsToAmount(n);
  if (!CanPlayerAfford(n)) {
    n = AmountToCredits(host_.GetBank());
    target = Clamp32(int64_t(credits) + n);
    amount = CreditsToAmount(n);
  }
  if (target >= kMaxCredits) {
    // With 999990 on the meter and 25 asked, the target 1000015 is 16 too high, so only 9 are
    // taken.
    n -= target - kMaxCredits;
    target = kMaxCredits;
    amount = CreditsToAmount(n);
  }
  if (n == 0)
    return {};
  AdjustPlayerCredits(MakeCreditAmount(-amount.whole, -amount.cents));
  SetCredits(target);
  return amount;
}

void CasinoMachineState::BetOneCredit() {
  if (creditsBet >= GetMaxCreditsCanBetForThisMachine()) {
    VOK_ASSERT_AS(false, "GetCreditsBet() < GetMaxCreditsCanBetForThisMachine()");
    return;
  }
  ++creditsBet;
  if (credits == 0) {
    const CreditAmount one = CreditsToAmount(1);
    AdjustPlayerCredits(MakeCreditAmount(-one.whole, -one.cents));
  } else {
    SetCredits(credits - 1);
  }
}

void CasinoMachineState::BetMaxCredits() {
  const int32_t max = GetMaxCreditsCanBetForThisMachine();
  int32_t need = max - creditsBet;
  if (need <= 0)
    return;
  if (credits >= need) {
    SetCredits(credits - need);
    creditsBet = max;
    return;
  }
  if (credits != 0) {
    need -= credits;
    // Must come before the meter is cleared. With a maximum of 5, 1 bet and 2 on the meter, the
    // bet becomes 3 and the bank is asked for 2.
    creditsBet += credits;
    SetCredits(0);
  }
  if (CanPlayerAfford(need)) {
    creditsBet = max;
    const CreditAmount a = CreditsToAmount(need);
    AdjustPlayerCredits(MakeCreditAmount(-a.whole, -a.cents));
    return;
  }
  if (const int32_t k = AmountToCredits(host_.GetBank()); k > 0) {
    creditsBet += k;
    const CreditAmount a = CreditsToAmount(k);
    AdjustPlayerCredits(MakeCreditAmount(-a.whole, -a.cents));
  }
}

void CasinoMachineState::CashOut() {
  AdjustPlayerCredits(CreditsToAmount(credits));
  SetCredits(0);
}

void CasinoMachineState::AdjustPlayerCredits(const CreditAmount &amount) {
  // What the bank can still take: the running amounts move by the same, so they stay the
  // net of what the bank really gained or lost.
  const int64_t bank = CentsOf(host_.GetBank());
  const int64_t top = int64_t(std::numeric_limits<int32_t>::max()) * 100 + 99;
  const int64_t bottom = -top;
  // Near the limit only part may move: 10.00 added to a bank 7.99 below the top moves 7.99.
  const int64_t moved = std::clamp(bank + CentsOf(amount), bottom, top) - bank;
  if (moved == 0)
    return;
  host_.MovePlayerCredits(MakeCreditAmount(Clamp32(moved / 100), static_cast<int32_t>(moved % 100)));
}
