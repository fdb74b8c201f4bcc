// Turns, rolls, keeping, scoring, places and the statistics of a game.
#include "fakehost.h"

#include <gtest/gtest.h>

using namespace yacht;

namespace {
// A game whose seats hold these kinds, started and run to the first turn's wait.
struct Table {
  // The host stands before the game because members are built in this order and the game is given
  // the host when it is built.
  FakeHost host;
  YachtGame game{host};
  explicit Table(std::initializer_list<int> kinds, uint32_t seed = 7) : host(seed) {
    int s = 0;
    for (int k : kinds)
      host.kinds[s++] = k;
    game.NewGame();
    host.RunUntilIdle(game);
  }
  // Gives each listed seat a chosen total: all categories are cleared and Choice alone holds the
  // number. The seats after the list keep their scores.
  void SetTotals(std::initializer_list<int> totals) {
    int s = 0;
    for (int t : totals) {
      YachtPlayer &p = game.Player(s++);
      p.ClearScores();
      p.scores[kChoice] = int16_t(t);
    }
  }
  // Starts a roll and ticks the host until no child script and no wake is left, so the dice have
  // landed when it returns. After a person's first or second roll the game is waiting for input
  // again.
  void RollAndWait() {
    game.RollFromIcon();
    host.RunUntilIdle(game);
  }
};
} // namespace

TEST(Game, APersonsFirstRollGivesAllFiveDiceFacesAndNoneIsKept) {
  Table t({2});
  EXPECT_EQ(t.game.GetRound(), 1);
  EXPECT_TRUE(t.game.AcceptsInput());
  EXPECT_TRUE(t.game.IsGameUnstarted());
  t.RollAndWait();
  // The roll number is that of the next roll, not of the last one: 1 before the first roll, 2
  // after it and 4 once all three are used.
  EXPECT_EQ(t.game.GetRollNumber(), 2);
  for (int d = 0; d < 5; ++d) {
    EXPECT_GE(t.game.Die(d).face, 1);
    EXPECT_LE(t.game.Die(d).face, 6);
    EXPECT_EQ(t.game.Die(d).kept, 0);
    EXPECT_TRUE(t.game.Die(d).shown);
  }
  EXPECT_TRUE(t.game.AcceptsInput());
  EXPECT_FALSE(t.game.IsGameUnstarted());
}

TEST(Game, KeptDiceKeepTheirFacesOverARoll) {
  Table t({2});
  t.RollAndWait();
  t.game.MakeMove(kMoveDie, 1);
  t.game.MakeMove(kMoveDie, 3);
  const int16_t f1 = t.game.Die(1).face, f3 = t.game.Die(3).face;
  EXPECT_EQ(t.game.GetKeptCount(), 2);
  // Two passes are enough, taking the roll number from 2 to 3 to 4; the 20 only bounds the loop if
  // a roll should fail to advance it.
  for (int i = 0; i < 20; ++i) {
    t.RollAndWait();
    if (t.game.GetRollNumber() == 4)
      break;
  }
  EXPECT_EQ(t.game.Die(1).face, f1);
  EXPECT_EQ(t.game.Die(3).face, f3);
  // Keep slots are handed out in the order of keeping: die 1 was kept first and has slot 0, die 3
  // has slot 1.
  EXPECT_EQ(t.game.Die(1).keepSlot, 0);
  EXPECT_EQ(t.game.Die(3).keepSlot, 1);
}

TEST(Game, TheCupIconRefusesAFourthRollAndARollWithEveryDieKept) {
  Table t({2});
  t.RollAndWait();
  for (int d = 0; d < 5; ++d)
    t.game.MakeMove(kMoveDie, d);
  // The result tells what the press did: 0 is a refusal with a message, 2 allows a roll, and 1, in
  // the last test here, starts a new game.
  EXPECT_EQ(t.game.CheckCupIconPress(), 0);
  EXPECT_EQ(t.host.messages.back(), "SID_YACHT_ALLDICEKEPT");
  // Key 8 is Backspace. It releases the last die kept, which leaves four kept and one to roll, so
  // the next press is accepted.
  t.game.CupIconKey(8);
  t.host.RunUntilIdle(t.game);
  EXPECT_EQ(t.game.GetKeptCount(), 4);
  EXPECT_EQ(t.game.CheckCupIconPress(), 2);
  // These are the second and third rolls, which bring the roll number to 4, where the icon refuses
  // for a different reason than before.
  t.RollAndWait();
  t.RollAndWait();
  EXPECT_EQ(t.game.GetRollNumber(), 4);
  EXPECT_EQ(t.game.CheckCupIconPress(), 0);
  EXPECT_EQ(t.host.messages.back(), "SID_YACHT_THREEROLLS");
}

TEST(Game, DigitKeysKeepTheFirstDieInPlayOfTheirFaceAndBackspaceReleasesTheLastKept) {
  Table t({2});
  t.RollAndWait();
  t.game.CupIconKey(8); // nothing kept: nothing happens
  EXPECT_EQ(t.game.GetKeptCount(), 0);
  SetDice(t.game, {3, 5, 3, 1, 6});
  t.game.CupIconKey('3');
  EXPECT_EQ(t.game.Die(0).kept, 1);
  // Die 0 is already kept, so the search for a 3 passes it over and takes die 2.
  t.game.CupIconKey('3');
  EXPECT_EQ(t.game.Die(2).kept, 1);
  // Both threes are kept by now, so the key finds no die in play and the count stays at 2. The key
  // 4 below matches no face at all.
  t.game.CupIconKey('3');
  EXPECT_EQ(t.game.GetKeptCount(), 2);
  t.game.CupIconKey('4');
  EXPECT_EQ(t.game.GetKeptCount(), 2);
  t.game.CupIconKey(8);
  EXPECT_EQ(t.game.Die(2).kept, 0);
  EXPECT_EQ(t.game.Die(0).kept, 1);
}

TEST(Game, ScoringWritesTheScoreAndAUsedCategoryNeitherScoresNorAdvances) {
  Table t({2, 1});
  t.RollAndWait();
  SetDice(t.game, {2, 2, 2, 5, 6});
  t.game.MakeMove(kMoveScore, kYacht, 0); // does not fit: 0, and used
  EXPECT_EQ(t.game.Player(0).scores[kYacht], 0);
  EXPECT_TRUE(t.game.Die(0).shown);
  // Nothing has ticked since the move, so the state it asked for is still pending in the host and
  // can be read here.
  EXPECT_EQ(t.host.nextState, kStateNextTurn);
  EXPECT_TRUE(t.game.highlight.shown);
  // Wiping the pending state makes an advance by the next move show up: it would set nextState
  // again.
  t.host.nextState = -1;
  t.host.wakeAt = -1;
  t.game.MakeMove(kMoveScore, kYacht, 0);
  EXPECT_EQ(t.host.nextState, -1);
  EXPECT_EQ(t.game.Player(0).GetTotal(), 0);
  t.game.MakeMove(kMoveScore, kTwos, 99); // a wrong expectation is traced, the real score kept
  // The three twos in 2, 2, 2, 5, 6 make 6, whatever the caller passed.
  EXPECT_EQ(t.game.Player(0).scores[kTwos], 6);
  EXPECT_NE(t.host.trace.find("*** Score check failed."), std::string::npos);
}

TEST(Game, EmptySeatsArePassedOverAndAnEmptyCurrentSeatDropsMoves) {
  Table t({2, 0, 1});
  t.RollAndWait();
  t.game.MakeMove(kMoveScore, kChoice, t.game.GetOpenCategoryScore(kChoice));
  t.host.RunUntilIdle(t.game); // the computer at seat 2 plays, then seat 0 waits again
  EXPECT_EQ(t.game.GetCurrentSeat(), 0);
  EXPECT_EQ(t.game.GetRound(), 2);
  EXPECT_EQ(t.game.Player(1).GetTotal(), 0);
  // An open category holds -1, so counting the others tells how often the computer at seat 2 has
  // scored: once, in round 1.
  int scored = 0;
  for (int c = 0; c < kNumCategories; ++c)
    scored += t.game.Player(2).scores[c] != -1;
  EXPECT_EQ(scored, 1);
  // The seat empties while it is its turn, so the move has no player to act for and is dropped
  // with a trace.
  t.host.kinds[0] = 0;
  t.game.MakeMove(kMoveDie, 0);
  EXPECT_NE(t.host.trace.find("Player is gone -- not doing move."), std::string::npos);
}

TEST(Game, PlacesOrderEqualTotalsByTheHigherSeat) {
  // Places are unique even for equal totals. With 120, 150, 120 seat 1 is first, and of the two
  // 120s seat 2 gets place 2 and seat 0 place 3. The tied flag is set just for a shared highest
  // total: the 120s don't get it, the two 40s above 10 and 5 do.
  struct Case {
    std::initializer_list<int> kinds, totals;
    int places[4];
    bool tied[4];
  } cases[] = {
      {{2, 1, 1}, {120, 150, 120}, {3, 1, 2}, {false, false, false}},
      {{2, 1}, {150, 150}, {3, 1}, {true, true}}, // two seats: second place is reported as 3
      {{2, 1, 1, 1}, {10, 40, 40, 5}, {3, 2, 1, 4}, {false, true, true, false}},
      {{2}, {77}, {1}, {false}},
  };
  for (const Case &c : cases) {
    Table t(c.kinds);
    t.SetTotals(c.totals);
    // The arrays always have four entries, but only those of the listed seats are compared.
    for (int s = 0; s < int(c.kinds.size()); ++s) {
      bool tied = false;
      EXPECT_EQ(t.game.GetPlace(s, &tied), c.places[s]) << "seat " << s;
      EXPECT_EQ(tied, c.tied[s]) << "seat " << s << " totals " << t.game.Player(0).GetTotal() << " " << t.game.Player(1).GetTotal();
    }
  }
}

namespace {
// Plays the person's turns by scoring the first open category at once.
void PlayToTheEnd(Table &t) {
  // The 200 turns are a bound against a game that never ends. If the game stops taking input
  // early, the loop leaves and the caller's IsGameOver check fails.
  for (int turns = 0; turns < 200 && !t.game.IsGameOver(); ++turns) {
    if (!t.game.AcceptsInput())
      break;
    // At roll number 1 the dice haven't been rolled this turn, and a score needs their faces.
    if (t.game.GetRollNumber() == 1)
      t.RollAndWait();
    ScoreFirstOpenCategory(t.game);
    t.host.RunUntilIdle(t.game);
  }
}
} // namespace

TEST(Game, ASoloGameCountsInPlayedAverageHighAndLowButNeverAsAWinOrTie) {
  {
    Table solo({2});
    PlayToTheEnd(solo);
    ASSERT_TRUE(solo.game.IsGameOver());
    const YachtSettings s = ReadSettings(solo.host.blocks[0]);
    EXPECT_EQ(s.played, 1);
    EXPECT_EQ(s.withOpponent, 0);
    EXPECT_EQ(s.won + s.tied, 0);
    EXPECT_EQ(s.high, solo.game.Player(0).GetTotal());
    EXPECT_EQ(s.low, solo.game.Player(0).GetTotal());
    EXPECT_DOUBLE_EQ(s.average, solo.game.Player(0).GetTotal());
    // One entry, for seat 0: the statistics are written once in the whole game.
    EXPECT_EQ(solo.host.writes, std::vector<int>{0});
    EXPECT_EQ(solo.game.Player(0).sumOfTotals, solo.game.Player(0).GetTotal());
    EXPECT_EQ(solo.game.gamesCompleted, 1);
  }
}

TEST(Game, ATiedTwoSeatGameCountsATieAndNoWinAnimation) {
  Table t({2, 2});
  // All categories but Choice are used up with 0, so each seat's final total is its Choice score
  // alone.
  for (int s = 0; s < 2; ++s)
    for (int c = 0; c < kNumCategories; ++c)
      t.game.Player(s).scores[c] = c == kChoice ? -1 : 0;
  YachtSettings before;
  // One earlier game is on record with average 0, so a 25 now must give (0 + 25) / 2 = 12.5.
  before.played = 1;
  before.low = 0;
  WriteSettings(before, t.host.blocks[0]);
  WriteSettings(before, t.host.blocks[1]);
  // Fast-forward to round 12 by scoring Choice in both seats each round with equal dice.
  while (!t.game.IsGameOver()) {
    ASSERT_TRUE(t.game.AcceptsInput());
    t.RollAndWait();
    SetDice(t.game, {5, 5, 5, 5, 5});
    const int seat = t.game.GetCurrentSeat();
    if (t.game.GetRound() < 12)
      t.game.Player(seat).scores[kChoice] = -1;
    t.game.MakeMove(kMoveScore, kChoice, 25);
    // Choice must be open again for the next round, since a used category doesn't score or advance
    // the turn. In round 12 it stays used, and its 25 is the final total.
    if (t.game.GetRound() < 12)
      t.game.Player(seat).scores[kChoice] = -1;
    t.host.RunUntilIdle(t.game);
  }
  EXPECT_EQ(t.game.Player(0).GetTotal(), 25);
  EXPECT_EQ(t.game.Player(1).GetTotal(), 25);
  for (int s = 0; s < 2; ++s) {
    const YachtSettings st = ReadSettings(t.host.blocks[s]);
    EXPECT_EQ(st.played, 2);
    EXPECT_EQ(st.tied, 1);
    EXPECT_EQ(st.won, 0);
    EXPECT_EQ(st.low, 25); // the former 0 meant none yet
    EXPECT_DOUBLE_EQ(st.average, 12.5);
  }
  EXPECT_TRUE(t.game.cupIcon.shown); // play again, with no win animation in between
  EXPECT_EQ(t.game.cupIcon.view, kPlayAgainView);
}

TEST(Game, ThePlayAgainPressStartsANewGame) {
  Table t({2});
  PlayToTheEnd(t);
  ASSERT_TRUE(t.game.IsGameOver());
  EXPECT_EQ(t.game.CheckCupIconPress(), 1);
  // The press only asks for the new game; the ticks carry it out and bring it to the first turn's
  // wait.
  t.host.RunUntilIdle(t.game);
  EXPECT_FALSE(t.game.IsGameOver());
  EXPECT_EQ(t.game.GetRound(), 1);
  EXPECT_EQ(t.game.Player(0).GetTotal(), 0);
  EXPECT_TRUE(t.game.AcceptsInput());
}
