// Turn order, dealing, drawing and passing, the options read from the block, and the
// move records' refusals.
#include "tablefixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
std::vector<int> Order(DominoesTable &t, int from, int steps) {
  std::vector<int> seats;
  t.SetCurrentHand(from);
  for (int i = 0; i < steps; ++i)
    seats.push_back(t.AdvanceCurrentPlayer()->GetSeat());
  return seats;
}
} // namespace

TEST(TurnOrder, GoesDownFromTheHighestSeat) {
  struct Case {
    bool occupied[4];
    std::vector<int> order;
  };
  const Case cases[] = {{{true, true, false, false}, {1, 0, 1, 0}},
                        {{true, true, true, false}, {2, 1, 0, 2}},
                        {{true, true, true, true}, {3, 2, 1, 0}},
                        // a seat plays only when it is occupied
                        {{true, false, true, false}, {2, 0, 2, 0}}};
  for (const Case &c : cases) {
    TableFixture f;
    for (int s = 0; s < 4; ++s)
      f.host.occupied[s] = c.occupied[s];
    f.T().Init();
    EXPECT_EQ(Order(f.T(), 0, 4), c.order);
    EXPECT_FALSE(f.T().Hand(1)->bInCurrentGame && !c.occupied[1]);
  }
}

TEST(TurnOrder, TheDealerMovesOnEachHand) {
  TableFixture f(dom::kBlock, 3, 5);
  f.T().Init();
  std::vector<int> dealers;
  for (int hand = 0; hand < 4; ++hand) {
    f.T().NewHand();
    dealers.push_back(f.T().GetDealer());
  }
  EXPECT_EQ(dealers, (std::vector<int>{0, 2, 1, 0}));
}

TEST(Deal, BlockKeepsTheRestHiddenInThePile) {
  TableFixture f(dom::kBlock, 2, 5);
  f.Deal({{f.N(0, 1), f.N(1, 1), f.N(2, 3), f.N(3, 3), f.N(4, 6)}, {f.N(1, 2), f.N(0, 2), f.N(5, 5), f.N(5, 6), f.N(6, 6)}});
  EXPECT_EQ(f.T().Pile().Size(), 18);
  EXPECT_TRUE(f.T().Boneyard().empty());
  for (const Bone *b : f.T().Pile().List())
    EXPECT_FALSE(b->IsShown());
  EXPECT_TRUE(f.T().PassButton().shown);
  f.Play(f.N(0, 1), -1);
  EXPECT_FALSE(f.T().CanDraw());
}

TEST(Deal, FourSevensLeaveNoBoneyardAndThePassButtonForAPersonWhoCannotPlay) {
  TableFixture f(dom::kDraw, 4, 7);
  std::vector<int> hands[4];
  for (int n = 0; n < 28; ++n)
    hands[n % 4].push_back(n);
  f.Deal({hands[0], hands[1], hands[2], hands[3]});
  EXPECT_EQ(f.T().Pile().Size(), 0);
  EXPECT_TRUE(f.T().Boneyard().empty());
  f.Play(0, -1); // 0-0: the next seat (3) needs a 0
  DomPlayer *hand = f.T().GetCurrentHand();
  ASSERT_EQ(hand->GetSeat(), 3);
  EXPECT_TRUE(f.T().PassButton().shown);
  EXPECT_EQ(f.T().PassButton().enabled, f.T().CannotPlay());
  EXPECT_EQ(f.host.passMenu, f.T().CannotPlay());
}

TEST(Draw, LeaveTwoStopsDrawingAtTwoBones) {
  TableFixture f(dom::kDraw, 2, 5);
  DominoesSettings s = f.Options();
  s.leaveTwo = true;
  f.SetOptions(s);
  // Five and five dealt, 18 in the boneyard; the person cannot follow 6-6 with a 6.
  f.Deal({{f.N(6, 6), f.N(0, 0), f.N(0, 1), f.N(1, 1), f.N(0, 2)}, {f.N(1, 2), f.N(2, 2), f.N(0, 3), f.N(1, 3), f.N(2, 3)}}, 1);
  f.T().SetCurrentHand(0);
  f.Play(f.N(6, 6), -1, 0);
  ASSERT_TRUE(f.T().CannotPlay());
  while (f.T().Boneyard().size() > 3) {
    f.T().Boneyard().erase(f.T().Boneyard().begin());
  }
  EXPECT_TRUE(f.T().CanDraw()) << "three left: one may still be drawn";
  f.T().PostMove(dom::GMD_DRAW, f.T().Boneyard().front()->GetNumber(), -1);
  f.host.RunUntilHuman(f.T());
  if (f.T().GetCurrentHand()->GetSeat() == 0 && f.T().CannotPlay()) {
    EXPECT_TRUE(f.T().Boneyard().empty()) << "the last two vanished into the layout list";
    EXPECT_FALSE(f.T().CanDraw());
    EXPECT_TRUE(f.T().PassButton().shown);
    EXPECT_TRUE(f.T().PassButton().enabled);
  }
}

TEST(Draw, MustPlayKeepsAPersonWhoCanPlayFromDrawingAndPassing) {
  TableFixture f(dom::kDraw, 2, 5);
  f.Deal({{f.N(6, 6), f.N(6, 0), f.N(0, 1), f.N(1, 1), f.N(0, 2)}, {f.N(1, 2), f.N(2, 2), f.N(0, 3), f.N(1, 3), f.N(2, 3)}});
  f.Play(f.N(6, 6), -1, 0);
  ASSERT_FALSE(f.T().CannotPlay());
  EXPECT_FALSE(f.T().CanDraw());
  Bone *yard = f.T().Boneyard().front();
  f.T().ClickPileBone(yard);
  EXPECT_EQ(dom::IndexOf(f.T().Boneyard(), yard), 0) << "a buzz, no draw";
  EXPECT_EQ(f.host.sounds.back(), 3004);
  DominoesSettings s = f.Options();
  s.mustPlay = false;
  f.SetOptions(s);
  EXPECT_TRUE(f.T().CanDraw());
  f.T().ClickPileBone(yard);
  EXPECT_EQ(dom::IndexOf(f.T().Hand(0)->List(), yard), 0);
}

TEST(Draw, ARandomDrawTakesTheOnlyBoneAndNeverDrawsFromNothing) {
  TableFixture f(dom::kDraw, 2, 5);
  f.Deal({{f.N(6, 6), f.N(0, 0), f.N(0, 1), f.N(1, 1), f.N(0, 2)}, {f.N(1, 2), f.N(2, 2), f.N(0, 3), f.N(1, 3), f.N(2, 3)}});
  f.Play(f.N(6, 6), -1, 0);
  BoneList &yard = f.T().Boneyard();
  yard.erase(yard.begin() + 1, yard.end());
  Bone *only = yard.front();
  EXPECT_EQ(f.T().GetCurrentHand()->DrawRandomBone(dom::GMD_DRAW), only);
  f.host.RunUntilHuman(f.T());
  ASSERT_TRUE(yard.empty());
  EXPECT_EQ(f.T().GetCurrentHand()->DrawRandomBone(dom::GMD_DRAW), nullptr);
}

TEST(Deal, NoDoubletWithStartWithHighestDealsAgain) {
  TableFixture f(dom::kDraw, 2, 5);
  DominoesSettings s = f.Options();
  s.startWithHighest = true;
  f.SetOptions(s);
  f.T().Init();
  f.T().SetCurrentHand(0);
  for (int n : {f.N(0, 1), f.N(0, 2), f.N(0, 3), f.N(0, 4), f.N(0, 5)})
    f.T().Hand(0)->AddBoneToHand(f.T().FindBone(f.T().Pile().List(), n), false, -1);
  for (int n : {f.N(1, 2), f.N(1, 3), f.N(1, 4), f.N(1, 5), f.N(1, 6)})
    f.T().Hand(1)->AddBoneToHand(f.T().FindBone(f.T().Pile().List(), n), false, -1);
  f.T().OpenBoneyard();
  f.T().ChooseFirstPlayer();
  EXPECT_EQ(f.host.noDoubletMessages, 1);
  EXPECT_EQ(f.host.nextState, dom::kStateNewHand);
  const int dealer = f.T().GetDealer();
  f.T().RunState(dom::kStateNewHand);
  EXPECT_NE(f.T().GetDealer(), dealer);
}

// The table counts a turn's draws until a bone is played: a person's third draw in one turn
// gets the comment on many draws (3052), the first two the plain one (1047).
TEST(Draw, APersonsThirdDrawInATurnGetsItsOwnComment) {
  TableFixture f(dom::kDraw, 2, 5);
  f.Deal({{f.N(0, 1), f.N(0, 2), f.N(0, 0), f.N(1, 1), f.N(2, 2)},
          {f.N(6, 6), f.N(5, 6), f.N(3, 3), f.N(4, 4), f.N(3, 4)}},
         1);
  f.Play(f.N(6, 6), -1, 0);
  f.T().SetCurrentHand(1);
  f.Play(f.N(5, 6), 0, 0); // ends 6 and 5; seat 0 holds neither
  f.host.human[1] = false;
  f.host.comments.clear();
  for (int bone : {f.N(0, 3), f.N(1, 2), f.N(1, 3)}) {
    f.T().PostMove(dom::GMD_DRAW, bone, -1);
    f.host.RunUntilHuman(f.T());
  }
  ASSERT_EQ(f.host.comments.size(), 3u);
  EXPECT_EQ(f.host.comments[0].a, 1047);
  EXPECT_EQ(f.host.comments[1].a, 1047);
  EXPECT_EQ(f.host.comments[2].a, 3052);
  EXPECT_EQ(f.T().Hand(0)->Size(), 8);
}

// A computer that cannot play draws and says so: 1046 before its first and second draw of
// the turn, 3051 once it has drawn two or more; its count lasts through the turn, over the
// turn starts that follow each drawn bone, until the boneyard's last bone (drawn without a
// word) and its pass.
TEST(Draw, AComputersThirdDrawInATurnSaysItHasDrawnTwoOrMore) {
  TableFixture f(dom::kDraw, 2, 7);
  // Every 6 but the 6-6 in the person's hand: the 6-6 opening leaves nothing in the
  // boneyard or in seat 1's hand that fits.
  f.Deal({{f.N(0, 6), f.N(1, 6), f.N(2, 6), f.N(3, 6), f.N(4, 6), f.N(5, 6), f.N(0, 0)},
          {f.N(6, 6), f.N(1, 1), f.N(2, 2), f.N(3, 3), f.N(4, 4), f.N(5, 5), f.N(1, 2)}},
         1);
  f.host.human[1] = false;
  f.Play(f.N(6, 6), -1, 1);
  ASSERT_EQ(f.T().Boneyard().size(), 14u);
  f.host.comments.clear();
  f.host.wake = true;
  f.host.nextState = dom::kStateComputerTurn;
  f.host.RunUntilHuman(f.T());
  std::vector<int> said;
  for (const FakeHost::Said &c : f.host.comments)
    said.push_back(c.a);
  std::vector<int> expected = {1046, 1046};
  expected.insert(expected.end(), 11, 3051); // the 3rd to the 13th draw; the 14th is the last bone
  expected.push_back(1084);                  // then it passes
  EXPECT_EQ(said, expected);
  EXPECT_EQ(f.T().Hand(1)->Size(), 6 + 14);
}

TEST(Moves, TwoPassesInARowBlockTheHand) {
  TableFixture f(dom::kBlock, 2, 5);
  f.Deal({{f.N(6, 6), f.N(0, 0), f.N(0, 1), f.N(1, 1), f.N(0, 2)}, {f.N(1, 2), f.N(2, 2), f.N(0, 3), f.N(1, 3), f.N(2, 3)}});
  f.Play(f.N(6, 6), -1);
  f.T().PostMove(dom::GMD_PASS, -1, -1);
  f.host.RunUntilHuman(f.T());
  EXPECT_EQ(f.T().PassesInARow(), 1);
  f.T().PostMove(dom::GMD_PASS, -1, -1);
  f.host.RunUntilHuman(f.T());
  EXPECT_EQ(f.host.scoreDialogs, 1) << "blocked: scored by pip counts";
  EXPECT_EQ(f.T().Hand(0)->GetScore(), 19) << "pips 5 against 19";
  EXPECT_EQ(f.T().Hand(1)->GetScore(), 0);
}

TEST(Moves, ARecordForABoneElsewhereIsRefused) {
  TableFixture f(dom::kDraw, 2, 5);
  f.Deal({{f.N(6, 6), f.N(0, 0), f.N(0, 1), f.N(1, 1), f.N(0, 2)}, {f.N(1, 2), f.N(2, 2), f.N(0, 3), f.N(1, 3), f.N(2, 3)}});
  const int layoutBefore = f.T().Layout().Size();
  f.T().PostMove(dom::GMD_PLAY, f.N(1, 2), -1); // seat 1's bone
  f.T().PostMove(dom::GMD_DRAW, f.N(0, 0), -1); // not in the boneyard
  f.T().PostMove(dom::GMD_PICK, 3, -1);         // the pile is empty
  f.T().PostMove(0, 0, 0);
  f.T().PostMove(99, 1, 1);
  EXPECT_EQ(f.host.asserts.size(), 3u);
  EXPECT_EQ(f.T().Layout().Size(), layoutBefore);
  EXPECT_EQ(f.T().Hand(0)->Size(), 5);
  EXPECT_FALSE(f.T().IsHumanMayAct());
}

TEST(Options, FieldsOutOfRangeReadAsDefaults) {
  uint8_t block[28] = {};
  WriteDominoesDefaults(block);
  block[0] = 9;                  // skill
  block[4] = 6;                  // bones in hand
  block[6] = 150;                // winning score
  block[11] = 3;                 // branches
  block[12] = 7;                 // variation
  const DominoesSettings s = ReadDominoesSettings(block);
  EXPECT_EQ(s.skill, 2);
  EXPECT_EQ(s.bonesInHand, 7);
  EXPECT_EQ(s.winningScore, 100);
  EXPECT_EQ(s.variation, dom::kFives);
  EXPECT_EQ(s.branchCount, 4);
  // A table on such a block deals and plays to the end of the hand.
  TableFixture f(dom::kDraw, 2, 5);
  std::memcpy(f.host.block, block, 15);
  f.host.human[1] = false;
  f.T().RunState(0);
  int steps = 0;
  while (f.host.scoreDialogs == 0 && steps++ < 2000) {
    f.host.RunUntilHuman(f.T());
    if (f.host.scoreDialogs)
      break;
    DominoesTable &t = f.T();
    if (!t.IsDealComplete())
      t.PostMove(dom::GMD_PICK, t.Pile().At(0)->GetNumber(), -1);
    else if (t.IsFirstPlay())
      t.PostMove(dom::GMD_PLAY, t.GetCurrentHand()->BoneAt(0)->GetNumber(), -1);
    else {
      bool played = false;
      for (Bone *b : t.GetCurrentHand()->List())
        for (int br = 0; br < 4 && !played; ++br)
          if (t.Layout().Branch(br).Accepts(*b, false)) {
            t.PostMove(dom::GMD_PLAY, b->GetNumber(), br);
            played = true;
          }
      if (!played && t.CanDraw())
        t.PostMove(dom::GMD_DRAW, t.Boneyard().front()->GetNumber(), -1);
      else if (!played)
        t.ClickPass();
    }
  }
  EXPECT_EQ(f.host.scoreDialogs, 1);
  EXPECT_TRUE(f.host.asserts.empty());
}
