// The saved game's two records: written and read at fixed offsets, and refused whole when
// a field is out of range or the blob is cut short, the live position left as it was.
#include "tests/Demo/hearts/rules/hearts_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {
// A saved game in the middle of a hand.
std::vector<uint8_t> SavedGame(HeartsState &s, HeartsAI &ai, TestHeartsHost &host) {
  PlayComputerHand(s, ai, host, true, nullptr);
  s.NewHand();
  DealRandom(s, host);
  s.SetLeader(s.GetFirstLeader());
  s.SaveHandStart();
  for (int p = 0; p < 4; p++)
    s.SetPassed(p, true);
  s.SetTrickNumber(1);
  s.PlayCard(s.GetCurrentPlayer(), ai.ChooseCard(s.GetCurrentPlayer(), 2));
  std::vector<uint8_t> blob(kHeartsSaveSize);
  s.GetSaveData(blob.data());
  return blob;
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
// either no card is out or the whole deck is dealt.
TEST(HeartsRecord, TheDeckIsWholeOnceTheDealBegan) {
  TestHeartsHost host(6);
  HeartsState s(&host);
  HeartsAI ai(&s);
  s.SetAI(&ai);
  const std::vector<uint8_t> good = SavedGame(s, ai, host);
  std::string why;
  ASSERT_TRUE(CheckHeartsSaveData(good.data(), good.size(), &why)) << why;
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
      {"before the deal with the deck dealt", [](uint8_t *r) { r[8] = 0; }, true},
      {"before the deal, no card out", [&](uint8_t *r) { r[8] = 0, clearCards(r, 0); }, true},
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
// save, and every lower score, is taken.
TEST(HeartsRecord, EveryScoreAGameReachesIsTaken) {
  TestHeartsHost host(9);
  HeartsState s(&host);
  HeartsAI ai(&s);
  s.SetAI(&ai);
  std::vector<uint8_t> blob = SavedGame(s, ai, host);
  const int32_t scores[4] = {125, 99, 0, 26};
  for (int copy = 0; copy < 2; copy++)
    for (int p = 0; p < 4; p++)
      Put32(blob.data() + copy * kHeartsRecordSize + 204 + 44 * p, scores[p]);
  std::string why;
  EXPECT_TRUE(CheckHeartsSaveData(blob.data(), blob.size(), &why)) << why;
  ASSERT_TRUE(s.SetSaveData(blob.data(), blob.size(), &why)) << why;
  EXPECT_EQ(s.GetScore(0), 125);
}
