// The Video Poker evaluator and adviser: the class of a five-card hand under one of the
// eleven machine variants, and which cards to hold with the code of the advice's text.
// Hands come sorted by rising rank (the machine keeps them so).
#pragma once
#include "Demo/shell/card.h"
#include "voklib/vokobject.h"

#include <algorithm>
#include <cstdint>

enum VideoPokerVariant {
  JacksOrBetterA, JacksOrBetterB, JacksBonus, TensOrBetterA, TensOrBetterB, DeucesWildA, DeucesWildB,
  DeucesWildC, JokerKings, JokerTwoPair, DeucesAndJoker, kVideoPokerVariants
};

class VideoPokerAI : public vokObject {
public:
  static constexpr int WILD_RANK = 20;

  VideoPokerAI();
  ~VideoPokerAI() override = default;

  // The class (0 the top row of the variant's pay table), -1 for a hand that pays nothing
  // or a variant outside 0..10.
  int EvaluateHand(int variant, const Card cards[5]);
  // Fills `advice` and `adviceCode` for the hand.
  void Advise(int variant, const Card cards[5]);
  static bool AreTwosWild(int variant) {
    return variant == DeucesWildA || variant == DeucesWildB || variant == DeucesWildC || variant == DeucesAndJoker;
  }
  // The text number of the advice code under the variant.
  static int GetAdviceTextNumber(int variant, int code);

  int CountCards() const {
    int n = 0;
    for (Card card : hand)
      n += card != EMPTY_CARD;
    return n;
  }
  int GetEffectiveRank(Card card) const {
    const int rank = GetCardRank(card);
    return rank == JOKER || (rank == TWO && twosWild_) ? WILD_RANK : rank;
  }
  bool IsWild(Card card) const { return GetEffectiveRank(card) == WILD_RANK; }
  int CountWildCards() const;
  int CountRank(int rank) const;
  int GetLongestRankRun() const;
  int GetLowestPairRank() const;
  int GetNaturalPairRank() const;

  bool IsNaturalStraight() const;
  bool IsNaturalFlush() const;
  bool IsNaturalStraightFlush() const { return IsNaturalStraight() && IsNaturalFlush(); }
  bool IsNaturalRoyalFlush() const;
  bool IsNaturalFourOfAKind() const { return GetLongestRankRun() == 4; }
  bool IsNaturalThreeOfAKind() const { return GetLongestRankRun() == 3; }
  bool IsNaturalFullHouse() const { return GetLongestRankRun() == 3 && GetLowestPairRank() != 0; }
  bool IsTwoPair() const;
  bool IsFourDeuces() const { return CountRank(TWO) == 4; }

  bool IsWildFlush() const;
  bool IsWildStraight() const;
  bool IsWildStraightFlush() const { return IsWildFlush() && IsWildStraight(); }
  bool IsWildRoyalFlush() const;
  bool IsFiveOfAKind() const;
  bool IsWildFourOfAKind() const;
  bool IsWildFullHouse() const { return CountWildCards() == 1 && IsTwoPair(); }
  bool IsWildThreeOfAKind() const;

  // Presence tests and marking searches of the adviser (wild cards never count); they
  // read the hand as the last evaluation found it.
  bool HasRank(int rank) const;
  bool HasCard(int suit, int rank) const;
  bool SuitHasCards(int suit, int n) const;
  bool HasRunInWindow(int n, int window) const;
  bool HasSuitedRunInWindow(int n, int suit, int window) const;
  bool HasRanksInWindow(int n, int window) const;
  bool HasSuitedRanksInWindow(int n, int suit, int window) const;
  bool FindStraightFlushDraw(int n, int low, int high);
  bool FindStraightDraw(int n, int low, int high);
  bool FindFourFlush();
  bool FindLowestPair();
  void HoldAllCards();
  void ClearAdvice();
  void SetAdviceCode(int code);
  bool AreHeldCardsConsecutive() const;
  bool IsThreeCardSpread() const;
  int CountAdvice() const;

  Card hand[5];
  int32_t handClass = -1;
  int8_t advice[5];
  uint8_t adviceCode = 0;
  int32_t variant = 0; // the machine variant of the last evaluation

private:
  void IndexHand(int variant);
  bool twosWild_ = false;
  uint16_t suitRanks_[5] = {}; // by suit, bit r for a card of rank r (an ace also bit 1)
  uint16_t ranks_ = 0;
  int EvaluateNatural() const;
  int EvaluateJacksOrBetter() const;
  int EvaluateTensOrBetter() const;
  int EvaluateJacksBonus() const;
  int EvaluateDeucesWild() const;
  int EvaluateJoker() const;
  int EvaluateDeucesAndJoker() const;
  bool AnyStraightFlush() const { return IsNaturalStraightFlush() || IsWildStraightFlush(); }
  bool AnyFourOfAKind() const { return IsNaturalFourOfAKind() || IsWildFourOfAKind(); }
  bool AnyFullHouse() const { return IsNaturalFullHouse() || IsWildFullHouse(); }
  bool AnyFlush() const { return IsNaturalFlush() || IsWildFlush(); }
  bool AnyStraight() const { return IsNaturalStraight() || IsWildStraight(); }
  bool AnyThreeOfAKind() const { return IsNaturalThreeOfAKind() || IsWildThreeOfAKind(); }

  // The strategies (VideoPokerAdvice.cpp, VideoPokerAdviceWild.cpp), their steps and marks.
  void RunStrategy(int handClass);
  void AdviseJacksOrBetterA(int c);
  void AdviseJacksOrBetterB(int c);
  void AdviseJacksBonus(int c);
  void AdviseJacksOrBetterBOrBonus(int c, bool bonus);
  void AdviseTensOrBetter(int c);
  void AdviseDeucesWild(int c);
  void DeucesGroupA(int w);
  void DeucesGroupB(int w);
  void AdviseJokerKings(int c);
  void AdviseJokerTwoPair(int c);
  void AdviseDeucesAndJoker(int c);
  bool WildRoyalDraw(int w);
  bool WildStraightFlushDraw(int w);
  template <class Test> void Mark(Test test);
  template <class Test> void Append(Test test);
  void MarkPaired();
  void MarkPairedAndWild();
  void MarkTwos();
  void MarkWild();
  void AppendWild();
  void WildAtEntry(int entry);
  void HoldHighCardsAbove(int threshold);
  bool End(int code);
  bool Pat();
  bool HoldPaired(int code);
  bool HoldPairedAndWild(int code);
  bool HoldWild(int code);
  bool OpenNatural(bool pat, int pairedCode);
  template <class Keep> bool KeepDraw(bool found, int code, Keep keep);
  bool KeepConsecutive(bool found, int code);
  bool KeepUnspread(bool found, int code);
  bool WildAt(bool found, int entry, int code);
  bool WithWilds(bool found, int code);
  bool FindThreeFlush(bool royal);
  // The rank of the k-th advised card (0 when the entry is empty).
  int AdvisedRank(int k) const { return advice[k] >= 0 ? GetCardRank(hand[advice[k]]) : 0; }
};

// Marking writes from entry 0 in hand order; appending from the first empty entry.
template <class Test> inline void VideoPokerAI::Mark(Test test) {
  int entry = 0;
  for (int i = 0, count = CountCards(); i < count && entry < 5; ++i)
    if (test(i))
      advice[entry++] = static_cast<int8_t>(i);
}

template <class Test> inline void VideoPokerAI::Append(Test test) {
  int entry = CountAdvice();
  for (int i = 0, count = CountCards(); i < count && entry < 5; ++i)
    if (test(i) && std::find(advice, advice + entry, i) == advice + entry)
      advice[entry++] = static_cast<int8_t>(i);
}

// A draw just found is kept with the code when `keep` holds; otherwise its marks go.
template <class Keep> inline bool VideoPokerAI::KeepDraw(bool found, int code, Keep keep) {
  if (!found)
    return false;
  if (keep())
    return End(code);
  ClearAdvice();
  return false;
}
