/*
 * Sets up positions for the computer player and checks the moves it queues or plays and whether it
 * offers or accepts a double. A test builds a board, enters it into the preference record that the
 * game works on, and calls the decision function directly. The game's rand calls take scripted
 * values first, so a test can force or rule out a random move. Results are read back from the same
 * record.
 */
#include "gammon_test_support.h"
#include "Palmgammon/ai/opponent.h"

#include <gtest/gtest.h>

namespace gammon {
namespace {

using test::MakeBoard;

// A game whose 15-bit rand answers from a script, then from the classic sequence.
struct ScriptedRandFixture {
  // The game is declared last because it is built on the members above and its rand function reads
  // script and fallback through this.
  PreferencesRecord prefs;
  Random random{1};
  std::deque<int> script;
  test::Rand15 fallback{9};
  test::ScriptedHost host;
  GammonGame game{prefs, random, [this] {
                    if (script.empty()) return fallback();
                    int v = script.front();
                    script.pop_front();
                    return v;
                  }};
  ScriptedRandFixture() { game.SetHost(&host); }

  // The board is written behind the game's back, so the sprites must be rebuilt to match it.
  void Enter(const Board &b, int skill) {
    prefs.board = b;
    prefs.settings.skill = uint8_t(skill);
    game.BuildBoardSprites();
  }
  Board OpeningFor(int die1, int die2) {
    Board b = Board::Starting();
    b.turnState = kMoving;
    b.sideToMove = kComputer;
    b.firstTurnMark = 0;
    b.dice = {uint8_t(die1), uint8_t(die2)};
    b.uses = {1, 1};
    return b;
  }
  // Lists the moves in playing order, from the last filled slot down: with queueCount 2, slot 1
  // and then slot 0.
  std::vector<std::pair<int, int>> Queue() const {
    std::vector<std::pair<int, int>> out;
    for (int i = prefs.board.queueCount - 1; i >= 0; --i) {
      Move m = UnpackMove(prefs.board.queue[i]);
      out.push_back({m.from, m.to});
    }
    return out;
  }
};

class OpponentTest : public ::testing::Test, protected ScriptedRandFixture {};

TEST_F(OpponentTest, ExpertOpensSixFiveWithOneStoneOverBothDice) {
  Enter(OpeningFor(6, 5), kExpert);
  ComputerMoveStep(game);
  using Q = std::vector<std::pair<int, int>>;
  // 24 to 13 is 11 pips, 6 and 5 in one queued entry. The second step plays it, and the five
  // stones on 13 become six.
  EXPECT_EQ(Queue(), (Q{{24, 13}}));
  ComputerMoveStep(game);
  EXPECT_EQ(prefs.board.turnState, kMoveMade);
  EXPECT_EQ(prefs.board.StonesOf(kComputer, 13), 6);
}

TEST_F(OpponentTest, ExpertSplitsFourOneAboutAThirdOfTheTime) {
  int splits = 0;
  // The script stays empty, so the fixed fallback sequence makes the count repeatable. Around the
  // expected 100 splits, 61 to 139 pass.
  const int trials = 300;
  for (int i = 0; i < trials; ++i) {
    Enter(OpeningFor(1, 4), kExpert);
    ComputerMoveStep(game);
    if (prefs.board.queueCount == 2) ++splits;
  }
  EXPECT_GT(splits, trials / 3 - 40);
  EXPECT_LT(splits, trials / 3 + 40);
}

TEST_F(OpponentTest, OpeningBookQueuesBothMovesOldestFirst) {
  Enter(OpeningFor(3, 1), kIntermediate);
  // The highest 15-bit value lies above the random share, which forces the book move.
  script = {32767};  // not a random move
  ComputerMoveStep(game);
  using Q = std::vector<std::pair<int, int>>;
  EXPECT_EQ(Queue(), (Q{{8, 5}, {6, 5}}));
}

// The chance of a random move: Beginner up to 20 percent, Intermediate up to 10, Expert never.
TEST_F(OpponentTest, LowerSkillsPlayAtRandomBelowTheirShare) {
  struct Case {
    int skill, rand;
    bool random;
  };
  // The pairs straddle the limits: 6881 * 100 / 32768 truncates to 20 and 6882 to 21, 3604 to 10
  // and 3605 to 11. Skill 7 is none of the named skills and plays at random even on the highest
  // value.
  const Case cases[] = {
      {kBeginner, 6881, true},      {kBeginner, 6882, false},  {kIntermediate, 3604, true},
      {kIntermediate, 3605, false}, {kExpert, 0, false},       {7, 32767, true},
  };
  for (const Case &c : cases) {
    Enter(OpeningFor(3, 1), c.skill);
    script = {c.rand, 0};
    ComputerMoveStep(game);
    // A random move is played at once; the book only queues.
    EXPECT_EQ(prefs.board.turnState == kMoveMade, c.random) << c.skill << " " << c.rand;
  }
}

TEST_F(OpponentTest, EntersFromTheBarByHitting) {
  // The computer enters at 25 minus the die: the 5 lands on the human's lone stone on 20, the 3 on
  // the empty 22.
  Board b = MakeBoard({{20, kHuman, 1}, {10, kHuman, 14}, {kBar2, kComputer, 1}, {3, kComputer, 14}}, kComputer, 5, 3);
  Enter(b, kExpert);
  ComputerMoveStep(game);
  EXPECT_EQ(prefs.board.StonesOf(kHuman, kBar1), 1);
  EXPECT_EQ(prefs.board.StonesOf(kComputer, 20), 1);
}

TEST_F(OpponentTest, RunsBeforeSafetyWhenTheOpponentHasNineOff) {
  Board b = MakeBoard({{19, kHuman, 2}, {20, kHuman, 2}, {21, kHuman, 2}, {23, kComputer, 2}, {3, kComputer, 13}},
                      kComputer, 6, 5);
  Enter(b, kExpert);
  ASSERT_EQ(prefs.board.Count(kTray1), 9);
  ComputerMoveStep(game);
  // The 6 takes one stone from 23 to 17, although that leaves two single stones.
  EXPECT_EQ(prefs.board.StonesOf(kComputer, 17), 1);
  EXPECT_EQ(prefs.board.StonesOf(kComputer, 23), 1);
}

// Race positions: the computer's stones make `own` pips, the human's own + lead.
Board RaceWith(int own, int lead) {
  Board b = MakeBoard({{24, kHuman, 1}, {1, kComputer, 1}}, kComputer, 1, 2);
  b.entries = {};
  auto place = [&](int side, int pips) {
    int index = 0;
    for (int stone = 0; stone < kStonesPerSide; ++stone) {
      int left = kStonesPerSide - stone - 1;
      // Each stone takes up to 12 pips but leaves at least one for each stone still to place. For
      // 53 pips that gives 12, 12, 12, 6 and eleven stones on 1. The total must lie between 15 and
      // 180.
      int pip = std::min(12, pips - left);  // keep the sides apart
      pips -= pip;
      index = side == kComputer ? pip : 25 - pip;
      b.entries[index] = {uint32_t(side), uint16_t(b.Count(index) + 1)};
    }
  };
  place(kComputer, own);
  place(kHuman, own + lead);
  b.turnState = kTurnStart;
  b.countdown = 0;
  // The entries were written directly, so the pip counts have to be brought up to date.
  b.UpdatePips();
  return b;
}

TEST_F(OpponentTest, OffersADoubleOnlyWhenClearlyAheadInTheRace) {
  struct Case {
    int own, lead;
    bool offers;
  };
  // With a lead of 4 the answer changes between 53 and 54, 54 and 55, and 75 and 76, so this is
  // not one plain threshold.
  const Case cases[] = {
      {53, 4, true},  {54, 4, false}, {55, 4, true},  {75, 4, true}, {76, 4, false},
      {90, 0, false}, {90, -6, false}, {100, 8, true}, {116, 8, false}, {60, 15, true},
  };
  for (const Case &c : cases) {
    Enter(RaceWith(c.own, c.lead), kExpert);
    prefs.settings.doublingEnabled = 1;
    ASSERT_EQ(prefs.board.PipCount(kComputer), c.own);
    ASSERT_EQ(prefs.board.PipCount(kHuman), c.own + c.lead);
    EXPECT_EQ(OffersDouble(game), c.offers) << c.own << " lead " << c.lead;
  }
}

TEST_F(OpponentTest, NeverOffersWithoutDoublingOrInContact) {
  Enter(RaceWith(60, 20), kExpert);
  EXPECT_FALSE(OffersDouble(game));  // doubling disabled
  Board contact = Board::Starting();
  contact.turnState = kTurnStart;
  contact.sideToMove = kComputer;
  // Four of the five stones on point 6 go to the tray, 24 pips fewer, so only the contact speaks
  // against a double.
  contact.entries[6].count = 1;
  contact.entries[kTray2].count = 4;
  Enter(contact, kExpert);
  prefs.settings.doublingEnabled = 1;
  EXPECT_FALSE(OffersDouble(game));
}

TEST_F(OpponentTest, AcceptsAnyDoubleWhenLeadingTheRace) {
  Board b = RaceWith(80, 40);
  b.sideToMove = kHuman;
  Enter(b, kExpert);
  EXPECT_TRUE(AcceptsDouble(game));
  // Here the human needs 60 pips against the computer's 120.
  Board behind = RaceWith(120, -60);
  behind.sideToMove = kHuman;
  Enter(behind, kExpert);
  EXPECT_FALSE(AcceptsDouble(game));
}

} // namespace
} // namespace gammon
