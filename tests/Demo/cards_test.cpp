// Card arrays, their sort orders, the trick comparison and the deck's sets and deals.
#include "Demo/shell/LogicalDeck.h"
#include "Demo/shell/card.h"
#include "common/Random.h"
#include "assert_capture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {
// Checks the card array functions, the trick comparison and LogicalDeck on plain values, with no
// shell running. The fixture captures assertion reports for the whole of a test, so a test can
// require both that a misuse is reported and that the calls before it were silent. Reports add up
// within a test and are compared as a complete list, so one extra report fails it.
class CardsTest : public ::testing::Test {
protected:
  AssertCapture capture_;
  // Bound to a member of capture_, so it must stay declared after it.
  std::vector<std::string> &asserts = capture_.expressions;
};

TEST_F(CardsTest, ArraysStayPackedAtTheFront) {
  Card hand[4] = {};
  AddCard(hand, 4, MakeCard(5, HEARTS));
  AddCard(hand, 4, MakeCard(QUEEN, SPADES));
  AddCard(hand, 4, MakeCard(ACE, HEARTS));
  EXPECT_EQ(FindCard(hand, 4, ANY_RANK, SPADES), 1);
  EXPECT_EQ(FindCard(hand, 4, ACE, ANY_SUIT), 2);
  EXPECT_FALSE(HasCard(hand, 4, KING, ANY_SUIT));
  // The ace ranks 14, above the king: the range 2 to 13 counts the five of hearts but not the ace
  // of hearts.
  EXPECT_EQ(CountCardsInRange(hand, 4, HEARTS, 2, 13), 1);
  EXPECT_EQ(CountCardsInRange(hand, 4, ANY_SUIT, 2, 14), 3);

  RemoveCard(hand, 4, MakeCard(KING, CLUBS)); // absent: unchanged
  EXPECT_EQ(hand[2], MakeCard(ACE, HEARTS));
  RemoveCard(hand, 4, MakeCard(5, HEARTS));
  EXPECT_EQ(hand[0], MakeCard(QUEEN, SPADES));
  EXPECT_EQ(hand[1], MakeCard(ACE, HEARTS));
  EXPECT_EQ(hand[2], EMPTY_CARD);

  // Adding to a full array drops the card and reports once. The single entry also shows that
  // removing the absent king reported nothing.
  Card full[2] = {MakeCard(2, CLUBS), MakeCard(3, CLUBS)};
  AddCard(full, 2, MakeCard(4, CLUBS));
  EXPECT_EQ(full[1], MakeCard(3, CLUBS));
  EXPECT_EQ(asserts, (std::vector<std::string>{"false"}));
}

TEST_F(CardsTest, PlainCardsCountJokersOnlyForAnySuit) {
  Card hand[4] = {MakeCard(JOKER, 1), MakeCard(2, CLUBS), MakeCard(ACE, CLUBS), EMPTY_CARD};
  EXPECT_EQ(CountPlainCards(hand, 4, CLUBS), 2);
  EXPECT_EQ(CountPlainCards(hand, 4, ANY_SUIT), 3);
}

TEST_F(CardsTest, SortingByHandOrders) {
  Card hand[5] = {MakeCard(QUEEN, SPADES), MakeCard(2, CLUBS), MakeCard(ACE, HEARTS), MakeCard(10, DIAMONDS),
                  EMPTY_CARD};
  SortCardsBySuitOrder(hand, 5, 3);
  EXPECT_EQ(hand[0], MakeCard(2, CLUBS));
  EXPECT_EQ(hand[1], MakeCard(10, DIAMONDS));
  EXPECT_EQ(hand[2], MakeCard(QUEEN, SPADES));
  EXPECT_EQ(hand[3], MakeCard(ACE, HEARTS));
  EXPECT_EQ(hand[4], EMPTY_CARD);

  // The first suit of each order's sorted hand, then the trumps and the extra card last.
  struct Case {
    int order, firstSuit, lastSuit;
  } const cases[] = {{1, DIAMONDS, CLUBS}, {2, CLUBS, DIAMONDS}, {3, CLUBS, HEARTS},
                     {4, DIAMONDS, SPADES}, {5, DIAMONDS, SPADES}, {0, CLUBS, SPADES}};
  for (const Case &c : cases) {
    // Equal ranks leave the suit alone to decide the order.
    Card cards[4] = {MakeCard(3, SPADES), MakeCard(3, HEARTS), MakeCard(3, DIAMONDS), MakeCard(3, CLUBS)};
    SortCardsBySuitOrder(cards, 4, c.order);
    EXPECT_EQ(GetCardSuit(cards[0]), c.firstSuit) << "order " << c.order;
    EXPECT_EQ(GetCardSuit(cards[3]), c.lastSuit) << "order " << c.order;
  }
  // Order 1 puts clubs last of the four plain suits, yet the extra card and the trumps still
  // follow them.
  Card tarot[3] = {MakeCard(4, TRUMPS), MakeCard(1, EXTRA_SUIT), MakeCard(2, CLUBS)};
  SortCardsBySuitOrder(tarot, 3, 1);
  EXPECT_EQ(tarot[0], MakeCard(2, CLUBS));
  EXPECT_EQ(tarot[1], MakeCard(1, EXTRA_SUIT));
  EXPECT_EQ(tarot[2], MakeCard(4, TRUMPS));
}

TEST_F(CardsTest, TrickComparison) {
  // The third argument acts as the trump suit: a two of it beats an ace of another suit. In the
  // last two checks neither card is a trump, and rank decides within the suit.
  EXPECT_TRUE(CardBeats(MakeCard(2, HEARTS), MakeCard(ACE, SPADES), HEARTS));
  EXPECT_FALSE(CardBeats(MakeCard(ACE, SPADES), MakeCard(2, HEARTS), HEARTS));
  EXPECT_TRUE(CardBeats(MakeCard(KING, HEARTS), MakeCard(QUEEN, HEARTS), CLUBS));
  EXPECT_FALSE(CardBeats(MakeCard(QUEEN, HEARTS), MakeCard(KING, HEARTS), CLUBS));
}

TEST_F(CardsTest, DeckSetsHoldTheirCards) {
  // One deck is filled again and again, so the counts also show that Fill replaces the cards: type
  // 1 after type 0 gives 104, not 156. Types 9 to 11 are empty without a report, with top -1,
  // while type 18 is empty and reported.
  struct Case {
    int type, count;
  } const cases[] = {{0, 52}, {1, 104}, {2, 208}, {3, 312}, {4, 416}, {5, 52},  {6, 104}, {7, 53},  {8, 54},
                     {9, 0},  {10, 0},  {11, 0},  {12, 41}, {13, 108}, {14, 78}, {15, 32}, {16, 32}, {17, 48}};
  LogicalDeck deck;
  EXPECT_TRUE(deck.IsEmpty());
  for (const Case &c : cases) {
    deck.Fill(c.type);
    EXPECT_EQ(deck.GetCount(), c.count) << "type " << c.type;
    EXPECT_EQ(deck.GetTop(), c.count - 1) << "type " << c.type;
  }
  EXPECT_TRUE(asserts.empty());
  deck.Fill(18);
  EXPECT_EQ(deck.GetCount(), 0);
  EXPECT_EQ(asserts, (std::vector<std::string>{"false"}));

  deck.Fill(17);
  EXPECT_EQ(deck.GetCard(0), MakeCard(9, CLUBS));
  EXPECT_EQ(deck.GetCard(1), MakeCard(9, CLUBS));
  deck.Fill(14);
  EXPECT_EQ(deck.GetCard(77), MakeCard(1, EXTRA_SUIT));
}

TEST_F(CardsTest, DealingFromTheTop) {
  LogicalDeck deck;
  deck.Fill(0);
  EXPECT_EQ(deck.DealCard(), MakeCard(ACE, SPADES));
  // One deal before the loop, 50 in it and one after make 52, so the last card is the bottom one
  // and the next deal finds the deck empty.
  for (int i = 1; i < 51; ++i)
    deck.DealCard();
  EXPECT_EQ(deck.DealCard(), MakeCard(2, CLUBS));
  EXPECT_TRUE(asserts.empty());
  EXPECT_EQ(deck.DealCard(), EMPTY_CARD);
  EXPECT_EQ(asserts, (std::vector<std::string>{"FALSE"}));

  deck.Fill(7);
  EXPECT_EQ(deck.DealCard(), MakeCard(JOKER, 0));
  deck.SetTop(5000); // a top past the cards deals nothing rather than reading beyond them
  EXPECT_EQ(deck.DealCard(), EMPTY_CARD);
}

TEST_F(CardsTest, ShuffleKeepsTheCardsAndFollowsItsGenerator) {
  LogicalDeck a, b;
  a.Fill(0);
  b.Fill(0);
  // One card is gone from this deck before the shuffle, so a top of 51 and an order equal to the
  // full deck's show that it came back.
  a.DealCard();
  // Two generators with one seed are needed, since a shared one would have moved on before the
  // second shuffle.
  Random first(7), second(7);
  a.Shuffle(true, &first);
  b.Shuffle(false, &second);
  EXPECT_EQ(a.GetTop(), 51);
  EXPECT_EQ(b.GetTop(), 51);
  std::map<Card, int> seen;
  for (int i = 0; i < 52; ++i) {
    EXPECT_EQ(a.GetCard(i), b.GetCard(i)) << "the same seed, the same order";
    ++seen[a.GetCard(i)];
  }
  // 52 different cards in 52 positions means none was lost or doubled.
  EXPECT_EQ(seen.size(), 52u);
}
} // namespace
