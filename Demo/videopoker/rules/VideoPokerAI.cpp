/*
 * Classes a five-card hand by testing it from the best paying row down, the first match giving the
 * class. EvaluateHand stores the cards, has IndexHand record the variant, the wild twos and the
 * rank masks, then runs the variant's own ladder of tests. The tests read that stored hand and
 * rely on rising ranks with empty places last. Several of them also accept better hands, so the
 * order within each ladder matters.
 */
#include "Demo/videopoker/rules/VideoPokerAI.h"

#include <algorithm>
#include <iterator>

VideoPokerAI::VideoPokerAI() {
  std::fill(std::begin(hand), std::end(hand), EMPTY_CARD);
  std::fill(std::begin(advice), std::end(advice), int8_t(-1));
}

void VideoPokerAI::IndexHand(int v) {
  variant = v;
  twosWild_ = AreTwosWild(v);
  ranks_ = 0;
  std::fill(std::begin(suitRanks_), std::end(suitRanks_), uint16_t(0));
  for (int i = 0, count = CountCards(); i < count; ++i) {
    const int suit = GetCardSuit(hand[i]), rank = GetCardRank(hand[i]);
    // Wild cards stay out of the masks, so the draw searches that read them see natural cards
    // only.
    if (IsWild(hand[i]) || suit < CLUBS || suit > SPADES || rank > ACE)
      continue;
    // The ace sets bit 14 for the top of a straight and bit 1 for the bottom, so both ends can
    // find it.
    const uint16_t bits = uint16_t(1u << rank | (rank == ACE ? 1u << ACE_LOW : 0u));
    suitRanks_[suit] |= bits;
    ranks_ |= bits;
  }
}

int VideoPokerAI::CountWildCards() const {
  int n = 0;
  for (int i = 0, count = CountCards(); i < count; ++i)
    n += IsWild(hand[i]);
  return n;
}

int VideoPokerAI::CountRank(int rank) const {
  int n = 0;
  for (int i = 0, count = CountCards(); i < count; ++i)
    n += GetCardRank(hand[i]) == rank;
  return n;
}

int VideoPokerAI::GetLongestRankRun() const {
  int longest = 0, run = 0;
  for (int i = 0, count = CountCards(); i < count; ++i) {
    // Comparing neighbours is enough because equal ranks lie together in a sorted hand.
    run = i > 0 && GetCardRank(hand[i]) == GetCardRank(hand[i - 1]) ? run + 1 : 1;
    longest = std::max(longest, run);
  }
  return longest;
}

int VideoPokerAI::GetLowestPairRank() const {
  // Exactly two cards must match: 7 7 7 K K gives the king, 7 7 7 7 K gives 0.
  for (int rank = TWO; rank <= ACE; ++rank)
    if (CountRank(rank) == 2)
      return rank;
  return 0;
}

int VideoPokerAI::GetNaturalPairRank() const {
  // Wild cards are skipped, so two wild twos do not pass for a natural pair.
  for (int i = 0, count = CountCards(); i < count; ++i)
    if (!IsWild(hand[i]) && CountRank(GetCardRank(hand[i])) == 2)
      return GetCardRank(hand[i]);
  return 0;
}

bool VideoPokerAI::IsNaturalStraight() const {
  const int count = CountCards();
  if (count == 0)
    return false;
  const int first = GetCardRank(hand[0]);
  for (int i = 1; i < count; ++i) {
    const int rank = GetCardRank(hand[i]);
    if (rank == first + i)
      continue;
    // The ace sorts last, so the low straight arrives as 2 3 4 5 A, with the ace where a 6 would
    // be.
    if (i == 4 && first == TWO && rank == ACE)
      continue;
    return false;
  }
  return true;
}

bool VideoPokerAI::IsNaturalFlush() const {
  const int count = CountCards();
  for (int i = 1; i < count; ++i)
    if (GetCardSuit(hand[i]) != GetCardSuit(hand[0]))
      return false;
  return count > 0;
}

bool VideoPokerAI::IsNaturalRoyalFlush() const { return IsNaturalStraightFlush() && GetCardRank(hand[0]) == 10; }

bool VideoPokerAI::IsTwoPair() const {
  int pairs = 0;
  for (int rank = TWO; rank <= ACE; ++rank)
    pairs += CountRank(rank) == 2;
  return pairs == 2;
}

bool VideoPokerAI::IsWildFlush() const {
  if (CountWildCards() == 0)
    return false;
  int suit = -1;
  for (int i = 0, count = CountCards(); i < count; ++i) {
    if (IsWild(hand[i]))
      continue;
    if (suit == -1)
      suit = GetCardSuit(hand[i]);
    else if (GetCardSuit(hand[i]) != suit)
      return false;
  }
  return true;
}

bool VideoPokerAI::IsWildStraight() const {
  const int wild = CountWildCards();
  if (wild == 0)
    return false;
  if (wild >= 4)
    return true;
  int ranks[5], n = 0;
  for (int i = 0, count = CountCards(); i < count; ++i) {
    if (IsWild(hand[i]))
      continue;
    // Two natural cards of one rank cannot both fit in a straight, whatever the wild cards become.
    if (CountRank(GetCardRank(hand[i])) != 1)
      return false;
    ranks[n++] = GetEffectiveRank(hand[i]);
  }
  if (n == 0)
    return true;
  const int highest = ranks[n - 1], lowest = ranks[0];
  // The ace may play low: a wild card with 3 4 5 A spans 11 ranks, yet standing for the 2 it
  // completes ace to 5.
  if (highest == ACE && n >= 2 && ranks[n - 2] <= 5)
    return true;
  // Wild cards fill gaps inside five ranks: 6 9 10 with two wild cards spans 4 and passes.
  return highest - lowest <= 4;
}

bool VideoPokerAI::IsWildRoyalFlush() const {
  if (!IsWildStraightFlush())
    return false;
  // The first natural card is the lowest, so a 10 or higher there puts the whole straight flush at
  // 10 to ace.
  for (int i = 0, count = CountCards(); i < count; ++i)
    if (!IsWild(hand[i]))
      return GetCardRank(hand[i]) >= 10;
  return false; // every card wild
}

bool VideoPokerAI::IsFiveOfAKind() const {
  // Each wild card replaces one of the five equal cards, which leaves four, three or two natural
  // ones to find.
  switch (CountWildCards()) {
  case 0: return false;
  case 1: return GetLongestRankRun() == 4;
  case 2: return GetLongestRankRun() == 3;
  case 3: return GetNaturalPairRank() != 0;
  default: return true;
  }
}

bool VideoPokerAI::IsWildFourOfAKind() const {
  const int wild = CountWildCards();
  if (wild >= 3)
    return true;
  if (wild == 2) {
    for (int i = 0, count = CountCards(); i < count; ++i)
      if (!IsWild(hand[i]) && CountRank(GetCardRank(hand[i])) == 2)
        return true;
    return false;
  }
  return wild == 1 && GetLongestRankRun() == 3;
}

bool VideoPokerAI::IsWildThreeOfAKind() const {
  const int wild = CountWildCards();
  return (wild == 1 && GetLowestPairRank() != 0) || wild == 2;
}

int VideoPokerAI::EvaluateHand(int v, const Card cards[5]) {
  std::copy(cards, cards + 5, hand);
  IndexHand(v);
  switch (v) {
  case JacksOrBetterA:
  case JacksOrBetterB: return EvaluateJacksOrBetter();
  case JacksBonus: return EvaluateJacksBonus();
  case TensOrBetterA:
  case TensOrBetterB: return EvaluateTensOrBetter();
  case DeucesWildA:
  case DeucesWildB:
  case DeucesWildC: return EvaluateDeucesWild();
  case JokerKings:
  case JokerTwoPair: return EvaluateJoker();
  case DeucesAndJoker: return EvaluateDeucesAndJoker();
  default: return -1;
  }
}

// A full house has to be tested before three of a kind, since both have a longest run of 3.
int VideoPokerAI::EvaluateNatural() const {
  if (IsNaturalRoyalFlush())
    return 0;
  if (IsNaturalStraightFlush())
    return 1;
  if (IsNaturalFourOfAKind())
    return 2;
  if (IsNaturalFullHouse())
    return 3;
  if (IsNaturalFlush())
    return 4;
  if (IsNaturalStraight())
    return 5;
  if (IsNaturalThreeOfAKind())
    return 6;
  if (IsTwoPair())
    return 7;
  return -1;
}

int VideoPokerAI::EvaluateJacksOrBetter() const {
  const int c = EvaluateNatural();
  // With no better class there is at most one pair, so the lowest is the only one: J J gives 8, 10
  // 10 stays -1.
  return c == -1 && GetLowestPairRank() > 10 ? 8 : c;
}

int VideoPokerAI::EvaluateTensOrBetter() const {
  const int c = EvaluateNatural();
  return c == -1 && GetLowestPairRank() > 9 ? 8 : c;
}

// Four of a kind fills three rows here (aces, then J Q K, then the rest), so a full house is 5
// rather than 3 and the later classes also move by two.
int VideoPokerAI::EvaluateJacksBonus() const {
  if (IsNaturalRoyalFlush())
    return 0;
  if (IsNaturalStraightFlush())
    return 1;
  if (IsNaturalFourOfAKind()) {
    if (CountRank(ACE) == 4)
      return 2;
    if (CountRank(KING) == 4 || CountRank(QUEEN) == 4 || CountRank(JACK) == 4)
      return 3;
    return 4;
  }
  if (IsNaturalFullHouse())
    return 5;
  if (IsNaturalFlush())
    return 6;
  if (IsNaturalStraight())
    return 7;
  if (IsNaturalThreeOfAKind())
    return 8;
  if (IsTwoPair())
    return 9;
  return GetLowestPairRank() >= JACK ? 10 : -1;
}

int VideoPokerAI::EvaluateDeucesWild() const {
  if (IsNaturalRoyalFlush())
    return 0;
  // Must precede five of a kind, which accepts a hand with four wild cards.
  if (IsFourDeuces())
    return 1;
  if (IsWildRoyalFlush())
    return 2;
  if (IsFiveOfAKind())
    return 3;
  if (AnyStraightFlush())
    return 4;
  if (AnyFourOfAKind())
    return 5;
  if (AnyFullHouse())
    return 6;
  if (AnyFlush())
    return 7;
  if (AnyStraight())
    return 8;
  if (AnyThreeOfAKind())
    return 9;
  return -1;
}

int VideoPokerAI::EvaluateJoker() const {
  if (IsNaturalRoyalFlush())
    return 0;
  if (IsFiveOfAKind())
    return 1;
  if (IsWildRoyalFlush())
    return 2;
  if (AnyStraightFlush())
    return 3;
  if (AnyFourOfAKind())
    return 4;
  if (AnyFullHouse())
    return 5;
  if (AnyFlush())
    return 6;
  if (AnyStraight())
    return 7;
  if (AnyThreeOfAKind())
    return 8;
  // A joker beside two pairs has already left as a full house, so the two pairs found here are
  // natural.
  if (IsTwoPair())
    return 9;
  // In this variant alone a pair of kings or aces pays, and so does a joker beside a single king
  // or ace.
  if (variant == JokerKings &&
      (GetLowestPairRank() > QUEEN || (CountWildCards() == 1 && (CountRank(KING) > 0 || CountRank(ACE) > 0))))
    return 10;
  return -1;
}

int VideoPokerAI::EvaluateDeucesAndJoker() const {
  // Tested ahead of IsFourDeuces, which is also true of four twos with the joker.
  if (CountRank(TWO) == 4 && CountWildCards() == 5)
    return 0;
  if (IsNaturalRoyalFlush())
    return 1;
  if (IsFourDeuces())
    return 2;
  if (IsWildRoyalFlush())
    return 3;
  if (IsFiveOfAKind())
    return 4;
  if (AnyStraightFlush())
    return 5;
  if (AnyFourOfAKind())
    return 6;
  if (AnyFullHouse())
    return 7;
  if (AnyFlush())
    return 8;
  if (AnyStraight())
    return 9;
  if (AnyThreeOfAKind())
    return 10;
  return -1;
}
