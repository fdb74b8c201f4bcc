// The saved game's two records: written and read at fixed offsets, and refused whole when
// a field is out of range or the blob is cut short, the live position left as it was.
#include "tests/Demo/hearts/rules/hearts_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {
// The next hand begun as the flow begins it after the standings: both records before the deal.
// The copy taken by NewHand keeps the last hand's end flags.
void NextHand(HeartsState &s) {
  HeartsRecord &r = s.Record();
  s.SetFlag(kHandScored, true);
  s.SetFlag(kStandingsShown, true);
  s.NewHand();
  r.handNumber++;
  r.dealer = static_cast<int8_t>(HeartsState::GetNextPlayer(r.dealer));
  r.leader = static_cast<int8_t>(HeartsState::GetNextPlayer(r.dealer));
  for (HeartsFlag f : {kPassExchangeStarted, kGameEndRecorded, kHandScored, kStandingsShown})
    s.SetFlag(f, false);
}

std::vector<uint8_t> Blob(const HeartsState &s) {
  std::vector<uint8_t> blob(kHeartsSaveSize);
  s.GetSaveData(blob.data());
  return blob;
}

// A saved game in the middle of a hand: the second hand dealt, passed (to the right) and
// its first card played.
std::vector<uint8_t> SavedGame(HeartsState &s, HeartsAI &ai, TestHeartsHost &host) {
  PlayComputerHand(s, ai, host, true, nullptr);
  NextHand(s);
  DealRandom(s, host);
  s.SetTrickNumber(1);
  s.SaveHandStart();
  for (int p = 0; p < 4; p++) {
    Card pass[3];
    ai.ChoosePass(p, 2, pass);
    for (Card c : pass)
      s.AddCardToPass(p, c);
    s.SetPassed(p, true);
  }
  s.SetFlag(kPassExchangeStarted, true);
  s.ExchangePassedCards();
  s.SetLeader(s.GetFirstLeader());
  s.PlayCard(s.GetCurrentPlayer(), ai.ChooseCard(s.GetCurrentPlayer(), 2));
  return Blob(s);
}

void Put16(uint8_t *p, uint16_t v) { p[0] = v & 0xFF, p[1] = v >> 8; }
void Put32(uint8_t *p, int32_t v) {
  for (int i = 0; i < 4; i++)
    p[i] = (static_cast<uint32_t>(v) >> (8 * i)) & 0xFF;
}
} // namespace

TEST(HeartsRecord, SaveAndRestoreKeepEveryByte) {
  TestHeartsHost host(3);
  HeartsState s(&host);
  HeartsAI ai(&s);
  s.SetAI(&ai);
  const std::vector<uint8_t> blob = SavedGame(s, ai, host);
  TestHeartsHost otherHost(4);
  HeartsState other(&otherHost);
  std::string why;
  ASSERT_TRUE(other.SetSaveData(blob.data(), blob.size(), &why)) << why;
  std::vector<uint8_t> again(kHeartsSaveSize);
  other.GetSaveData(again.data());
  EXPECT_EQ(again, blob);
  EXPECT_EQ(other.GetCurrentPlayer(), s.GetCurrentPlayer());
}

TEST(HeartsRecord, EachFieldOutOfRangeIsRefusedAndNothingChanges) {
  TestHeartsHost host(5);
  HeartsState s(&host);
  HeartsAI ai(&s);
  s.SetAI(&ai);
  const std::vector<uint8_t> good = SavedGame(s, ai, host);
  const int seat1 = 204 + 44;
  const uint16_t heldCard = static_cast<uint16_t>(good[seat1 + 14] | good[seat1 + 15] << 8);
  struct Case {
    const char *name;
    int at;     // offset in a record
    int bytes;  // 1, 2 or 4
    int32_t value;
  } cases[] = {
      {"dealer", 9, 1, 4},          {"dealer below 0", 9, 1, -1},   {"leader", 10, 1, 4},
      {"trick number", 8, 1, 15},   {"trick below 0", 8, 1, -1},    {"pass direction", 11, 1, 4},
      {"a flow flag", 12, 1, 2},    {"the last flag", 20, 1, 255},  {"a passed card's rank", 24, 2, MakeCard(15, CLUBS)},
      {"a trick leader", 48, 4, 4}, {"a trick leader below -1", 48 + 12 * 12, 4, -2},
      {"a trick card's suit", 52, 2, MakeCard(5, 5)}, {"a seat's passed flag", seat1 + 10, 1, 2},
      {"a card to pass", seat1 + 4, 2, MakeCard(1, HEARTS)}, {"the card played", seat1 + 12, 2, 0xFFFF},
      {"a hand's card", seat1 + 14, 2, MakeCard(2, 0)}, {"a hand with a gap", seat1 + 14, 2, 0},
      {"a card held twice", 204 + 14, 2, heldCard}, {"a card both held and played", 204 + 12, 2, heldCard},
      {"a moon shooter", seat1 + 40, 4, 4}, {"a moon shooter below -1", 204 + 40, 4, -2},
      // No game passes 99 + 26: it ends at the hand that takes a score to 100.
      {"a score no game reaches", 204, 4, 126}, {"a score at the top of its field", seat1, 4, INT32_MAX},
      {"a negative score", 204 + 3 * 44, 4, -1},
  };
  uint8_t before[kHeartsSaveSize];
  s.GetSaveData(before);
  for (const Case &c : cases)
    for (int copy = 0; copy < 2; copy++) {
      std::vector<uint8_t> bad = good;
      uint8_t *p = bad.data() + copy * kHeartsRecordSize + c.at;
      if (c.bytes == 1)
        p[0] = static_cast<uint8_t>(c.value);
      else if (c.bytes == 2)
        Put16(p, static_cast<uint16_t>(c.value));
      else
        Put32(p, c.value);
      std::string why;
      EXPECT_FALSE(CheckHeartsSaveData(bad.data(), bad.size(), &why)) << c.name << " in record " << copy;
      EXPECT_FALSE(why.empty()) << c.name;
      EXPECT_FALSE(s.SetSaveData(bad.data(), bad.size(), nullptr)) << c.name;
      uint8_t after[kHeartsSaveSize];
      s.GetSaveData(after);
      EXPECT_EQ(std::memcmp(before, after, sizeof after), 0) << c.name;
    }
}

// Once the deal began each of the 52 cards is somewhere, once: a record from the middle of the
// deal, or with a card both in a finished trick and in a hand, is refused; before the deal
// no card is out.
TEST(HeartsRecord, TheDeckIsWholeOnceTheDealBegan) {
  TestHeartsHost host(6);
  HeartsState s(&host);
  HeartsAI ai(&s);
  s.SetAI(&ai);
  const std::vector<uint8_t> good = SavedGame(s, ai, host);
  std::string why;
  ASSERT_TRUE(CheckHeartsSaveData(good.data(), good.size(), &why)) << why;
  // The next hand before its deal: no card is out, and a dealt deck there is refused.
  PlayComputerHand(s, ai, host, true, nullptr);
  NextHand(s);
  std::vector<uint8_t> beforeDeal = Blob(s);
  ASSERT_TRUE(CheckHeartsSaveData(beforeDeal.data(), beforeDeal.size(), &why)) << why;
  for (int copy = 0; copy < 2; copy++) {
    std::vector<uint8_t> dealt = beforeDeal;
    std::copy(good.begin() + 204, good.begin() + kHeartsRecordSize, dealt.begin() + copy * kHeartsRecordSize + 204);
    EXPECT_FALSE(CheckHeartsSaveData(dealt.data(), dealt.size(), &why)) << "the deck dealt before the deal, record " << copy;
  }
  auto clearCards = [](uint8_t *record, int firstSeat) {
    for (int p = firstSeat; p < 4; p++) {
      uint8_t *q = record + 204 + 44 * p;
      std::memset(q + 4, 0, 6);      // cards to pass
      Put16(q + 12, EMPTY_CARD);     // card played
      std::memset(q + 14, 0, 26);    // hand
    }
  };
  const uint16_t heldCard = static_cast<uint16_t>(good[204 + 14] | good[204 + 15] << 8);
  const struct {
    const char *name;
    std::function<void(uint8_t *)> change;
    bool sound;
  } cases[] = {
      {"mid-deal: two hands dealt", [&](uint8_t *r) { clearCards(r, 2); }, false},
      {"before the deal with two hands dealt", [&](uint8_t *r) { r[8] = 0, clearCards(r, 2); }, false},
      {"before the deal with the deck dealt", [](uint8_t *r) { r[8] = 0; }, false},
      {"a held card in a finished trick", [&](uint8_t *r) { r[8] = 2, Put32(r + 48, 0), Put16(r + 52, heldCard); }, false},
  };
  for (const auto &c : cases)
    for (int copy = 0; copy < 2; copy++) {
      std::vector<uint8_t> changed = good;
      c.change(changed.data() + copy * kHeartsRecordSize);
      EXPECT_EQ(CheckHeartsSaveData(changed.data(), changed.size(), &why), c.sound) << c.name << " in record " << copy;
    }
}

TEST(HeartsRecord, EveryTruncationIsRefused) {
  TestHeartsHost host(6);
  HeartsState s(&host);
  HeartsAI ai(&s);
  s.SetAI(&ai);
  const std::vector<uint8_t> good = SavedGame(s, ai, host);
  ASSERT_TRUE(CheckHeartsSaveData(good.data(), good.size(), nullptr));
  for (size_t size = 0; size < good.size(); size++) {
    const std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(size));
    EXPECT_FALSE(s.SetSaveData(cut.data(), cut.size(), nullptr)) << size;
  }
  EXPECT_FALSE(CheckHeartsSaveData(nullptr, 760, nullptr));
}

TEST(HeartsRecord, DamagedBlobsAreRefusedOrPlayOnWithoutFault) {
  TestHeartsHost host(8);
  HeartsState s(&host);
  HeartsAI ai(&s);
  s.SetAI(&ai);
  const std::vector<uint8_t> good = SavedGame(s, ai, host);
  std::mt19937 rng(99);
  int accepted = 0;
  for (int round = 0; round < 3000; round++) {
    std::vector<uint8_t> blob = good;
    for (int n = 1 + round % 3; n > 0; n--)
      blob[rng() % blob.size()] = static_cast<uint8_t>(rng());
    TestHeartsHost other(round);
    HeartsState restored(&other);
    HeartsAI otherAI(&restored);
    restored.SetAI(&otherAI);
    if (!restored.SetSaveData(blob.data(), blob.size(), nullptr))
      continue;
    accepted++;
    for (int step = 0; step < 80; step++) {
      const int trick = restored.GetTrickNumber();
      if (trick < 1 || trick > 13 || !restored.IsPassingDone())
        break;
      if (restored.IsTrickComplete()) {
        restored.RecordTrick();
        restored.SetLeader(restored.GetCurrentTrickWinner());
        restored.SetTrickNumber(trick + 1);
        restored.ClearTrick();
        continue;
      }
      const int p = restored.GetCurrentPlayer();
      const Card card = otherAI.ChooseCard(p, 1 + round % 3);
      if (card == EMPTY_CARD)
        break;
      restored.PlayCard(p, card);
    }
  }
  EXPECT_GT(accepted, 0);
}

// The highest score a game leaves is 99 + 26, when the hand that ends it is scored: such a
// save, and every lower score, is taken. Here the ninth hand is scored: its copy holds the
// scores of eight hands (8 x 26 points), the live record those of nine.
TEST(HeartsRecord, EveryScoreAGameReachesIsTaken) {
  TestHeartsHost host(9);
  HeartsState s(&host);
  HeartsAI ai(&s);
  s.SetAI(&ai);
  PlayComputerHand(s, ai, host, true, nullptr);
  s.SetFlag(kHandScored, true);
  std::vector<uint8_t> blob = Blob(s);
  const int32_t scores[2][4] = {{125, 99, 0, 10}, {99, 99, 0, 10}};
  for (int copy = 0; copy < 2; copy++) {
    Put32(blob.data() + copy * kHeartsRecordSize + 4, 9);
    for (int p = 0; p < 4; p++)
      Put32(blob.data() + copy * kHeartsRecordSize + 204 + 44 * p, scores[copy][p]);
  }
  std::string why;
  EXPECT_TRUE(CheckHeartsSaveData(blob.data(), blob.size(), &why)) << why;
  ASSERT_TRUE(s.SetSaveData(blob.data(), blob.size(), &why)) << why;
  EXPECT_EQ(s.GetScore(0), 125);
}

// A record whose fields are each in range but which no play leaves is refused too: the
// game's and hand's counts with the scores, the flow flags with their steps, the pass,
// the tricks and the table, and a hand-start copy that is not this hand as dealt (the
// review rebuilds the hand from it, and would hold a card twice).
TEST(HeartsRecord, ARecordNoPlayLeavesIsRefused) {
  TestHeartsHost host(12);
  HeartsState s(&host);
  HeartsAI ai(&s);
  s.SetAI(&ai);
  const std::vector<uint8_t> good = SavedGame(s, ai, host);
  std::string why;
  ASSERT_TRUE(CheckHeartsSaveData(good.data(), good.size(), &why)) << why;
  ASSERT_EQ(s.GetPassDirection(), 1);
  // Two tricks on: trick 3 with its first card down.
  HeartsState later(&host);
  HeartsAI laterAI(&later);
  later.SetAI(&laterAI);
  ASSERT_TRUE(later.SetSaveData(good.data(), good.size(), &why)) << why;
  while (later.GetTrickNumber() < 3 || later.GetPlayerCardPlayed(later.GetLeader()) == EMPTY_CARD) {
    if (later.IsTrickComplete()) {
      later.RecordTrick();
      later.SetLeader(later.GetCurrentTrickWinner());
      later.SetTrickNumber(later.GetTrickNumber() + 1);
      later.ClearTrick();
      continue;
    }
    later.PlayCard(later.GetCurrentPlayer(), laterAI.ChooseCard(later.GetCurrentPlayer(), 2));
  }
  const std::vector<uint8_t> trickThree = Blob(later);
  ASSERT_TRUE(CheckHeartsSaveData(trickThree.data(), trickThree.size(), &why)) << why;
  // A first hand played out and scored.
  HeartsState ended(&host);
  HeartsAI endedAI(&ended);
  ended.SetAI(&endedAI);
  PlayComputerHand(ended, endedAI, host, true, nullptr);
  ended.SetFlag(kHandScored, true);
  const std::vector<uint8_t> handEnd = Blob(ended);
  ASSERT_TRUE(CheckHeartsSaveData(handEnd.data(), handEnd.size(), &why)) << why;

  auto get16 = [](const uint8_t *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); };
  auto seat = [](uint8_t *record, int p) { return record + 204 + 44 * p; };
  const int leader = good[10], other = (leader + 1) % 4;
  const struct {
    const char *name;
    const std::vector<uint8_t> &base;
    std::function<void(uint8_t *live, uint8_t *copy)> change;
  } cases[] = {
      {"no game begun", good, [](uint8_t *l, uint8_t *c) { Put32(l, 0), Put32(c, 0); }},
      {"hand 0", good, [](uint8_t *l, uint8_t *c) { Put32(l + 4, 0), Put32(c + 4, 0); }},
      {"hand 5 with the points of one", good, [](uint8_t *l, uint8_t *c) { Put32(l + 4, 5), Put32(c + 4, 5); }},
      {"a point more than the hands give", good,
       [&](uint8_t *l, uint8_t *c) {
         for (uint8_t *r : {l, c})
           Put32(seat(r, 0), static_cast<int32_t>(good[204] + 1));
       }},
      {"the hand scored in its first trick", good, [](uint8_t *l, uint8_t *) { l[13] = 1; }},
      {"the standings before the hand is scored", good, [](uint8_t *l, uint8_t *) { l[15] = 1; }},
      {"a card played before the pass", good, [](uint8_t *l, uint8_t *) { l[16] = 0; }},
      {"the trick's pause with one card down", good, [](uint8_t *l, uint8_t *) { l[17] = 1; }},
      {"the sweep before the pause", good, [](uint8_t *l, uint8_t *) { l[18] = 1; }},
      {"a pass delay with every seat passed", good, [](uint8_t *l, uint8_t *) { l[19] = 1; }},
      {"a play delay once the hand is over", handEnd, [](uint8_t *l, uint8_t *) { l[20] = 1; }},
      {"a claim offered at trick 1", good, [](uint8_t *l, uint8_t *) { l[12] = 1; }},
      {"a seat that has not passed after the exchange", good, [&](uint8_t *l, uint8_t *) { seat(l, other)[10] = 0; }},
      {"a passed card gone", good, [](uint8_t *l, uint8_t *) { Put16(l + 24, EMPTY_CARD); }},
      {"a card passed twice", good, [&](uint8_t *l, uint8_t *) { Put16(l + 24 + 6, get16(l + 24)); }},
      {"a card still to pass after the pass", good,
       [&](uint8_t *l, uint8_t *) {
         uint8_t *q = seat(l, other);
         Put16(q + 4, get16(q + 14 + 2 * 12));
         Put16(q + 14 + 2 * 12, EMPTY_CARD);
       }},
      {"the card on the table played out of turn", good,
       [&](uint8_t *l, uint8_t *) {
         Put16(seat(l, (leader + 2) % 4) + 12, get16(seat(l, leader) + 12));
         Put16(seat(l, leader) + 12, EMPTY_CARD);
       }},
      {"a trick recorded before it is played", good, [](uint8_t *l, uint8_t *) { Put32(l + 48 + 12 * 5, 0); }},
      {"a finished trick led by a seat that did not take the one before", trickThree,
       [](uint8_t *l, uint8_t *) { Put32(l + 48 + 12, static_cast<int32_t>((l[48 + 12] + 1) % 4)); }},
      {"the copy of another game", good, [](uint8_t *, uint8_t *c) { Put32(c, 7); }},
      {"two dealt cards swapped between seats in the copy", good,
       [&](uint8_t *, uint8_t *c) {
         const uint16_t a = get16(seat(c, 0) + 14), b = get16(seat(c, 1) + 14);
         Put16(seat(c, 0) + 14, b), Put16(seat(c, 1) + 14, a);
       }},
  };
  for (const auto &c : cases) {
    std::vector<uint8_t> bad = c.base;
    c.change(bad.data(), bad.data() + kHeartsRecordSize);
    ASSERT_NE(bad, c.base) << c.name;
    EXPECT_FALSE(CheckHeartsSaveData(bad.data(), bad.size(), &why)) << c.name;
    const std::vector<uint8_t> before = Blob(s);
    EXPECT_FALSE(s.SetSaveData(bad.data(), bad.size(), nullptr)) << c.name;
    EXPECT_EQ(Blob(s), before) << c.name;
  }
}
