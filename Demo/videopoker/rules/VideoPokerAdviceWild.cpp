// The adviser's strategies for the machines with wild cards: deuces wild (variants 5 to
// 7), the two joker machines (8 and 9) and deuces and joker (10).
#include "Demo/videopoker/rules/VideoPokerAI.h"

#include <initializer_list>

// In both cases the wild cards and the cards searched for add up to four, leaving one to draw: 2 +
// 2 or 1 + 3. With no wild card, or with three or more, the answer is false. Callers append the
// twos to the cards found here.
bool VideoPokerAI::WildRoyalDraw(int w) {
  return (w == 2 && FindStraightFlushDraw(2, 10, 11)) || (w == 1 && FindStraightFlushDraw(3, 10, 11));
}

bool VideoPokerAI::WildStraightFlushDraw(int w) {
  return (w == 2 && FindStraightFlushDraw(2, 1, 11)) || (w == 1 && FindStraightFlushDraw(3, 1, 11));
}

// The first test that succeeds fixes the advice and ends the method, so the order of the tests is
// the strategy itself. Hands with a two stand pat or go on to the two group methods; the rest of
// the method deals with hands that have none.
void VideoPokerAI::AdviseDeucesWild(int c) {
  const int w = CountWildCards();
  if (w > 0) {
    if ((c >= 0 && c <= 4) || (c >= 6 && c <= 8)) {
      Pat();
    } else if (c == 5) {
      SetAdviceCode(w == 3 ? 41 : 21);
      DeucesGroupA(w);
    } else if (c == 9) {
      DeucesGroupA(w);
    } else {
      DeucesGroupB(w);
    }
    return;
  }
  if (OpenNatural(c == 0 || c == 4 || c == 6 || c == 7 || c == 8, c == 5 ? 19 : c == 9 ? 39 : 0))
    return;
  // The same three-card search comes back as the last test of the method. Here it counts only if
  // KeepConsecutive accepts its shape, so four to a flush, a pair and other draws outrank the
  // looser shapes that get code 14.
  if (KeepConsecutive(FindStraightFlushDraw(3, 1, 11), 13))
    return;
  if (FindFourFlush() && End(35))
    return;
  if (FindLowestPair() && End(46))
    return;
  if (KeepConsecutive(FindStraightDraw(4, 1, 11), 24))
    return;
  // The search is an argument and runs before KeepDraw is entered, so the lambda reads the entries
  // it has just filled. A pair of cards with an ace in entry 1 is turned down.
  if (KeepDraw(FindStraightFlushDraw(2, 10, 11), 7, [&] { return AdvisedRank(1) != ACE; }))
    return;
  KeepUnspread(FindStraightFlushDraw(3, 1, 11), 14);
}

// Serves class 5, which arrives with code 21 or 41 already set, and class 9. A royal draw beats
// both. After that, class 5 passes to DeucesGroupB, and class 9 settles on a straight flush draw,
// on the twos alone with code 47, or on the matching cards with code 40.
void VideoPokerAI::DeucesGroupA(int w) {
  if (WildRoyalDraw(w)) {
    Append([&](int i) { return GetCardRank(hand[i]) == TWO; });
    End(3);
    return;
  }
  // The code is carried over ClearAdvice because the tests on 21 and 41 below still need the
  // caller's choice.
  const uint8_t code = adviceCode;
  ClearAdvice();
  adviceCode = code;
  if (WildStraightFlushDraw(w)) {
    // With code 21 the straight flush draw is not taken here: DeucesGroupB looks at the four of a
    // kind before any draw.
    if (adviceCode == 21) {
      DeucesGroupB(w);
      return;
    }
    Append([&](int i) { return GetCardRank(hand[i]) == TWO; });
    End(11);
    return;
  }
  ClearAdvice();
  adviceCode = code;
  if (code == 41 || code == 21) {
    DeucesGroupB(w);
  } else if (w >= 2) {
    SetAdviceCode(47);
    DeucesGroupB(w);
  } else {
    Mark([&](int i) { return CountRank(GetCardRank(hand[i])) >= 2 || GetCardRank(hand[i]) == TWO; });
    End(40);
  }
}

void VideoPokerAI::DeucesGroupB(int w) {
  auto twos = [&](int i) { return GetCardRank(hand[i]) == TWO; };
  // Neither four of a kind branch calls End, since DeucesGroupA has already chosen the code. With
  // three twos only these are held; with fewer, the matching cards stay too.
  if (IsWildFourOfAKind() && w == 3) {
    MarkTwos();
    return;
  }
  if (IsWildFourOfAKind() && w >= 1) {
    Mark([&](int i) { return CountRank(GetCardRank(hand[i])) >= 2 || GetCardRank(hand[i]) == TWO; });
    return;
  }
  if (WildRoyalDraw(w)) {
    Append(twos);
    End(3);
    return;
  }
  ClearAdvice();
  if (WildStraightFlushDraw(w)) {
    Append(twos);
    End(11);
    return;
  }
  ClearAdvice();
  if (IsWildThreeOfAKind() && w == 2) {
    MarkTwos();
    End(47);
    return;
  }
  if (w == 1 && FindStraightFlushDraw(2, 10, 11)) {
    WildAtEntry(2);
    End(6);
    return;
  }
  // Last resort: a single two is held with code 49, and any other count leaves the advice empty.
  MarkTwos();
  if (CountAdvice() == 1)
    End(49);
  else
    ClearAdvice();
}

void VideoPokerAI::AdviseJokerKings(int c) {
  if (CountWildCards() == 0) {
    if (OpenNatural(c == 0 || c == 3 || c == 5 || c == 6 || c == 7,
                    c == 4 ? 19 : c == 8 ? 39 : c == 9 ? 42 : c == 10 ? 43 : 0))
      return;
    if (FindFourFlush() && End(35))
      return;
    if (FindLowestPair() && End(46))
      return;
    if (KeepConsecutive(FindStraightFlushDraw(3, 1, 11), 13))
      return;
    if (KeepConsecutive(FindStraightDraw(4, 1, 11), 23))
      return;
    if (KeepUnspread(FindStraightFlushDraw(3, 1, 11), 14))
      return;
    if (FindStraightFlushDraw(2, 10, 11) && End(7))
      return;
    // The hand is sorted by rising rank, so the highest card is the last one. With five cards
    // topped by king and ace, entries 3 and 4 are advised with code 50; an ace without a king
    // gives entry 4 alone with code 51.
    const int count = CountCards();
    const int top = GetCardRank(hand[count - 1]);
    if (top == ACE) {
      if (count >= 2 && GetCardRank(hand[count - 2]) == KING) {
        advice[0] = static_cast<int8_t>(count - 2);
        advice[1] = static_cast<int8_t>(count - 1);
        End(50);
      } else {
        advice[0] = static_cast<int8_t>(count - 1);
        End(51);
      }
    } else if (top == KING) {
      advice[0] = static_cast<int8_t>(count - 1);
      End(51);
    } else {
      ClearAdvice();
    }
    return;
  }
  // Tested before Pat, so this draw takes precedence over standing on a hand that already pays. In
  // the WildAt calls the second argument equals the number of cards searched for, and the two must
  // change together.
  if (WildAt(FindStraightFlushDraw(3, 10, 11), 3, 4))
    return;
  if (((c >= 0 && c <= 3) || (c >= 5 && c <= 7)) && Pat())
    return;
  if (c == 4 && HoldPairedAndWild(20))
    return;
  if (WildAt(FindStraightFlushDraw(3, 1, 11), 3, 10))
    return;
  // Class 8 waits until the straight flush draw above has failed. AdviseJokerTwoPair has the
  // opposite order and settles class 8 first.
  if (c == 8 && HoldPairedAndWild(40))
    return;
  if (FindThreeFlush(true) && End(37))
    return;
  if (WildAt(FindStraightFlushDraw(2, 10, 11), 2, 6))
    return;
  if (WildAt(FindStraightFlushDraw(2, 1, 11), 2, 17))
    return;
  // The ace is tried first, so a hand with both ace and king keeps the ace beside the wild card.
  for (int rank : {ACE, KING})
    if (HasRank(rank)) {
      Mark([&](int i) { return IsWild(hand[i]) || GetCardRank(hand[i]) == rank; });
      End(44);
      return;
    }
  if (WildAt(FindStraightDraw(3, 1, 11), 3, 34))
    return;
  if (FindThreeFlush(false) && End(36))
    return;
  HoldWild(49);
}

void VideoPokerAI::AdviseJokerTwoPair(int c) {
  const int w = CountWildCards();
  if (w == 0) {
    if (OpenNatural(c == 0 || c == 3 || c == 5 || c == 6 || c == 7, c == 4 ? 19 : c == 8 ? 39 : c == 9 ? 42 : 0))
      return;
    if (KeepConsecutive(FindStraightFlushDraw(3, 1, 11), 13))
      return;
    if (FindFourFlush() && End(35))
      return;
    if (FindLowestPair() && End(46))
      return;
    if (KeepUnspread(FindStraightFlushDraw(3, 1, 11), 14))
      return;
    if (KeepConsecutive(FindStraightDraw(4, 1, 11), 24))
      return;
    // Third use of the same search, now without a test of shape: consecutive cards got code 13 and
    // unspread ones 14, so what is left gets 15.
    if (FindStraightFlushDraw(3, 1, 11) && End(15))
      return;
    if (FindStraightFlushDraw(2, 10, 11) && End(7))
      return;
    if (KeepUnspread(FindStraightDraw(4, 1, 11), 25))
      return;
    if (KeepConsecutive(FindStraightFlushDraw(2, 1, 11), 18))
      return;
    if (FindThreeFlush(false)) // the hand has no wild card
      End(38);
    return;
  }
  if (WildAt(FindStraightFlushDraw(3, 10, 11), 3, 4))
    return;
  if (((c >= 0 && c <= 3) || (c >= 5 && c <= 7)) && Pat())
    return;
  if ((c == 4 || c == 8) && HoldPairedAndWild(c == 4 ? 20 : 40))
    return;
  if (w == 1 && WildAt(FindStraightFlushDraw(3, 1, 11), 3, 10))
    return;
  if (WildAt(FindStraightFlushDraw(2, 10, 11), 2, 6))
    return;
  if (WildAt(FindStraightFlushDraw(2, 1, 11), 2, 17))
    return;
  if (WildAt(FindStraightDraw(3, 1, 11), 3, 34))
    return;
  // The wild cards take the first entries, and entry then points to the next free one. The second
  // loop runs down from the top of the sorted hand, so between a jack and a king the king is
  // added.
  int entry = 0;
  for (int i = CountCards() - 1; i >= 0; --i)
    if (IsWild(hand[i]))
      advice[entry++] = static_cast<int8_t>(i);
  for (int i = CountCards() - 1; i >= 0; --i)
    if (!IsWild(hand[i]) && GetCardRank(hand[i]) > 10) {
      advice[entry] = static_cast<int8_t>(i);
      End(44);
      return;
    }
  End(49);
}

void VideoPokerAI::AdviseDeucesAndJoker(int c) {
  const int w = CountWildCards();
  if (w > 0) {
    switch (c) {
    case 0: case 1: case 3: case 5: case 7: case 8: case 9: Pat(); return;
    // Class 2, and class 4 with four wild cards, do not stand pat: they share code 22 and go
    // through HoldWild.
    case 2: HoldWild(22); return;
    case 4:
      if (w == 4)
        HoldWild(22);
      else
        HoldPairedAndWild(1);
      return;
    case 6:
      if (w == 3)
        HoldWild(41);
      else
        HoldPairedAndWild(21);
      return;
    case 10:
      if (WithWilds(WildRoyalDraw(w), 3))
        return;
      if (w == 2)
        HoldWild(47);
      else
        HoldPairedAndWild(40);
      return;
    default: break;
    }
    if (WithWilds(WildRoyalDraw(w), 3))
      return;
    if (w == 1) {
      if (WithWilds(FindStraightFlushDraw(3, 1, 11), 10))
        return;
      if (WithWilds(FindStraightFlushDraw(2, 10, 11), 6))
        return;
      if (WildAt(FindStraightDraw(3, 1, 11), 3, 34))
        return;
      if (FindThreeFlush(false) && End(36))
        return;
      if (WithWilds(FindStraightFlushDraw(2, 1, 11), 17))
        return;
    }
    MarkWild();
    if (CountAdvice() == 1)
      End(49);
    else
      ClearAdvice();
    return;
  }
  if (OpenNatural(c == 1 || c == 5 || c == 7 || c == 8 || c == 9, c == 6 ? 19 : c == 10 ? 39 : 0))
    return;
  if (FindFourFlush() && End(35))
    return;
  // Two pairs have no class in the OpenNatural call above, unlike class 9 on the joker machines,
  // so they are recognised here and given the same code 42. Only ranks that occur exactly twice
  // are marked, which leaves out the fifth card.
  if (IsTwoPair()) {
    Mark([&](int i) { return CountRank(GetCardRank(hand[i])) == 2; });
    End(42);
    return;
  }
  // Entries 0 and 2 must not lie four ranks apart: 5 and 9 are refused, 5 and 8 pass.
  if (KeepDraw(FindStraightFlushDraw(3, 1, 11), 12, [&] { return AdvisedRank(2) != AdvisedRank(0) + 4; }))
    return;
  if (FindLowestPair() && End(46))
    return;
  if (FindStraightDraw(4, 1, 11))
    End(23);
}
