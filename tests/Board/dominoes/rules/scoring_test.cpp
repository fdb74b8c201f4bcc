// The end of a hand, its points in every variation, Fives scores during play, the end of
// the match and its statistics, and the comment on a settled hand.
#include "tablefixture.h"

#include <gtest/gtest.h>

namespace {
// Hands of given bones, scored as a blocked hand.
void Settle(TableFixture &f, std::initializer_list<std::vector<int>> hands) {
  f.Deal(hands);
  f.T().ScoreHand(false);
}
} // namespace

TEST(HandScore, BlockedHandsGoToTheLowestPipCounts) {
  {
    TableFixture f(dom::kBlock, 3, 1);
    Settle(f, {{f.N(6, 6)}, {f.N(5, 6), f.N(0, 1)}, {f.N(4, 6), f.N(1, 2), f.N(3, 4)}});
    EXPECT_TRUE(f.T().Hand(0)->HasWonHand());
    EXPECT_TRUE(f.T().Hand(1)->HasWonHand());
    EXPECT_FALSE(f.T().Hand(2)->HasWonHand());
    EXPECT_EQ(f.T().Hand(0)->GetScore(), 20);
    EXPECT_EQ(f.T().Hand(1)->GetScore(), 20);
    EXPECT_EQ(f.T().Hand(0)->GetHandsWon(), 1);
  }
  {
    TableFixture f(dom::kBlock, 2, 1);
    Settle(f, {{f.N(6, 6)}, {f.N(5, 6), f.N(0, 1)}});
    EXPECT_EQ(f.T().Hand(0)->GetScore(), 0);
    EXPECT_EQ(f.T().Hand(1)->GetScore(), 0);
    EXPECT_TRUE(f.T().Hand(1)->HasWonHand());
  }
}

TEST(HandScore, OutAndTheBlankDoubletBothWin) {
  TableFixture f(dom::kBlock, 3, 1);
  f.Deal({{f.N(0, 0)}, {f.N(3, 4)}, {f.N(5, 6)}});
  f.T().Hand(1)->List().clear(); // seat 1 went out
  f.T().Layout().List().push_back(f.B(f.N(3, 4)));
  EXPECT_TRUE(f.T().IsHandOver());
  f.T().ScoreHand(false);
  EXPECT_TRUE(f.T().Hand(0)->HasWonHand());
  EXPECT_TRUE(f.T().Hand(1)->HasWonHand());
  EXPECT_EQ(f.T().Hand(0)->GetScore(), 11);
}

TEST(HandScore, FivesCountsLosersPipsInFives) {
  struct Case {
    std::vector<int> loser;
    int points;
  };
  // 23 pips: 5 points; 22: 4; 0 (the loser holds only 0-0 but has more pips than 0? no:
  // then it ties) is covered by the blank doublet case.
  const Case cases[] = {{{TableFixture::N(6, 6), TableFixture::N(5, 6)}, 5}, // 23
                        {{TableFixture::N(6, 6), TableFixture::N(4, 6)}, 4}, // 22
                        {{TableFixture::N(0, 1)}, 0}};                       // 1
  for (const Case &c : cases) {
    TableFixture f(dom::kFives, 2, 1);
    Settle(f, {{f.N(0, 0)}, c.loser});
    EXPECT_EQ(f.T().Hand(0)->GetScore(), c.points);
    EXPECT_EQ(f.T().Hand(0)->GetLastHandPoints(), c.points);
  }
}

TEST(FivesPlay, EndsOfFifteenScoreThreeAndFourteenNothing) {
  TableFixture f(dom::kFives, 2, 5);
  f.Deal({{f.N(6, 6), f.N(6, 2), f.N(0, 3), f.N(1, 1), f.N(0, 2)}, {f.N(6, 3), f.N(2, 2), f.N(5, 4), f.N(1, 3), f.N(2, 3)}});
  f.Play(f.N(6, 6), -1, 1); // the spinner alone: 12
  EXPECT_EQ(f.T().Hand(0)->GetScore(), 0);
  f.Play(f.N(6, 3), 0, 0); // both halves of the spinner and the 3: 15
  EXPECT_EQ(f.T().Hand(1)->GetScore(), 3);
  EXPECT_EQ(f.T().GetTableCountText(), "Table: 15");
  f.Play(f.N(6, 2), 1, 1); // two sides covered: the spinner counts no more, 3 + 2
  EXPECT_EQ(f.T().Hand(0)->GetScore(), 1);
  TableFixture g(dom::kFives, 2, 5);
  g.Deal({{g.N(6, 6), g.N(6, 3), g.N(0, 3), g.N(1, 1), g.N(0, 2)}, {g.N(6, 2), g.N(2, 2), g.N(5, 4), g.N(1, 3), g.N(2, 3)}});
  g.Play(g.N(6, 6), -1, 1);
  g.Play(g.N(6, 2), 0, 0); // 14
  EXPECT_EQ(g.T().Hand(1)->GetScore(), 0);
  EXPECT_EQ(g.T().GetTableCountText(), "Table: 14");
}

TEST(FivesPlay, ARecordThatDoesNotFitIsRefused) {
  TableFixture f(dom::kFives, 2, 5);
  f.Deal({{f.N(6, 6), f.N(6, 2), f.N(0, 3), f.N(1, 1), f.N(0, 2)}, {f.N(6, 3), f.N(2, 2), f.N(5, 4), f.N(1, 3), f.N(2, 3)}});
  f.Play(f.N(6, 6), -1, 1);
  f.T().PostMove(dom::GMD_PLAY, f.N(5, 4), 0);
  EXPECT_FALSE(f.host.asserts.empty());
  EXPECT_EQ(f.T().Layout().Size(), 1);
  EXPECT_EQ(f.T().Hand(1)->Size(), 5);
}

TEST(MatchEnd, ATieAtTheWinningScoreCountsATieForThePerson) {
  TableFixture f(dom::kBlock, 2, 1);
  f.host.human[1] = false;
  f.Deal({{f.N(0, 1)}, {f.N(0, 2)}});
  f.T().Hand(0)->SetScore(100, 3);
  f.T().Hand(1)->SetScore(100, 2);
  f.T().Hand(0)->SetWonHand(true);
  EXPECT_TRUE(f.T().IsGameTied());
  EXPECT_EQ(f.T().GetGameWinner(), nullptr);
  EXPECT_TRUE(f.T().CheckMatchOver());
  const DominoesSettings s = f.Options();
  EXPECT_EQ(s.played, 1);
  EXPECT_EQ(s.ties, 1);
  EXPECT_EQ(s.wins, 0);
  EXPECT_EQ(f.T().Hand(0)->GetScore(), 0) << "scores reset";
  EXPECT_EQ(f.host.saves, 1);
}

TEST(MatchEnd, AComputerWinIsPlayedButNeitherWonNorTied) {
  TableFixture f(dom::kBlock, 2, 1);
  f.host.human[1] = false;
  f.Deal({{f.N(0, 1)}, {f.N(0, 2)}});
  f.T().Hand(1)->SetScore(120, 4);
  f.T().Hand(1)->SetWonHand(true);
  EXPECT_TRUE(f.T().CheckMatchOver());
  const DominoesSettings s = f.Options();
  EXPECT_EQ(s.played, 1);
  EXPECT_EQ(s.wins + s.ties, 0);
}

// After a hand (state 14) the win animation runs for the seat of a person who has won the
// game; a computer's win, a tie or a game not yet won wakes the script at once.
TEST(MatchEnd, TheWinAnimationRunsOnlyForAPersonWhoWinsTheGame) {
  struct Case {
    int score0, score1;
    bool seat1Human;
    std::vector<int> animations;
  } cases[] = {
      {120, 40, false, {0}}, // the person wins
      {40, 120, false, {}},  // the computer wins
      {40, 120, true, {1}},  // the person in seat 1 wins
      {100, 100, false, {}}, // a tie
      {90, 40, false, {}},   // nobody has reached 100 yet
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.score0) + " " + std::to_string(c.score1));
    TableFixture f(dom::kBlock, 2, 1);
    f.host.human[1] = c.seat1Human;
    f.Deal({{f.N(0, 1)}, {f.N(0, 2)}});
    f.T().Hand(0)->SetScore(c.score0, 1);
    f.T().Hand(1)->SetScore(c.score1, 1);
    f.host.wake = false;
    f.T().RunState(dom::kStateAfterHand);
    EXPECT_EQ(f.host.winAnimations, c.animations);
    EXPECT_TRUE(f.host.wake) << "the animation's end or the state itself wakes the script";
    EXPECT_EQ(f.host.nextState, dom::kStateScoreDialog);
  }
}

TEST(HandComment, ThresholdsDependOnTheSeats) {
  struct Case {
    int seats, situation;
  };
  for (const Case c : {Case{2, 1089}, Case{3, 1091}}) {
    TableFixture f(dom::kBlock, c.seats, 1);
    f.host.human[1] = false;
    if (c.seats == 2)
      Settle(f, {{f.N(6, 6), f.N(5, 6), f.N(0, 2)}, {f.N(0, 0)}}); // 25 pips
    else
      Settle(f, {{f.N(6, 6), f.N(5, 6), f.N(0, 2)}, {f.N(0, 0)}, {f.N(0, 1)}}); // 26
    ASSERT_FALSE(f.host.comments.empty());
    EXPECT_EQ(f.host.comments.back().seat, 1);
    EXPECT_EQ(f.host.comments.back().b, c.situation);
  }
}
