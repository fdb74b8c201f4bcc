/*
 * Works on card arrays in which EMPTY_CARD marks the free slots, all of them at the end. Searches
 * and counts stop at the first empty slot, so RemoveCard closes its gap and the comparisons send
 * empty slots last. The sort builds on those comparisons, which answer whether the first card
 * belongs after the second.
 */
#include "Demo/shell/card.h"
#include "platform/sysfuncs.h"

#include <utility>

namespace {
bool Matches(Card card, int rank, int suit) {
  return (rank == ANY_RANK || GetCardRank(card) == rank) && (suit == ANY_SUIT || GetCardSuit(card) == suit);
}

// The suit named first weighs most and so ends up last in the hand; a suit not named gives 0 and
// comes first.
int PriorityOf(int suit, int p1, int p2, int p3, int p4) {
  if (suit == p1)
    return 4;
  if (suit == p2)
    return 3;
  if (suit == p3)
    return 2;
  if (suit == p4)
    return 1;
  return 0;
}
} // namespace

void AddCard(Card *cards, int n, Card card) {
  for (int i = 0; i < n; ++i)
    if (cards[i] == EMPTY_CARD) {
      cards[i] = card;
      return;
    }
  VOK_ASSERT_AS(false, "false");
}

void RemoveCard(Card *cards, int n, Card card) {
  for (int i = 0; i < n; ++i)
    if (cards[i] == card) {
      // Moves the later cards down by one to close the gap. One copy goes at a time, and a card
      // that is not there changes nothing.
      for (int j = i; j + 1 < n; ++j)
        cards[j] = cards[j + 1];
      cards[n - 1] = EMPTY_CARD;
      return;
    }
}

int FindCard(const Card *cards, int n, int rank, int suit) {
  for (int i = 0; i < n && cards[i] != EMPTY_CARD; ++i)
    if (Matches(cards[i], rank, suit))
      return i;
  return -1;
}

bool HasCard(const Card *cards, int n, int rank, int suit) { return FindCard(cards, n, rank, suit) != -1; }

int CountCardsInRange(const Card *cards, int n, int suit, int low, int high) {
  int count = 0;
  for (int i = 0; i < n && cards[i] != EMPTY_CARD; ++i) {
    const int rank = GetCardRank(cards[i]);
    count += (suit == ANY_SUIT || GetCardSuit(cards[i]) == suit) && rank >= low && rank <= high;
  }
  return count;
}

int CountPlainCards(const Card *cards, int n, int suit) {
  int count = CountCardsInRange(cards, n, suit, ACE_LOW, ACE);
  // Jokers carry suit numbers too, so a count for one suit leaves them out.
  if (suit == ANY_SUIT)
    count += CountCardsInRange(cards, n, ANY_SUIT, JOKER, JOKER);
  return count;
}

bool CompareBySuit(Card a, Card b) {
  // Two empty slots give false here, so they are not swapped.
  if (b == EMPTY_CARD)
    return false;
  if (a == EMPTY_CARD)
    return true;
  if (GetCardSuit(a) != GetCardSuit(b))
    return GetCardSuit(a) > GetCardSuit(b);
  return GetCardRank(a) > GetCardRank(b);
}

bool CompareBySuitPriority(Card a, Card b, int p1, int p2, int p3, int p4) {
  if (b == EMPTY_CARD)
    return false;
  if (a == EMPTY_CARD)
    return true;
  const int suitA = GetCardSuit(a), suitB = GetCardSuit(b);
  // Trumps go behind all other cards and are ordered by rank among themselves.
  if (suitA == TRUMPS || suitB == TRUMPS) {
    if (suitA == TRUMPS && suitB != TRUMPS)
      return true;
    if (suitB == TRUMPS && suitA != TRUMPS)
      return false;
    return GetCardRank(a) > GetCardRank(b);
  }
  // Past the trump test, so the extra suit stands behind the four plain suits but before the
  // trumps.
  if (suitA == EXTRA_SUIT)
    return true;
  if (suitB == EXTRA_SUIT)
    return false;
  const int priorityA = PriorityOf(suitA, p1, p2, p3, p4), priorityB = PriorityOf(suitB, p1, p2, p3, p4);
  if (priorityA != priorityB)
    return priorityA > priorityB;
  return GetCardRank(a) > GetCardRank(b);
}

bool CompareBySuitOrder(Card a, Card b, int order) {
  switch (order) {
  // The hand then runs diamonds, spades, hearts, clubs, the reverse of the names given here.
  case 1: return CompareBySuitPriority(a, b, CLUBS, HEARTS, SPADES, DIAMONDS);
  case 2: return CompareBySuitPriority(a, b, DIAMONDS, SPADES, HEARTS, CLUBS);
  case 3: return CompareBySuitPriority(a, b, HEARTS, SPADES, DIAMONDS, CLUBS);
  case 4:
  case 5: return CompareBySuitPriority(a, b, SPADES, HEARTS, CLUBS, DIAMONDS);
  default: return CompareBySuit(a, b);
  }
}

bool CardBeats(Card a, Card b, int ledSuit) {
  // With no led suit the higher suit number wins, then the higher rank. With one, a card of
  // another suit loses to it, and two different suits that both miss it beat each other in neither
  // direction.
  if (ledSuit == 0 || GetCardSuit(a) == GetCardSuit(b))
    return CompareBySuit(a, b);
  return GetCardSuit(a) == ledSuit;
}

void SortCardsBySuitOrder(Card *cards, int n, int order) {
  // The number of passes is fixed, so the sort ends whatever the comparison answers. Each pass
  // carries at least one more card to its place at the end.
  for (int pass = 0; pass < n; ++pass)
    for (int i = 0; i + 1 < n; ++i)
      if (CompareBySuitOrder(cards[i], cards[i + 1], order))
        std::swap(cards[i], cards[i + 1]);
}
