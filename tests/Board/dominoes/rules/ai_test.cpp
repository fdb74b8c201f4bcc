// The computer players: the Fives candidate search and its memory of the person's draws,
// and the end-game tactics of the rule-based choice.
#include "tablefixture.h"

#include <gtest/gtest.h>

using namespace domai;

namespace {
struct CountingHost : FakeHost {
  int draws = 0;
  int Random(int n) override {
    ++draws;
    return FakeHost::Random(n);
  }
};

GameState Ends(std::initializer_list<int> pips) {
  GameState s;
  for (int i = 0; i < 4; ++i)
    s.pip[i] = s.count[i] = -1;
  int i = 0;
  for (int p : pips) {
    s.pip[i] = s.count[i] = p;
    ++i;
  }
  s.spinnerCode = kEmpty;
  s.spinnerSlot = -1;
  return s;
}

CodeList Codes(std::initializer_list<std::pair<int, int>> bones) {
  CodeList list;
  for (auto [a, b] : bones)
    list.Add(MakeCode(a, b));
  return list;
}
} // namespace

TEST(FivesPlayer, BoneCodes) {
  EXPECT_EQ(MakeCode(6, 3), 0x63);
  EXPECT_EQ(MakeCode(3, 6), 99);
  CodeList list = Codes({{1, 2}, {3, 3}, {6, 1}});
  EXPECT_EQ(list.Size(), 3);
  EXPECT_EQ(list.Count(1), 2);
  EXPECT_EQ(list.Count(7), 3);
  EXPECT_EQ(list.Find(3, 7), 1);
  EXPECT_EQ(list.Find(4, 5), -1);
  list.Remove(MakeCode(3, 3));
  EXPECT_EQ(list.codes[1], MakeCode(6, 1));
  EXPECT_EQ(list.codes[2], kEmpty);
}

TEST(FivesPlayer, ASingleLegalBoneIsPlayedWithoutDrawingNumbers) {
  CountingHost host;
  DominoesTable table(host);
  DominoAI &ai = table.AI();
  int code = 0, end = -1;
  const int before = host.draws;
  ASSERT_TRUE(ai.SearchMove(1, Ends({3, 5}), Codes({{0, 1}, {2, 5}, {6, 6}}), Codes({{3, 5}}), Codes({}), code, end));
  EXPECT_EQ(code, MakeCode(2, 5));
  EXPECT_EQ(end, 1);
  EXPECT_EQ(host.draws, before);
  EXPECT_FALSE(ai.SearchMove(3, Ends({3, 5}), Codes({{0, 1}}), Codes({{3, 5}}), Codes({}), code, end));
}

TEST(FivesPlayer, AnExpertTakesTheFivesPoints) {
  FakeHost host;
  DominoesTable table(host);
  int code = 0, end = -1;
  // Ends 3 and 5: 2-5 on the 3? no; 3-2 on the 3 leaves 2 + 5 = 7, 5-2 on the 5 leaves
  // 3 + 2 = 5 (one point), 5-5 on the 5 leaves 3 + 10 = 13, 3-6 on the 3 leaves 6 + 5 = 11.
  ASSERT_TRUE(table.AI().SearchMove(3, Ends({3, 5}), Codes({{2, 3}, {2, 5}, {5, 5}, {3, 6}}), Codes({{3, 5}}),
                                    Codes({{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {4, 4}}), code, end));
  EXPECT_EQ(code, MakeCode(5, 2));
  EXPECT_EQ(end, 1);
}

TEST(FivesPlayer, NoFivesPointsAtZeroAndLittleNoise) {
  FakeHost host;
  DominoesTable table(host);
  DominoAI &ai = table.AI();
  int code, end;
  // SearchMove stores the skill; the state is any.
  ai.SearchMove(3, Ends({0, 0}), Codes({{0, 0}}), Codes({{0, 1}}), Codes({}), code, end);
  EXPECT_EQ(ai.FivesPoints(Ends({0, 0})), 0);
  EXPECT_EQ(ai.FivesPoints(Ends({6, 4, 5})), 3);
  EXPECT_EQ(ai.FivesPoints(Ends({6, 3})), 0);
  for (int skill : {1, 2}) {
    ai.SearchMove(skill, Ends({0, 0}), Codes({{0, 0}}), Codes({{0, 1}}), Codes({}), code, end);
    int most = 0;
    for (int i = 0; i < 400; ++i)
      most = std::max(most, ai.FivesPoints(Ends({0, 0})));
    EXPECT_EQ(most, skill == 1 ? 2 : 1) << "skill " << skill;
  }
}

// The reply estimate: after a reply at one end, that end's seen pip is the pip the reply
// leaves open, and a later end showing that pip is not tried. Ends 5 and 3; the only bone
// the person may hold is 5-3: on the 5 it leaves 3 + 3 (no points) and the 3 end, showing
// the seen 3, is skipped; so the threat is 0, where 5-3 on the 3 would leave 5 + 5 (2).
TEST(FivesPlayer, AReplysSeenPipIsThePipItLeavesOpen) {
  FakeHost host;
  DominoesTable table(host);
  DominoAI &ai = table.AI();
  CodeList hand;
  for (int i = 0; i <= 6; ++i)
    for (int j = 0; j <= i; ++j)
      if (!(i == 5 && j == 4) && !(i == 4 && j == 3) && !(i == 5 && j == 3))
        hand.Add(MakeCode(i, j));
  const GameState ends = Ends({5, 3});
  ai.SetUp(3, ends, hand, Codes({{5, 4}, {4, 3}}), Codes({}));
  EXPECT_EQ(ai.ReplyThreat(ends, false), 0);
  EXPECT_EQ(ai.ReplyThreat(ends, true), 0);
  // The other order of the ends: 5-3 on the 3 leaves 5 + 5 first.
  const GameState swapped = Ends({3, 5});
  ai.SetUp(3, swapped, hand, Codes({{5, 4}, {4, 3}}), Codes({}));
  EXPECT_EQ(ai.ReplyThreat(swapped, false), 2);
  EXPECT_EQ(ai.ReplyThreat(swapped, true), 1);
}

TEST(FivesPlayer, TheGameStateIsTraced) {
  TableFixture f(dom::kFives, 2, 5);
  f.Deal({{f.N(3, 5), f.N(0, 0)}, {f.N(2, 2), f.N(6, 6)}});
  f.host.traces.clear();
  f.T().AI().DumpGameState(Ends({5, 3}));
  EXPECT_EQ(f.host.traces, "AI Game State\nSpinner is EMPTY.\nBranch 0, Suit=5, Value=5\nBranch 1, Suit=3, Value=3\n"
                           "Branch 2, Suit=-1, Value=-1\nBranch 3, Suit=-1, Value=-1\n");
}

TEST(FivesPlayer, ThePersonsDrawsAreRemembered) {
  TableFixture f(dom::kFives, 2, 5);
  f.Deal({{f.N(3, 5), f.N(0, 0), f.N(1, 1), f.N(0, 1), f.N(1, 4)}, {f.N(2, 2), f.N(6, 6), f.N(2, 6), f.N(4, 4), f.N(2, 4)}});
  f.Play(f.N(3, 5), -1, 0);
  DominoAI &ai = f.T().AI();
  int32_t memory[7] = {-1, 4, -1, -1, -1, -1, -1};
  ai.RestoreMemory(memory);
  ai.NoteOpponentDraw(f.T().Layout(), 1);
  ai.NoteOpponentDraw(f.T().Layout(), 2);
  EXPECT_EQ(ai.Counters()[3], 0);
  EXPECT_EQ(ai.Counters()[5], 0);
  EXPECT_EQ(ai.Counters()[1], 4 + 1 + 2);
  EXPECT_EQ(ai.Counters()[0], -1);
  // The table notes a person's draw with the draws of the turn.
  ai.ResetMemory();
  f.T().PostMove(dom::GMD_DRAW, f.T().Boneyard().front()->GetNumber(), -1);
  EXPECT_EQ(ai.Counters()[3], 0);
  EXPECT_EQ(f.T().DrawsThisTurn(), 1);
}

TEST(FivesPlayer, LayoutCounts) {
  TableFixture f(dom::kFives, 2, 5);
  f.Deal({{f.N(5, 5), f.N(0, 5), f.N(1, 1), f.N(0, 1), f.N(1, 4)}, {f.N(2, 2), f.N(6, 6), f.N(2, 6), f.N(4, 4), f.N(2, 4)}});
  f.Play(f.N(5, 5), -1, 0);
  EXPECT_EQ(f.T().AI().LayoutEndTotal(f.T().Layout()), 10);
  EXPECT_EQ(f.T().AI().LayoutFivesPoints(f.T().Layout()), 2);
  f.Play(f.N(0, 5), 0, 0);
  EXPECT_EQ(f.T().AI().LayoutEndTotal(f.T().Layout()), 10);
}

// The rule-based tactics: two seats, expert, Draw, leave two off, the boneyard empty.
TEST(RuleBasedPlayer, SticksTheOpponentWithADoublet) {
  for (bool doubletOut : {false, true}) {
    TableFixture f(dom::kDraw, 2, 7);
    DominoesSettings s = f.Options();
    s.skill = 3;
    f.SetOptions(s);
    // The layout holds five 3-bones (not 3-3 unless doubletOut) and ends 3 and 5.
    f.Deal({{f.N(3, 4), f.N(0, 0), f.N(6, 6), f.N(1, 1), f.N(2, 2), f.N(0, 6), f.N(1, 6)},
            {f.N(3, 3), f.N(4, 4), f.N(5, 5), f.N(0, 1), f.N(0, 2), f.N(1, 2), f.N(2, 6)}});
    f.T().Boneyard().clear();
    // The line 3-5 ... built by hand: the layout list and the branches' open pips.
    DominoesTable &t = f.T();
    for (int n : {f.N(3, 5), f.N(0, 3), f.N(1, 3), f.N(2, 3), f.N(3, 6)})
      t.Layout().List().push_back(f.T().FindBone(t.Pile().List(), n) ? f.T().FindBone(t.Pile().List(), n)
                                                                    : f.B(n));
    if (doubletOut) {
      dom::Remove(t.Hand(1)->List(), f.B(f.N(3, 3)));
      t.Layout().List().push_back(f.B(f.N(3, 3)));
    }
    Bone *root = f.B(f.N(3, 5));
    t.Layout().Branch(0).StartWithBone(root, 0, false, false);
    t.Layout().Branch(1).StartWithBone(root, 1, false, false);
    t.SetCurrentHand(0);
    t.EvaluatePosition();
    Bone *chosen = t.Hand(0)->EvaluateComputerHand();
    if (!doubletOut) {
      ASSERT_EQ(chosen, f.B(f.N(3, 4)));
      EXPECT_EQ(chosen->iBestBranch, 0);
      EXPECT_EQ(chosen->GetChosenEnd(), dom::kEndA);
      EXPECT_EQ(chosen->GetGrade(), 100);
    } else {
      EXPECT_TRUE(!chosen || chosen->GetGrade() != 100) << "no sticking with the 3-3 out";
    }
  }
}

TEST(RuleBasedPlayer, EqualHandsHaveNoBoneCountMargin) {
  TableFixture f(dom::kDraw, 2, 7);
  DominoesSettings s = f.Options();
  s.skill = 3;
  f.SetOptions(s);
  f.Deal({{f.N(2, 5), f.N(1, 4), f.N(0, 0), f.N(6, 6), f.N(1, 1), f.N(3, 3), f.N(4, 4)},
          {f.N(0, 1), f.N(0, 2), f.N(1, 2), f.N(2, 6), f.N(3, 6), f.N(4, 6), f.N(5, 6)}});
  DominoesTable &t = f.T();
  t.Boneyard().clear();
  t.SetCurrentHand(0);
  t.EvaluatePosition();
  EXPECT_EQ(t.Hand(0)->BoneCountMargin(), 0) << "equal hands: seat 0 first, equal to the second";
  EXPECT_EQ(t.Hand(1)->BoneCountMargin(), 0);
}
