// The adviser's presence tests, marking searches and advice list, and the strategies of
// the machines without wild cards (variants 0 to 4).
#include "Demo/videopoker/rules/VideoPokerAI.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr int kFirstWindow = 1, kLastWindow = 10;
bool InWindow(int rank, int window) { return rank >= window && rank <= window + 4; }
} // namespace

void VideoPokerAI::Advise(int v, const Card cards[5]) {
  std::copy(cards, cards + 5, hand);
  ClearAdvice();
  handClass = EvaluateHand(v, cards);
  RunStrategy(handClass);
}

void VideoPokerAI::RunStrategy(int c) {
  switch (variant) {
  case JacksOrBetterA: AdviseJacksOrBetterA(c); break;
  case JacksOrBetterB: AdviseJacksOrBetterB(c); break;
  case JacksBonus: AdviseJacksBonus(c); break;
  case TensOrBetterA:
  case TensOrBetterB: AdviseTensOrBetter(c); break;
  case DeucesWildA:
  case DeucesWildB:
  case DeucesWildC: AdviseDeucesWild(c); break;
  case JokerKings: AdviseJokerKings(c); break;
  case JokerTwoPair: AdviseJokerTwoPair(c); break;
  case DeucesAndJoker: AdviseDeucesAndJoker(c); break;
  default: break;
  }
}

bool VideoPokerAI::HasRank(int rank) const { return rank >= ACE_LOW && rank <= ACE && (ranks_ >> rank & 1); }

bool VideoPokerAI::HasCard(int suit, int rank) const {
  return suit >= CLUBS && suit <= SPADES && rank >= ACE_LOW && rank <= ACE && (suitRanks_[suit] >> rank & 1);
}

bool VideoPokerAI::SuitHasCards(int suit, int n) const {
  return suit >= CLUBS && suit <= SPADES && __builtin_popcount(suitRanks_[suit] & 0x7FFCu) == n;
}

// A present rank counts on; an absent one starts the count again unless it has reached n.
template <class Present> static bool RunInWindow(int n, int window, Present present) {
  if (window < kFirstWindow || window > kLastWindow)
    return false;
  int counter = 0;
  for (int rank = window; rank <= window + 4; ++rank)
    if (present(rank))
      ++counter;
    else if (counter != n)
      counter = 0;
  return counter == n;
}

template <class Present> static bool RanksInWindow(int n, int window, Present present) {
  if (window < kFirstWindow || window > kLastWindow)
    return false;
  int counter = 0;
  for (int rank = window; rank <= window + 4; ++rank)
    counter += present(rank);
  return counter == n;
}

bool VideoPokerAI::HasRunInWindow(int n, int w) const {
  return RunInWindow(n, w, [&](int r) { return HasRank(r); });
}
bool VideoPokerAI::HasSuitedRunInWindow(int n, int suit, int w) const {
  return RunInWindow(n, w, [&](int r) { return HasCard(suit, r); });
}
bool VideoPokerAI::HasRanksInWindow(int n, int w) const {
  return RanksInWindow(n, w, [&](int r) { return HasRank(r); });
}
bool VideoPokerAI::HasSuitedRanksInWindow(int n, int suit, int w) const {
  return RanksInWindow(n, w, [&](int r) { return HasCard(suit, r); });
}

bool VideoPokerAI::FindStraightFlushDraw(int n, int low, int high) {
  for (int pass = 0; pass < 2; ++pass)
    for (int suit = CLUBS; suit <= SPADES; ++suit)
      for (int w = low; w < high; ++w) {
        const bool found = pass == 0 ? HasSuitedRunInWindow(n, suit, w) : HasSuitedRanksInWindow(n, suit, w);
        if (!found)
          continue;
        Mark([&](int i) {
          const int r = GetCardRank(hand[i]);
          return !IsWild(hand[i]) && GetCardSuit(hand[i]) == suit && (InWindow(r, w) || (w == 1 && r == ACE));
        });
        return true;
      }
  return false;
}

bool VideoPokerAI::FindStraightDraw(int n, int low, int high) {
  for (int pass = 0; pass < 2; ++pass)
    for (int w = low; w < high; ++w) {
      const bool found = pass == 0 ? HasRunInWindow(n, w) : HasRanksInWindow(n, w);
      if (!found)
        continue;
      Mark([&](int i) {
        const int r = GetCardRank(hand[i]);
        return !IsWild(hand[i]) && (InWindow(r, w) || (w == 1 && r == ACE));
      });
      return true;
    }
  return false;
}

bool VideoPokerAI::FindFourFlush() {
  for (int suit = CLUBS; suit <= SPADES; ++suit)
    if (SuitHasCards(suit, 4)) {
      Mark([&](int i) { return !IsWild(hand[i]) && GetCardSuit(hand[i]) == suit; });
      return true;
    }
  return false;
}

bool VideoPokerAI::FindLowestPair() {
  const int rank = GetLowestPairRank();
  if (rank == 0)
    return false;
  Mark([&](int i) { return GetCardRank(hand[i]) == rank; });
  return true;
}

void VideoPokerAI::HoldAllCards() {
  for (int i = 0; i < 5; ++i)
    advice[i] = static_cast<int8_t>(i);
}

void VideoPokerAI::ClearAdvice() {
  std::fill(std::begin(advice), std::end(advice), int8_t(-1));
  adviceCode = 0;
}

void VideoPokerAI::SetAdviceCode(int code) {
  if (code == 0)
    adviceCode = 0;
  else if (adviceCode == 0)
    adviceCode = static_cast<uint8_t>(code);
}

int VideoPokerAI::CountAdvice() const {
  int n = 0;
  while (n < 5 && advice[n] != -1)
    ++n;
  return n;
}

bool VideoPokerAI::AreHeldCardsConsecutive() const {
  for (int k = 1, n = CountAdvice(); k < n; ++k)
    if (GetCardRank(hand[advice[k]]) != GetCardRank(hand[advice[k - 1]]) + 1)
      return false;
  return true;
}

bool VideoPokerAI::IsThreeCardSpread() const {
  if (CountAdvice() < 3)
    return false;
  bool ace = false, five = false;
  for (int k = 0; k < 3; ++k) {
    ace |= GetCardRank(hand[advice[k]]) == ACE;
    five |= GetCardRank(hand[advice[k]]) == 5;
  }
  return (ace && five) || GetCardRank(hand[advice[2]]) == GetCardRank(hand[advice[0]]) + 4;
}

void VideoPokerAI::MarkPaired() {
  Mark([&](int i) { return CountRank(GetCardRank(hand[i])) >= 2; });
}
void VideoPokerAI::MarkPairedAndWild() {
  Mark([&](int i) { return CountRank(GetCardRank(hand[i])) >= 2 || IsWild(hand[i]); });
}
void VideoPokerAI::MarkTwos() {
  Mark([&](int i) { return GetCardRank(hand[i]) == TWO; });
}
void VideoPokerAI::MarkWild() {
  Mark([&](int i) { return IsWild(hand[i]); });
}
void VideoPokerAI::AppendWild() {
  Append([&](int i) { return IsWild(hand[i]); });
}

void VideoPokerAI::WildAtEntry(int entry) {
  for (int i = 0, count = CountCards(); i < count; ++i)
    if (IsWild(hand[i])) {
      advice[entry] = static_cast<int8_t>(i);
      return;
    }
}

int VideoPokerAI::MarkHighCardsAbove(int threshold) {
  Mark([&](int i) { return GetEffectiveRank(hand[i]) > threshold; });
  return CountAdvice();
}

bool VideoPokerAI::End(int code) {
  SetAdviceCode(code);
  return true;
}

bool VideoPokerAI::Pat() {
  HoldAllCards();
  return End(1);
}

// The rank of the k-th advised card (0 when the entry is empty).
#define ADVISED(k) (advice[k] >= 0 ? GetCardRank(hand[advice[k]]) : 0)

void VideoPokerAI::AdviseJacksOrBetterA(int c) {
  if (FindStraightFlushDraw(4, 10, 11) && End(2))
    return;
  // Four to a straight flush goes before a dealt straight or flush, never before a dealt
  // straight flush or royal flush, which is kept.
  if ((c == 0 || c == 1) && Pat())
    return;
  if (FindStraightFlushDraw(4, 1, 11) && End(9))
    return;
  if (c >= 0 && c <= 5 && Pat())
    return;
  if (c >= 6 && c <= 8) {
    MarkPaired();
    End(c == 6 ? 39 : c == 7 ? 42 : 43);
    return;
  }
  if (FindStraightFlushDraw(3, 10, 11)) {
    if (!IsThreeCardSpread() && End(5))
      return;
    ClearAdvice();
  }
  if (FindFourFlush() && End(35))
    return;
  if (FindStraightDraw(4, 1, 11)) {
    if (AreHeldCardsConsecutive() && ADVISED(1) > 10 && End(32))
      return;
    ClearAdvice();
  }
  if (FindLowestPair() && End(45))
    return;
  if (FindStraightDraw(4, 1, 11)) {
    if (AreHeldCardsConsecutive() && ADVISED(1) < 11 && End(31))
      return;
    ClearAdvice();
  }
  if (FindStraightFlushDraw(3, 1, 11)) {
    if (AreHeldCardsConsecutive() && End(13))
      return;
    ClearAdvice();
  }
  if (FindStraightFlushDraw(2, 10, 11) && End(7))
    return;
  if (FindStraightFlushDraw(3, 1, 11)) {
    if (!IsThreeCardSpread() && End(14))
      return;
    ClearAdvice();
  }
  if (FindStraightDraw(4, 1, 11)) {
    if (ADVISED(1) > 10 && End(33))
      return;
    ClearAdvice();
  }
  const int high = MarkHighCardsAbove(10);
  if (high >= 1 && high <= 3 && End(52))
    return;
  ClearAdvice();
}

// Variants 1 and 2 share their rules but for the classes and one rule before the high cards.
void VideoPokerAI::AdviseJacksOrBetterB(int c) { AdviseJacksOrBetterBOrBonus(c, false); }
void VideoPokerAI::AdviseJacksBonus(int c) { AdviseJacksOrBetterBOrBonus(c, true); }

void VideoPokerAI::AdviseJacksOrBetterBOrBonus(int c, bool bonus) {
  const int patTop = bonus ? 7 : 5, firstPaired = patTop + 1;
  if (FindStraightFlushDraw(4, 10, 11) && End(2))
    return;
  if (c >= 0 && c <= patTop && Pat())
    return;
  if (c >= firstPaired && c <= firstPaired + 2) {
    MarkPaired();
    End(c == firstPaired ? 39 : c == firstPaired + 1 ? 42 : 43);
    return;
  }
  if (FindStraightFlushDraw(4, 1, 11) && End(9))
    return;
  if (FindStraightFlushDraw(3, 10, 11) && End(5))
    return;
  if (FindFourFlush() && End(35))
    return;
  if (FindStraightDraw(4, 1, 11)) {
    if (AreHeldCardsConsecutive() && (ADVISED(1) > 10 || ADVISED(2) > 10) && End(28))
      return;
    ClearAdvice();
  }
  if (FindLowestPair() && End(45))
    return;
  if (FindStraightDraw(4, 1, 11)) {
    if (AreHeldCardsConsecutive() && ADVISED(2) < 11 && End(29))
      return;
    ClearAdvice();
  }
  if (FindStraightFlushDraw(3, 1, 11)) {
    if (!IsThreeCardSpread() && End(12))
      return;
    ClearAdvice();
  }
  if (FindStraightDraw(4, 1, 11)) {
    if (ADVISED(3) == ACE && End(30))
      return;
    ClearAdvice();
  }
  if (FindStraightFlushDraw(2, 10, 11) && End(7))
    return;
  if (FindStraightDraw(4, 1, 11)) {
    if (ADVISED(1) > 10 && End(33))
      return;
    ClearAdvice();
  }
  if (bonus && FindStraightFlushDraw(3, 1, 11) && End(15))
    return;
  const int high = MarkHighCardsAbove(10);
  if (high >= 1 && high <= 3 && End(52))
    return;
  ClearAdvice();
}

void VideoPokerAI::AdviseTensOrBetter(int c) {
  if (FindStraightFlushDraw(4, 10, 11) && End(2))
    return;
  if (c >= 0 && c <= 5 && Pat())
    return;
  if (c >= 6 && c <= 8) {
    MarkPaired();
    End(c == 6 ? 39 : c == 7 ? 42 : 43);
    return;
  }
  if (FindStraightFlushDraw(4, 1, 11) && End(9))
    return;
  if (FindStraightFlushDraw(3, 10, 11) && End(5))
    return;
  if (FindFourFlush() && End(35))
    return;
  if (FindStraightDraw(4, 7, 11)) {
    const int fourth = advice[3] >= 0 ? GetEffectiveRank(hand[advice[3]]) : 0;
    if (AreHeldCardsConsecutive() && fourth > 10 && fourth < 14 && End(26))
      return;
    ClearAdvice();
  }
  if (FindLowestPair() && End(45))
    return;
  if (FindStraightFlushDraw(3, 6, 11)) {
    if (!IsThreeCardSpread() && (ADVISED(2) == 10 || ADVISED(2) == JACK) && End(16))
      return;
    ClearAdvice();
  }
  if (FindStraightDraw(4, 1, 11)) {
    if (AreHeldCardsConsecutive() && End(24))
      return;
    ClearAdvice();
  }
  if (FindStraightFlushDraw(2, 10, 11)) {
    if (ADVISED(1) > 10 && ADVISED(1) < 14 && End(8))
      return;
    ClearAdvice();
  }
  if (FindStraightDraw(4, 10, 11)) {
    if (ADVISED(3) == ACE && End(27))
      return;
    ClearAdvice();
  }
  if (FindStraightFlushDraw(3, 1, 11)) {
    if (!IsThreeCardSpread() && End(12))
      return;
    ClearAdvice();
  }
  const int high = MarkHighCardsAbove(9);
  if (high >= 1 && high <= 3 && End(52))
    return;
  ClearAdvice();
}
