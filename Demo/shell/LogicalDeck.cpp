/*
 * Keeps the cards in an array in the order written and deals by moving top_ down. A dealt card
 * stays in the array, so moving top_ back up brings it into play again. Fill must come first;
 * until then the deck is empty.
 */
#include "Demo/shell/LogicalDeck.h"
#include "common/Random.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"

#include <utility>

void LogicalDeck::Put(Card card) {
  // A full deck drops the card without a report.
  if (count_ < MAX_DECK_SIZE)
    cards_[count_++] = card;
}

// Clubs to spades, each suit in rising rank; each rank `repeats` times in a row.
void LogicalDeck::AddPack(int lowRank, int highRank, int repeats) {
  for (int suit = CLUBS; suit <= SPADES; ++suit)
    for (int rank = lowRank; rank <= highRank; ++rank)
      for (int i = 0; i < repeats; ++i)
        Put(MakeCard(rank, suit));
}

// The sizes follow from the ranks: type 13 is two packs of 54, so 108 cards; type 14 is 4 * 14 +
// 21 + 1 = 78; type 17 is six ranks in four suits twice, so 48.
void LogicalDeck::Fill(int type) {
  type_ = type;
  count_ = 0;
  auto packs = [this](int low, int high, int times) {
    for (int i = 0; i < times; ++i)
      AddPack(low, high);
  };
  auto withTwoJokers = [this] {
    AddPack(TWO, ACE);
    Put(MakeCard(JOKER, 1));
    Put(MakeCard(JOKER, 2));
  };
  switch (type) {
  case 0: packs(TWO, ACE, 1); break;
  case 1: packs(TWO, ACE, 2); break;
  case 2: packs(ACE_LOW, KING, 4); break;
  case 3: packs(ACE_LOW, KING, 6); break;
  case 4: packs(ACE_LOW, KING, 8); break;
  case 5: packs(ACE_LOW, KING, 1); break;
  case 6: packs(ACE_LOW, KING, 2); break;
  case 7:
    AddPack(TWO, ACE);
    Put(MakeCard(JOKER, 0));
    break;
  case 8: withTwoJokers(); break;
  case 9:
  case 10:
  // These types leave the deck empty without an assertion; top_ becomes -1.
  case 11: break;
  case 12:
    AddPack(ACE_LOW, 10);
    Put(MakeCard(JOKER, 1));
    break;
  case 13:
    withTwoJokers();
    withTwoJokers();
    break;
  case 14:
    AddPack(ACE_LOW, ACE);
    for (int rank = 1; rank <= 21; ++rank)
      Put(MakeCard(rank, TRUMPS));
    Put(MakeCard(1, EXTRA_SUIT));
    break;
  case 15:
  case 16: AddPack(7, ACE); break;
  case 17: AddPack(9, ACE, 2); break;
  default: VOK_ASSERT_AS(false, "false"); break;
  }
  top_ = count_ - 1;
}

Card LogicalDeck::DealCard() {
  // Both ends are tested because SetTop takes any value.
  if (top_ >= 0 && top_ < count_)
    return cards_[top_--];
  VOK_ASSERT_AS(false, "FALSE");
  return EMPTY_CARD;
}

void LogicalDeck::Shuffle(bool resetTop, Random *generator) {
  for (int pass = 0; pass < 5; ++pass)
    for (int i = count_ - 1; i >= 1; --i) {
      const int j = generator ? static_cast<int>(generator->Next(static_cast<uint32_t>(i + 1))) : RandomNumber(i + 1);
      std::swap(cards_[i], cards_[j]);
    }
  // Without the reset the number of cards left stays the same, but dealt cards were mixed in and
  // may be dealt again.
  if (resetTop)
    top_ = count_ - 1;
}
