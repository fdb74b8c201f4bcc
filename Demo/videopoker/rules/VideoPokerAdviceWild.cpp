// The adviser's strategies for the machines with wild cards: deuces wild (variants 5 to
// 7), the two joker machines (8 and 9) and deuces and joker (10).
#include "Demo/videopoker/rules/VideoPokerAI.h"

#include <initializer_list>

#define ADVISED(k) (advice[k] >= 0 ? GetCardRank(hand[advice[k]]) : 0)

bool VideoPokerAI::WildRoyalDraw(int w) {
  return (w == 2 && FindStraightFlushDraw(2, 10, 11)) || (w == 1 && FindStraightFlushDraw(3, 10, 11));
}

bool VideoPokerAI::WildStraightFlushDraw(int w) {
  return (w == 2 && FindStraightFlushDraw(2, 1, 11)) || (w == 1 && FindStraightFlushDraw(3, 1, 11));
}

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
  if (FindStraightFlushDraw(4, 10, 11) && End(2))
    return;
  if ((c == 0 || c == 4 || c == 6 || c == 7 || c == 8) && Pat())
    return;
  if (c == 5 || c == 9) {
    MarkPaired();
    End(c == 5 ? 19 : 39);
    return;
  }
  if (FindStraightFlushDraw(4, 1, 11) && End(9))
    return;
  if (FindStraightFlushDraw(3, 10, 11) && End(5))
    return;
  if (FindStraightFlushDraw(3, 1, 11)) {
    if (AreHeldCardsConsecutive() && End(13))
      return;
    ClearAdvice();
  }
  if (FindFourFlush() && End(35))
    return;
  if (FindLowestPair() && End(46))
    return;
  if (FindStraightDraw(4, 1, 11)) {
    if (AreHeldCardsConsecutive() && End(24))
      return;
    ClearAdvice();
  }
  if (FindStraightFlushDraw(2, 10, 11)) {
    if (ADVISED(1) != ACE && End(7))
      return;
    ClearAdvice();
  }
  if (FindStraightFlushDraw(3, 1, 11)) {
    if (!IsThreeCardSpread() && End(14))
      return;
    ClearAdvice();
  }
}

void VideoPokerAI::DeucesGroupA(int w) {
  if (WildRoyalDraw(w)) {
    Append([&](int i) { return GetCardRank(hand[i]) == TWO; });
    End(3);
    return;
  }
  const uint8_t code = adviceCode;
  ClearAdvice();
  adviceCode = code;
  if (WildStraightFlushDraw(w)) {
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
  MarkTwos();
  if (CountAdvice() == 1)
    End(49);
  else
    ClearAdvice();
}

void VideoPokerAI::AdviseJokerKings(int c) {
  if (CountWildCards() == 0) {
    if (FindStraightFlushDraw(4, 10, 11) && End(2))
      return;
    if ((c == 0 || c == 3 || c == 5 || c == 6 || c == 7) && Pat())
      return;
    if (c == 4 || c == 8 || c == 9 || c == 10) {
      MarkPaired();
      End(c == 4 ? 19 : c == 8 ? 39 : c == 9 ? 42 : 43);
      return;
    }
    if (FindStraightFlushDraw(4, 1, 11) && End(9))
      return;
    if (FindStraightFlushDraw(3, 10, 11) && End(5))
      return;
    if (FindFourFlush() && End(35))
      return;
    if (FindLowestPair() && End(46))
      return;
    if (FindStraightFlushDraw(3, 1, 11)) {
      if (AreHeldCardsConsecutive() && End(13))
        return;
      ClearAdvice();
    }
    if (FindStraightDraw(4, 1, 11)) {
      if (AreHeldCardsConsecutive() && End(23))
        return;
      ClearAdvice();
    }
    if (FindStraightFlushDraw(3, 1, 11)) {
      if (!IsThreeCardSpread() && End(14))
        return;
      ClearAdvice();
    }
    if (FindStraightFlushDraw(2, 10, 11) && End(7))
      return;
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
  if (FindStraightFlushDraw(3, 10, 11)) {
    WildAtEntry(3);
    End(4);
    return;
  }
  if ((c >= 0 && c <= 3) || (c >= 5 && c <= 7)) {
    Pat();
    return;
  }
  if (c == 4) {
    MarkPairedAndWild();
    End(20);
    return;
  }
  if (FindStraightFlushDraw(3, 1, 11)) {
    WildAtEntry(3);
    End(10);
    return;
  }
  if (c == 8) {
    MarkPairedAndWild();
    End(40);
    return;
  }
  for (int suit = CLUBS; suit <= SPADES; ++suit)
    if (SuitHasCards(suit, 3) && (HasCard(suit, KING) || HasCard(suit, ACE))) {
      Mark([&](int i) { return IsWild(hand[i]) || GetCardSuit(hand[i]) == suit; });
      End(37);
      return;
    }
  if (FindStraightFlushDraw(2, 10, 11)) {
    WildAtEntry(2);
    End(6);
    return;
  }
  if (FindStraightFlushDraw(2, 1, 11)) {
    WildAtEntry(2);
    End(17);
    return;
  }
  for (int rank : {ACE, KING})
    if (HasRank(rank)) {
      Mark([&](int i) { return IsWild(hand[i]) || GetCardRank(hand[i]) == rank; });
      End(44);
      return;
    }
  if (FindStraightDraw(3, 1, 11)) {
    WildAtEntry(3);
    End(34);
    return;
  }
  for (int suit = CLUBS; suit <= SPADES; ++suit)
    if (SuitHasCards(suit, 3)) {
      Mark([&](int i) { return IsWild(hand[i]) || GetCardSuit(hand[i]) == suit; });
      End(36);
      return;
    }
  MarkWild();
  End(49);
}

void VideoPokerAI::AdviseJokerTwoPair(int c) {
  const int w = CountWildCards();
  if (w == 0) {
    if (FindStraightFlushDraw(4, 10, 11) && End(2))
      return;
    if ((c == 0 || c == 3 || c == 5 || c == 6 || c == 7) && Pat())
      return;
    if (c == 4 || c == 8 || c == 9) {
      MarkPaired();
      End(c == 4 ? 19 : c == 8 ? 39 : 42);
      return;
    }
    if (FindStraightFlushDraw(4, 1, 11) && End(9))
      return;
    if (FindStraightFlushDraw(3, 10, 11) && End(5))
      return;
    if (FindStraightFlushDraw(3, 1, 11)) {
      if (AreHeldCardsConsecutive() && End(13))
        return;
      ClearAdvice();
    }
    if (FindFourFlush() && End(35))
      return;
    if (FindLowestPair() && End(46))
      return;
    if (FindStraightFlushDraw(3, 1, 11)) {
      if (!IsThreeCardSpread() && End(14))
        return;
      ClearAdvice();
    }
    if (FindStraightDraw(4, 1, 11)) {
      if (AreHeldCardsConsecutive() && End(24))
        return;
      ClearAdvice();
    }
    if (FindStraightFlushDraw(3, 1, 11) && End(15))
      return;
    if (FindStraightFlushDraw(2, 10, 11) && End(7))
      return;
    if (FindStraightDraw(4, 1, 11)) {
      if (!IsThreeCardSpread() && End(25))
        return;
      ClearAdvice();
    }
    if (FindStraightFlushDraw(2, 1, 11)) {
      if (AreHeldCardsConsecutive() && End(18))
        return;
      ClearAdvice();
    }
    for (int suit = CLUBS; suit <= SPADES; ++suit)
      if (SuitHasCards(suit, 3)) {
        Mark([&](int i) { return GetCardSuit(hand[i]) == suit; });
        End(38);
        return;
      }
    return;
  }
  if (FindStraightFlushDraw(3, 10, 11)) {
    WildAtEntry(3);
    End(4);
    return;
  }
  if ((c >= 0 && c <= 3) || (c >= 5 && c <= 7)) {
    Pat();
    return;
  }
  if (c == 4 || c == 8) {
    MarkPairedAndWild();
    End(c == 4 ? 20 : 40);
    return;
  }
  if (FindStraightFlushDraw(3, 1, 11)) {
    if (w == 1) {
      WildAtEntry(3);
      End(10);
      return;
    }
    ClearAdvice();
  }
  if (FindStraightFlushDraw(2, 10, 11)) {
    WildAtEntry(2);
    End(6);
    return;
  }
  if (FindStraightFlushDraw(2, 1, 11)) {
    WildAtEntry(2);
    End(17);
    return;
  }
  if (FindStraightDraw(3, 1, 11)) {
    WildAtEntry(3);
    End(34);
    return;
  }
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
    case 2: MarkWild(); End(22); return;
    case 4:
      if (w == 4) {
        MarkWild();
        End(22);
      } else {
        MarkPairedAndWild();
        End(1);
      }
      return;
    case 6:
      if (w == 3) {
        MarkWild();
        End(41);
      } else {
        MarkPairedAndWild();
        End(21);
      }
      return;
    case 10:
      if (WildRoyalDraw(w)) {
        AppendWild();
        End(3);
        return;
      }
      ClearAdvice();
      if (w == 2) {
        MarkWild();
        End(47);
      } else {
        MarkPairedAndWild();
        End(40);
      }
      return;
    default: break;
    }
    if (WildRoyalDraw(w)) {
      AppendWild();
      End(3);
      return;
    }
    ClearAdvice();
    if (w == 1 && FindStraightFlushDraw(3, 1, 11)) {
      AppendWild();
      End(10);
      return;
    }
    ClearAdvice();
    if (w == 1 && FindStraightFlushDraw(2, 10, 11)) {
      AppendWild();
      End(6);
      return;
    }
    ClearAdvice();
    if (w == 1 && FindStraightDraw(3, 1, 11)) {
      WildAtEntry(3);
      End(34);
      return;
    }
    ClearAdvice();
    if (w == 1)
      for (int suit = CLUBS; suit <= SPADES; ++suit)
        if (SuitHasCards(suit, 3)) {
          Mark([&](int i) { return IsWild(hand[i]) || GetCardSuit(hand[i]) == suit; });
          End(36);
          return;
        }
    if (w == 1 && FindStraightFlushDraw(2, 1, 11)) {
      AppendWild();
      End(17);
      return;
    }
    MarkWild();
    if (CountAdvice() == 1)
      End(49);
    else
      ClearAdvice();
    return;
  }
  if (FindStraightFlushDraw(4, 10, 11) && End(2))
    return;
  if ((c == 1 || c == 5 || c == 7 || c == 8 || c == 9) && Pat())
    return;
  if (c == 6 || c == 10) {
    MarkPaired();
    End(c == 6 ? 19 : 39);
    return;
  }
  if (FindStraightFlushDraw(4, 1, 11) && End(9))
    return;
  if (FindStraightFlushDraw(3, 10, 11) && End(5))
    return;
  if (FindFourFlush() && End(35))
    return;
  if (IsTwoPair()) {
    Mark([&](int i) { return CountRank(GetCardRank(hand[i])) == 2; });
    End(42);
    return;
  }
  if (FindStraightFlushDraw(3, 1, 11)) {
    if (ADVISED(2) != ADVISED(0) + 4 && End(12))
      return;
    ClearAdvice();
  }
  if (FindLowestPair() && End(46))
    return;
  if (FindStraightDraw(4, 1, 11) && End(23))
    return;
  ClearAdvice();
}
