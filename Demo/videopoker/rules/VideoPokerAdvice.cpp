// The adviser's presence tests, marking searches and advice list, and the strategies of
// the machines without wild cards (variants 0 to 4).
#include "Demo/videopoker/rules/VideoPokerAI.h"

#include <algorithm>
#include <iterator>

namespace {
// A window is five neighbouring ranks named by its lowest: 1 is ace to 5, 10 is 10 to ace. The
// searches take their upper bound as exclusive, so a range of 10, 11 means the royal window alone.
constexpr int kFirstWindow = 1, kLastWindow = 10;
bool InWindow(int rank, int window) { return rank >= window && rank <= window + 4; }
} // namespace

// Clearing comes first because SetAdviceCode keeps an earlier code until it is reset. Evaluation
// must precede the strategy, as it fills the masks and the `variant` that RunStrategy reads. An
// unknown variant ends with class -1 and no card advised.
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

// The mask keeps bits 2 to 14, so an ace counts once. The count must equal n: a suit with five
// cards fails a test for 4.
bool VideoPokerAI::SuitHasCards(int suit, int n) const {
  return suit >= CLUBS && suit <= SPADES && __builtin_popcount(suitRanks_[suit] & 0x7FFCu) == n;
}

// A present rank counts on; an absent one starts the count again unless it has reached n.
template <class Present> static bool RunInWindow(int n, int window, Present present) {
  if (window < kFirstWindow || window > kLastWindow)
    return false;
  // With n = 2 and ranks 5, 7 and 8 in window 5, the gap at 6 drops the lone 5, then 7 and 8 count
  // to 2 and the gap at 9 keeps it.
  int counter = 0;
  for (int rank = window; rank <= window + 4; ++rank)
    if (present(rank))
      ++counter;
    else if (counter != n)
      counter = 0;
  return counter == n;
}

// Gaps are allowed: 6 7 9 10 gives 4 in window 6. A fifth rank would make the test for 4 fail.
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

// Looks for unbroken runs in every suit and window before it accepts gaps; within a pass the first
// suit, then the lowest window, wins. Marking does not erase entries beyond its own, so a refused
// draw must be cleared before the next search.
bool VideoPokerAI::FindStraightFlushDraw(int n, int low, int high) {
  for (int pass = 0; pass < 2; ++pass)
    for (int suit = CLUBS; suit <= SPADES; ++suit)
      for (int w = low; w < high; ++w) {
        const bool found = pass == 0 ? HasSuitedRunInWindow(n, suit, w) : HasSuitedRanksInWindow(n, suit, w);
        if (!found)
          continue;
        Mark([&](int i) {
          const int r = GetCardRank(hand[i]);
          // In window 1 the ace needs its own test, because its card rank is 14 and the window
          // ends at 5.
          return !IsWild(hand[i]) && GetCardSuit(hand[i]) == suit && (InWindow(r, w) || (w == 1 && r == ACE));
        });
        return true;
      }
  return false;
}

// Counts distinct ranks but marks cards: 5 6 7 8 8 is found as four ranks and marks all five
// cards. A test for consecutive cards then refuses it.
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

// The first nonzero code stands until a 0 clears it.
void VideoPokerAI::SetAdviceCode(int code) {
  if (code == 0)
    adviceCode = 0;
  else if (adviceCode == 0)
    adviceCode = static_cast<uint8_t>(code);
}

// Stops at the first -1, so the list must be filled without holes.
int VideoPokerAI::CountAdvice() const {
  int n = 0;
  while (n < 5 && advice[n] != -1)
    ++n;
  return n;
}

// Marks follow hand order, so 2 3 4 A fails: the ace comes after the 4 as 14.
bool VideoPokerAI::AreHeldCardsConsecutive() const {
  for (int k = 1, n = CountAdvice(); k < n; ++k)
    if (GetCardRank(hand[advice[k]]) != GetCardRank(hand[advice[k - 1]]) + 1)
      return false;
  return true;
}

// Tells whether the first three held cards stretch over five full ranks, so that only one straight
// can contain them: 10 Q A has 14 = 10 + 4, and A 3 5 is caught by its ace and five.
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

// Wild cards rank 20 here and pass the threshold. One to three cards are held with code 52; any
// other number leaves an empty list and code 0.
void VideoPokerAI::HoldHighCardsAbove(int threshold) {
  Mark([&](int i) { return GetEffectiveRank(hand[i]) > threshold; });
  const int high = CountAdvice();
  if (high >= 1 && high <= 3)
    End(52);
  else
    ClearAdvice();
}

// Answers true so that a rule can set its code in the same condition that found the draw.
bool VideoPokerAI::End(int code) {
  SetAdviceCode(code);
  return true;
}

bool VideoPokerAI::Pat() {
  HoldAllCards();
  return End(1);
}

bool VideoPokerAI::HoldPaired(int code) {
  MarkPaired();
  return End(code);
}

bool VideoPokerAI::HoldPairedAndWild(int code) {
  MarkPairedAndWild();
  return End(code);
}

bool VideoPokerAI::HoldWild(int code) {
  MarkWild();
  return End(code);
}

// The opening of every strategy for a hand without wild cards: four to a royal flush, the
// dealt hand kept whole (`pat`) or by its matched cards (a nonzero `pairedCode`), four to a
// straight flush, three to a royal flush.
bool VideoPokerAI::OpenNatural(bool pat, int pairedCode) {
  // Exactly four are needed, so a dealt royal flush goes on to be kept whole, while a flush with
  // 10 J Q K gives up its fifth card.
  if (FindStraightFlushDraw(4, 10, 11) && End(2))
    return true;
  if (pat && Pat())
    return true;
  if (pairedCode != 0 && HoldPaired(pairedCode))
    return true;
  if (FindStraightFlushDraw(4, 1, 11) && End(9))
    return true;
  return FindStraightFlushDraw(3, 10, 11) && End(5);
}

bool VideoPokerAI::KeepConsecutive(bool found, int code) {
  return KeepDraw(found, code, [&] { return AreHeldCardsConsecutive(); });
}

bool VideoPokerAI::KeepUnspread(bool found, int code) {
  return KeepDraw(found, code, [&] { return !IsThreeCardSpread(); });
}

// A draw just found takes the first wild card at the entry.
bool VideoPokerAI::WildAt(bool found, int entry, int code) {
  if (!found)
    return false;
  WildAtEntry(entry);
  return End(code);
}

// A draw just found takes the wild cards after its own.
bool VideoPokerAI::WithWilds(bool found, int code) {
  if (!found)
    return false;
  AppendWild();
  return End(code);
}

// Three cards of one suit (with its king or ace when `royal`), marked with the wild cards.
bool VideoPokerAI::FindThreeFlush(bool royal) {
  // Wild cards are not in the masks, so the three must be natural cards.
  for (int suit = CLUBS; suit <= SPADES; ++suit)
    if (SuitHasCards(suit, 3) && (!royal || HasCard(suit, KING) || HasCard(suit, ACE))) {
      Mark([&](int i) { return IsWild(hand[i]) || GetCardSuit(hand[i]) == suit; });
      return true;
    }
  return false;
}

namespace {
// The code of a dealt high pair, two pair or three of a kind at classes first..first+2; 0
// for another class.
int PairedCode(int c, int first) { return c == first ? 39 : c == first + 1 ? 42 : c == first + 2 ? 43 : 0; }
} // namespace

// The first rule that holds ends the search, so moving one changes the advice for hands that fit
// several. Some searches are repeated further down with another test to take draws refused
// earlier.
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
  if (c >= 6 && c <= 8 && HoldPaired(PairedCode(c, 6)))
    return;
  if (KeepUnspread(FindStraightFlushDraw(3, 10, 11), 5))
    return;
  if (FindFourFlush() && End(35))
    return;
  // 10 J Q K has a jack second and gets 32; 9 10 J Q has a 10 there and is left for 31. A hand
  // such as 10 10 J Q K fails the consecutive test and goes to the pair rule.
  if (KeepDraw(FindStraightDraw(4, 1, 11), 32, [&] { return AreHeldCardsConsecutive() && AdvisedRank(1) > 10; }))
    return;
  // Higher pairs were already held by their class, so this one is tens or lower.
  if (FindLowestPair() && End(45))
    return;
  if (KeepDraw(FindStraightDraw(4, 1, 11), 31, [&] { return AreHeldCardsConsecutive() && AdvisedRank(1) < 11; }))
    return;
  // Three suited cards in a row go before two to a royal flush; gapped ones wait for the code 14
  // rule after it.
  if (KeepConsecutive(FindStraightFlushDraw(3, 1, 11), 13))
    return;
  if (FindStraightFlushDraw(2, 10, 11) && End(7))
    return;
  if (KeepUnspread(FindStraightFlushDraw(3, 1, 11), 14))
    return;
  // Consecutive draws have been taken by now: 10 J K A has a jack second and stays, 9 10 Q K has a
  // 10 and is cleared.
  if (KeepDraw(FindStraightDraw(4, 1, 11), 33, [&] { return AdvisedRank(1) > 10; }))
    return;
  HoldHighCardsAbove(10);
}

// Variants 1 and 2 share their rules but for the classes and one rule before the high cards.
void VideoPokerAI::AdviseJacksOrBetterB(int c) { AdviseJacksOrBetterBOrBonus(c, false); }
void VideoPokerAI::AdviseJacksBonus(int c) { AdviseJacksOrBetterBOrBonus(c, true); }

void VideoPokerAI::AdviseJacksOrBetterBOrBonus(int c, bool bonus) {
  // The bonus table's extra rows put the straight at 7, so three of a kind, two pair and a high
  // pair are classes 8, 9 and 10 instead of 6, 7 and 8.
  const int patTop = bonus ? 7 : 5;
  if (OpenNatural(c >= 0 && c <= patTop, PairedCode(c, patTop + 1)))
    return;
  if (FindFourFlush() && End(35))
    return;
  // A high third card is enough, so 9 10 J Q gets 28, while 8 9 10 J, with a 10 third, falls to
  // 29.
  if (KeepDraw(FindStraightDraw(4, 1, 11), 28,
               [&] { return AreHeldCardsConsecutive() && (AdvisedRank(1) > 10 || AdvisedRank(2) > 10); }))
    return;
  if (FindLowestPair() && End(45))
    return;
  if (KeepDraw(FindStraightDraw(4, 1, 11), 29, [&] { return AreHeldCardsConsecutive() && AdvisedRank(2) < 11; }))
    return;
  if (KeepUnspread(FindStraightFlushDraw(3, 1, 11), 12))
    return;
  // The ace is marked last whichever end it plays, so both 10 J K A and 2 3 4 A pass.
  if (KeepDraw(FindStraightDraw(4, 1, 11), 30, [&] { return AdvisedRank(3) == ACE; }))
    return;
  if (FindStraightFlushDraw(2, 10, 11) && End(7))
    return;
  if (KeepDraw(FindStraightDraw(4, 1, 11), 33, [&] { return AdvisedRank(1) > 10; }))
    return;
  // Takes the spread suited draws that the code 12 rule refused.
  if (bonus && FindStraightFlushDraw(3, 1, 11) && End(15))
    return;
  HoldHighCardsAbove(10);
}

void VideoPokerAI::AdviseTensOrBetter(int c) {
  if (OpenNatural(c >= 0 && c <= 5, PairedCode(c, 6)))
    return;
  if (FindFourFlush() && End(35))
    return;
  if (KeepDraw(FindStraightDraw(4, 7, 11), 26, [&] {
        // The fourth card must be J, Q or K, which admits 8 9 10 J up to 10 J Q K. Both 7 8 9 10
        // and J Q K A fail here and are left for the code 24 rule.
        const int fourth = advice[3] >= 0 ? GetEffectiveRank(hand[advice[3]]) : 0;
        return AreHeldCardsConsecutive() && fourth > 10 && fourth < 14;
      }))
    return;
  if (FindLowestPair() && End(45))
    return;
  // 8 9 J passes, since 11 is short of 8 + 4; 7 9 J is spread and fails.
  if (KeepDraw(FindStraightFlushDraw(3, 6, 11), 16,
               [&] { return !IsThreeCardSpread() && (AdvisedRank(2) == 10 || AdvisedRank(2) == JACK); }))
    return;
  if (KeepConsecutive(FindStraightDraw(4, 1, 11), 24))
    return;
  // 10 J passes, but two suited cards ending in the ace, such as K A, are cleared.
  if (KeepDraw(FindStraightFlushDraw(2, 10, 11), 8, [&] { return AdvisedRank(1) > 10 && AdvisedRank(1) < 14; }))
    return;
  // J Q K A has already ended as consecutive, so this meets gapped hands such as 10 J K A.
  if (KeepDraw(FindStraightDraw(4, 10, 11), 27, [&] { return AdvisedRank(3) == ACE; }))
    return;
  if (KeepUnspread(FindStraightFlushDraw(3, 1, 11), 12))
    return;
  // The threshold is one lower than for the jacks machines because a pair of tens pays here.
  HoldHighCardsAbove(9);
}
