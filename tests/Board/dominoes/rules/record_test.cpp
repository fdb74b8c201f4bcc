// The saved game: a record from the live table and back, bytes and all; damaged records
// are refused and leave the table as it was.
#include "matchplayer.h"
#include "tablefixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Keeps the list's order, so comparing two results also notices a hand that was rearranged.
std::vector<int> Numbers(const BoneList &list) {
  std::vector<int> n;
  for (const Bone *b : list)
    n.push_back(b->GetNumber());
  return n;
}

std::vector<uint8_t> Bytes(const DominoesRecord &r) {
  std::vector<uint8_t> bytes(dom::kRecordSize);
  WriteDominoesRecord(r, bytes.data());
  return bytes;
}

// Moves seat 0's bone low-high to the open end of a branch.
void MoveToBranch(DominoesRecord &r, int branch, int low, int high) {
  // Edits only the record, not the table, and does not ask whether the bone fits; the damage cases
  // rely on that to build layouts play could not leave.
  DomBoneListRecord &hand = r.seats[0];
  const int bone = dom::BoneNumber(low, high);
  for (int i = 0; i < hand.count; ++i)
    if (hand.bones[i] == bone) {
      // Closes the gap, so the first count entries remain the hand without a hole or a repeated
      // number.
      for (int j = i; j + 1 < hand.count; ++j)
        hand.bones[j] = hand.bones[j + 1];
      --hand.count;
      r.branches[branch].bones[r.branches[branch].count++] = bone;
      return;
    }
  // This failure does not stop the caller: the record goes on unchanged.
  ADD_FAILURE() << "seat 0 holds no " << low << "-" << high;
}

// Saves, then restores into the same table through the bytes.
void SaveAndRestore(TableFixture &f) {
  // The record is replaced by the one read back from its bytes, so a field lost in writing or
  // reading shows up in the restored table. The ASSERT leaves only this helper when a restore is
  // refused; the calling test goes on with its own checks.
  f.T().SaveGame();
  const std::vector<uint8_t> bytes = Bytes(f.T().savedGame);
  f.T().savedGame = ReadDominoesRecord(bytes.data());
  ASSERT_TRUE(f.T().RestoreGame());
  // Lets the table's script carry on from the restored state until a person has to act.
  f.host.RunUntilHuman(f.T());
}
} // namespace

TEST(SavedGame, DrawAfterAnOpeningDoubletWithTwoBonesEachSide) {
  TableFixture f(dom::kDraw, 2, 7);
  f.Deal({{f.N(5, 5), f.N(5, 1), f.N(1, 2), f.N(0, 0), f.N(6, 6), f.N(3, 4), f.N(2, 2)},
          {f.N(5, 6), f.N(6, 0), f.N(1, 1), f.N(4, 4), f.N(3, 3), f.N(2, 4), f.N(0, 3)}});
  f.Play(f.N(5, 5), -1, 1);
  f.Play(f.N(5, 6), 1, 0);
  f.Play(f.N(5, 1), 0, 1);
  f.Play(f.N(6, 0), 1, 0);
  f.Play(f.N(1, 2), 0, 0);
  // Taken before the save, since the restore has to work out the same spinner and free sides for a
  // layout that has bones on two sides.
  const int spinner = f.T().GetSpinner(), sides = f.T().GetSpinnerFreeSides();
  f.T().Hand(0)->SetScore(40, 2);
  const std::vector<int> hand = Numbers(f.T().Hand(0)->List());
  SaveAndRestore(f);
  EXPECT_EQ(f.T().Layout().Branch(0).BoneNumberAt(0), f.N(5, 5));
  EXPECT_EQ(f.T().Layout().Branch(1).BoneNumberAt(0), f.N(5, 5));
  // The 5-5 counts in both branches: 5-5, 5-1, 1-2 leaves 2 open on branch 0, and 5-5, 5-6, 6-0
  // leaves 0 open on branch 1.
  EXPECT_EQ(f.T().Layout().Branch(0).GetLength(), 3);
  EXPECT_EQ(f.T().Layout().Branch(1).GetLength(), 3);
  EXPECT_EQ(f.T().Layout().Branch(2).GetLength(), 0);
  EXPECT_EQ(f.T().Layout().Branch(0).GetPlayValue(), 2);
  EXPECT_EQ(f.T().Layout().Branch(1).GetPlayValue(), 0);
  EXPECT_EQ(f.T().GetSpinner(), spinner);
  EXPECT_EQ(f.T().GetSpinnerFreeSides(), sides);
  std::vector<int> reversed(hand.rbegin(), hand.rend());
  EXPECT_EQ(Numbers(f.T().Hand(0)->List()), reversed) << "the hand comes back reversed";
  EXPECT_EQ(f.T().Hand(0)->GetScore(), 40);
  EXPECT_EQ(f.T().Hand(0)->GetHandsWon(), 2);
  EXPECT_EQ(f.T().Hand(0)->GetLastHandPoints(), 0);
  EXPECT_EQ(CountPlaces(f.T()), 28);
  EXPECT_TRUE(NumbersUnique(f.T()));
  EXPECT_FALSE(f.T().IsGameUntouched());
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(f.host.asserts.empty()) << f.host.asserts.front();
}

TEST(SavedGame, RootsComeBackOnAsManyBranchesAsInPlay) {
  struct Case {
    int variation, seats, bones, opener, rooted;
  };
  // 5-5 in Fives roots all four branches. 4-6 is no doublet, so it roots only two, even in
  // Sebastopol.
  for (const Case c : {Case{dom::kFives, 2, 7, TableFixture::N(5, 5), 4},
                       Case{dom::kSebastopol, 4, 7, TableFixture::N(4, 6), 2}}) {
    TableFixture f(c.variation, c.seats, c.bones);
    std::vector<int> hands[4];
    hands[0].push_back(c.opener);
    // Deals the remaining numbers in turn, starting at seat 1 because seat 0 already has the
    // opener. In Fives 0 goes to seat 1, 1 to seat 0, and so on until 12 goes to seat 1 and both
    // hold 7; the other 14 bones stay out of the hands. With four seats all 28 are dealt.
    for (int n = 0, s = 1; n < 28; ++n)
      if (n != c.opener && hands[0].size() + hands[1].size() + hands[2].size() + hands[3].size() <
                               size_t(c.seats * c.bones)) {
        if (hands[0].size() < size_t(c.bones) && s == 0)
          hands[0].push_back(n);
        else
          hands[s].push_back(n);
        s = (s + 1) % c.seats;
        // Steps past a seat that is already full, as seat 0 is once the others still lack their
        // last bone.
        if (hands[s].size() >= size_t(c.bones))
          s = (s + 1) % c.seats;
      }
    if (c.seats == 2)
      f.Deal({hands[0], hands[1]});
    else
      f.Deal({hands[0], hands[1], hands[2], hands[3]});
    f.Play(c.opener, -1, 0);
    SaveAndRestore(f);
    int rooted = 0;
    // Compares the first bone rather than the length, so a branch that came back with a wrong root
    // is not counted.
    for (int b = 0; b < 4; ++b)
      rooted += f.T().Layout().Branch(b).BoneNumberAt(0) == c.opener;
    EXPECT_EQ(rooted, c.rooted) << "variation " << c.variation;
    EXPECT_EQ(CountPlaces(f.T()), 28);
  }
}

TEST(SavedGame, SavedBeforeTheFirstBoneTheOpenerIsChosenAgain) {
  TableFixture f(dom::kDraw, 2, 5);
  f.Deal({{f.N(0, 1), f.N(1, 1), f.N(2, 3), f.N(3, 3), f.N(4, 6)}, {f.N(1, 2), f.N(0, 2), f.N(5, 5), f.N(5, 6), f.N(6, 6)}}, 1);
  SaveAndRestore(f);
  // With two seats, the one after dealer 1 is seat 0.
  EXPECT_EQ(f.T().GetCurrentHand()->GetSeat(), 0) << "the dealer of a fresh game is seat 1";
  EXPECT_TRUE(f.T().IsFirstPlay());
}

// The passes in a row are not saved: a restore starts from none, so the restored seat's pass
// does not end the hand as blocked; the dealer is a fresh game's (seat 1).
TEST(SavedGame, ARestoreStartsWithNoPassesAndDealerOne) {
  TableFixture f(dom::kBlock, 2, 5);
  // Apart from the opener neither hand has a 6, so after 6-6 both seats can only pass.
  f.Deal({{f.N(6, 6), f.N(0, 0), f.N(0, 1), f.N(1, 1), f.N(0, 2)}, {f.N(1, 2), f.N(2, 2), f.N(0, 3), f.N(1, 3), f.N(2, 3)}});
  f.Play(f.N(6, 6), -1);
  f.T().PostMove(dom::GMD_PASS, -1, -1);
  f.host.RunUntilHuman(f.T());
  // Stops the test if no pass was counted, since the zero after the restore would then show
  // nothing.
  ASSERT_EQ(f.T().PassesInARow(), 1);
  SaveAndRestore(f);
  EXPECT_EQ(f.T().PassesInARow(), 0);
  EXPECT_EQ(f.T().GetDealer(), 1);
  ASSERT_EQ(f.T().GetCurrentHand()->GetSeat(), 0);
  // Had the earlier pass been carried over, this one would make two in a row and end the hand at
  // once. Counted from zero it is the first, and it takes the other seat's pass to block the
  // two-seat game.
  f.T().PostMove(dom::GMD_PASS, -1, -1);
  f.host.RunUntilHuman(f.T());
  EXPECT_EQ(f.host.scoreDialogs, 0) << "one pass after the restore blocks nothing";
  EXPECT_EQ(f.T().PassesInARow(), 1);
  f.T().PostMove(dom::GMD_PASS, -1, -1);
  f.host.RunUntilHuman(f.T());
  EXPECT_EQ(f.host.scoreDialogs, 1) << "the second pass blocks the hand";
}

// The parameter is the variation to play.
class SavedGameEveryTurn : public ::testing::TestWithParam<int> {};

TEST_P(SavedGameEveryTurn, AWholeMatchSurvivesASaveAtEveryPersonsTurn) {
  // The pile seeds itself from the calendar clock: a stepping one makes the deals the same at
  // every run (this base's match lets a computer's counter grow past 28).
  SteppingCalendar calendar(1700000035);
  FakeHost host(11);
  DominoesSettings s = ReadDominoesSettings(host.block);
  s.variation = static_cast<int16_t>(GetParam());
  s.branchCount = GetParam() >= dom::kSebastopol ? 4 : 2;
  WriteDominoesSettings(s, host.block);
  DominoesTable table(host);
  int turns = 0;
  // saves rises when the match is over, which ends the loop; the limit on turns keeps a stuck
  // match from running forever.
  while (host.saves == 0 && turns < 3000) {
    host.RunUntilHuman(table);
    // The match can end while the computer plays, and then there is no action left for HumanAct.
    if (host.saves)
      break;
    if (table.IsDealComplete() && !table.IsFirstPlay() && table.GetCurrentHand()->IsHuman()) {
      // Copied now, because the restore writes the scores of the same hands.
      int scores[2] = {table.Hand(0)->GetScore(), table.Hand(1)->GetScore()};
      table.SaveGame();
      const std::vector<uint8_t> bytes = Bytes(table.savedGame);
      table.savedGame = ReadDominoesRecord(bytes.data());
      ASSERT_TRUE(table.RestoreGame());
      // The restored table has to reach the person's turn again before HumanAct can post a move.
      host.RunUntilHuman(table);
      ASSERT_EQ(CountPlaces(table), 28);
      ASSERT_TRUE(NumbersUnique(table));
      EXPECT_EQ(table.Hand(0)->GetScore(), scores[0]);
      EXPECT_EQ(table.Hand(1)->GetScore(), scores[1]);
    }
    ASSERT_TRUE(HumanAct(table, host));
    ++turns;
  }
  // Fails as well when the loop stopped at the turn limit with the match unfinished.
  EXPECT_EQ(host.saves, 1);
  EXPECT_TRUE(host.asserts.empty()) << host.asserts.front();
}

// Block, Draw and Fives of two seats; a restore checks the record first.
INSTANTIATE_TEST_SUITE_P(Variations, SavedGameEveryTurn, ::testing::Values(dom::kBlock, dom::kDraw, dom::kFives));

TEST(SavedGame, DamagedRecordsAreRefused) {
  TableFixture f(dom::kBlock, 2, 5);
  f.Deal({{f.N(0, 1), f.N(1, 1), f.N(2, 3), f.N(3, 3), f.N(4, 6)}, {f.N(1, 2), f.N(0, 2), f.N(5, 5), f.N(5, 6), f.N(6, 6)}});
  f.Play(f.N(1, 1), -1, 1);
  f.T().SaveGame();
  const DominoesRecord good = f.T().savedGame;
  // A restore that goes through brings a hand back reversed, so comparing the order too catches a
  // refusal that had already begun to rebuild the hands.
  const std::vector<int> hand = Numbers(f.T().Hand(1)->List());
  struct Damage {
    const char *what;
    void (*apply)(DominoesRecord &);
  };
  // Some entries keep the rest of the record consistent, so that the named rule is the one broken.
  // The boneyard's bone is taken out of shufflerList, which keeps the total at 28, and 0-1 is laid
  // on the 1-1 root, where it fits, before it is named as spinner.
  const Damage damages[] = {
      {"count above 28", [](DominoesRecord &r) { r.seats[0].count = 29; }},
      {"negative count", [](DominoesRecord &r) { r.shufflerList.count = -1; }},
      {"bone 28", [](DominoesRecord &r) { r.seats[1].bones[0] = 28; }},
      {"a bone twice", [](DominoesRecord &r) { r.seats[1].bones[1] = r.seats[0].bones[0]; }},
      {"two roots", [](DominoesRecord &r) { r.branches[1].bones[0] = r.seats[0].bones[0]; }},
      {"seat out of the game", [](DominoesRecord &r) { r.currentSeat = 2; }},
      {"seat beyond 3", [](DominoesRecord &r) { r.currentSeat = 7; }},
      {"hand phase 3", [](DominoesRecord &r) { r.handPhase = 3; }},
      {"spinner 28", [](DominoesRecord &r) { r.spinner = 28; }},
      {"free sides 5", [](DominoesRecord &r) { r.spinnerFreeSides = 5; }},
      {"boneyard in Block", [](DominoesRecord &r) {
         r.boneyard.count = 1;
         r.boneyard.bones[0] = r.shufflerList.bones[--r.shufflerList.count];
       }},
      {"computer's counter -2", [](DominoesRecord &r) { r.memory[0] = -2; }},
      {"first-play byte 2", [](DominoesRecord &r) { r.firstPlay = 2; }},
      {"a doublet root without its flag", [](DominoesRecord &r) { r.firstDoublet = 0; }},
      {"a third branch in Block", [](DominoesRecord &r) { r.branches[2].count = 1, r.branches[2].bones[0] = r.branches[0].bones[0]; }},
      {"the root missing from branch 1", [](DominoesRecord &r) { r.branches[1].count = 0; }},
      {"a bone that does not join its branch", [](DominoesRecord &r) { MoveToBranch(r, 0, 3, 3); }},
      {"a spinner in a hand", [](DominoesRecord &r) { r.spinner = dom::BoneNumber(6, 6); }},
      {"a spinner that is no doublet", [](DominoesRecord &r) {
         MoveToBranch(r, 0, 0, 1);
         r.spinner = dom::BoneNumber(0, 1);
       }},
      {"no spinner, yet sides used", [](DominoesRecord &r) { r.spinner = -1, r.spinnerFreeSides = 2; }},
  };
  for (const Damage &d : damages) {
    // Starts from a fresh copy each time, so one damage does not hide behind another.
    DominoesRecord bad = good;
    d.apply(bad);
    f.T().savedGame = bad;
    EXPECT_FALSE(f.T().RestoreGame()) << d.what;
    EXPECT_EQ(Numbers(f.T().Hand(1)->List()), hand) << d.what;
    EXPECT_EQ(CountPlaces(f.T()), 28) << d.what;
  }
  // The undamaged record still goes through, which ties the refusals to the damage and not to the
  // state of the table.
  f.T().savedGame = good;
  EXPECT_TRUE(f.T().RestoreGame());
  // A bone that joins the root's open end is a layout play can leave.
  DominoesRecord joined = good;
  // 0-1 matches the 1 that the 1-1 root leaves open, in contrast to the 3-3 among the damages.
  MoveToBranch(joined, 0, 0, 1);
  f.T().savedGame = joined;
  EXPECT_TRUE(f.T().RestoreGame());
}

TEST(SavedGame, BytesRoundTrip) {
  // The values need not form a playable position, because this test only writes and reads the
  // bytes and never restores them into a table.
  DominoesRecord r;
  r.currentSeat = 1;
  r.handPhase = 6;
  r.spinner = 18;
  r.memory[3] = 5;
  r.seats[1].count = 2;
  r.seats[1].bones[0] = 27;
  r.seats[1].bones[1] = 3;
  r.seats[1].score = 150;
  r.boneyard.count = 1;
  const std::vector<uint8_t> bytes = Bytes(r);
  // Seats start at byte 52 and take 124 bytes each, so seat 1 begins at 176. Its score follows 116
  // bytes later, at 292, after a four-byte count and 28 four-byte bones. Both values are below
  // 256, so the low byte, stored first, holds them whole.
  EXPECT_EQ(bytes[52 + 124], 2); // seat 1's count
  EXPECT_EQ(bytes[52 + 124 + 116], 150);
  const DominoesRecord back = ReadDominoesRecord(bytes.data());
  EXPECT_EQ(back.currentSeat, 1);
  EXPECT_EQ(back.handPhase, 6);
  EXPECT_EQ(back.spinner, 18);
  EXPECT_EQ(back.memory[3], 5);
  EXPECT_EQ(back.seats[1].bones[0], 27);
  EXPECT_EQ(back.seats[1].score, 150);
  EXPECT_EQ(back.boneyard.count, 1);
  // Compares the whole record, including the fields not checked by name above.
  EXPECT_EQ(Bytes(back), bytes);
}

// A saved score and hand-win count at the top of their fields stay there when the hand is won.
TEST(SavedGame, ScoresAtTheTopOfTheirFieldStayThere) {
  TableFixture f(dom::kFives, 2, 7);
  f.Deal({{f.N(5, 5), f.N(5, 1), f.N(1, 2), f.N(0, 0), f.N(6, 6), f.N(3, 4), f.N(2, 2)},
          {f.N(5, 6), f.N(6, 0), f.N(1, 1), f.N(4, 4), f.N(3, 3), f.N(2, 4), f.N(0, 3)}});
  f.T().SaveGame();
  // Seat 0 starts at the very top and seat 1 one below it, so both the staying and the reaching of
  // the limit are tried. Without a cap these additions would overflow a signed integer, which is
  // undefined behaviour.
  f.T().savedGame.seats[0].score = INT32_MAX;
  f.T().savedGame.seats[0].handWins = INT32_MAX;
  f.T().savedGame.seats[1].score = INT32_MAX - 1;
  ASSERT_TRUE(f.T().RestoreGame());
  f.T().Hand(0)->AddPoints(3);
  // A hand win adds its points to the score and one to the count of hands. Seat 1 goes from
  // INT32_MAX - 1 by 5 and stops at INT32_MAX, while its count rises normally from 0 to 1.
  f.T().Hand(0)->AddHandWin(5);
  f.T().Hand(1)->AddHandWin(5);
  EXPECT_EQ(f.T().Hand(0)->GetScore(), INT32_MAX);
  EXPECT_EQ(f.T().Hand(0)->GetHandsWon(), INT32_MAX);
  EXPECT_EQ(f.T().Hand(1)->GetScore(), INT32_MAX);
  EXPECT_EQ(f.T().Hand(1)->GetHandsWon(), 1);
}
