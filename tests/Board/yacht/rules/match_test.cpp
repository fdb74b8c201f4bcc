// Whole games without a window: one to four seats, computers at every skill, people that
// score the first open category.
#include "fakehost.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace yacht;

namespace {
// Plays a game to its end; the person seats roll once and score their best open category.
bool PlayGame(FakeHost &host, YachtGame &game) {
  game.NewGame();
  // Each pass makes one roll or one score, so 2000 is far more than a game needs and only stops
  // one that hangs.
  for (int steps = 0; steps < 2000 && !game.IsGameOver(); ++steps) {
    host.RunUntilIdle(game);
    if (game.IsGameOver())
      break;
    // The host is idle, yet the game is neither over nor waiting for a person: it is stuck, which
    // the caller sees as false.
    if (!game.AcceptsInput())
      return false;
    EXPECT_FALSE(host.HasChildScript());
    if (game.GetRollNumber() == 1) {
      game.RollFromIcon();
      continue;
    }
    // Finds the open category with the highest score. The comparison is strict, so of equal scores
    // the lowest index wins.
    int best = -1;
    for (int c = 0; c < kNumCategories; ++c)
      if (game.IsCategoryOpen(c) && (best < 0 || game.GetOpenCategoryScore(c) > game.GetOpenCategoryScore(best)))
        best = c;
    game.EnableInput(false);
    game.MakeMove(kMoveScore, best, game.GetOpenCategoryScore(best));
  }
  // The loop can end with the closing states still due; they run here, so the caller sees the
  // play-again icon.
  host.RunUntilIdle(game);
  return game.IsGameOver();
}

void CheckFinished(FakeHost &host, YachtGame &game) {
  // Round 13 is the mark of an ended game: twelve rounds, one per category, have been played.
  EXPECT_EQ(game.GetRound(), 13);
  for (int s = 0; s < kNumSeats; ++s) {
    if (!host.kinds[s])
      continue;
    for (int c = 0; c < kNumCategories; ++c) {
      const int score = game.Player(s).scores[c];
      EXPECT_GE(score, 0) << "seat " << s << " category " << c;
      EXPECT_TRUE(IsPossibleScore(c, score));
    }
  }
  // The message is built only when the check fails, so front() isn't called on an empty list.
  EXPECT_TRUE(host.asserts.empty()) << host.asserts.front();
}
} // namespace

TEST(Match, OneToFourSeatsOfPeopleAndComputersPlayTwelveRoundsToTheEnd) {
  const int layouts[][4] = {{2, 0, 0, 0}, {1, 0, 0, 0}, {2, 1, 0, 0}, {2, 1, 1, 0}, {2, 1, 1, 1}, {2, 2, 1, 0},
                            {1, 1, 1, 1}, {2, 0, 0, 1}, {2, 2, 2, 2}};
  for (int skill : {1, 2, 3})
    for (const auto &kinds : layouts) {
      // The seed follows from the case, which makes a failure repeatable: skill 2 with {2, 1, 0,
      // 0} gives 194 + 7 + 0 = 201.
      FakeHost host(uint32_t(skill * 97 + kinds[1] * 7 + kinds[3]));
      for (int s = 0; s < 4; ++s)
        host.kinds[s] = kinds[s];
      host.SetSkill(skill);
      YachtGame game(host);
      ASSERT_TRUE(PlayGame(host, game)) << "skill " << skill;
      CheckFinished(host, game);
      EXPECT_TRUE(game.cupIcon.shown);
      EXPECT_EQ(game.gamesCompleted, 1);
    }
}

TEST(Match, TheDemonstrationPlaysEverySeatAsTheComputer) {
  FakeHost host(5);
  host.demo = true;
  for (int s = 0; s < 4; ++s)
    host.kinds[s] = 2;
  YachtGame game(host);
  game.NewGame();
  // One run must reach the end although all seats are of kind 2: in a demonstration none of them
  // waits for input.
  host.RunUntilIdle(game);
  EXPECT_TRUE(game.IsGameOver());
  CheckFinished(host, game);
  EXPECT_TRUE(host.writes.empty()); // no statistics for a demonstration
}

TEST(Match, MeanTotalsPerSkillOver200SeededGames) {
  // Indexed by skill, so entry 0 stays unused.
  double mean[4] = {};
  for (int skill : {1, 2, 3}) {
    long sum = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      FakeHost host(seed * 7919 + uint32_t(skill));
      host.kinds[0] = 1;
      host.SetSkill(skill);
      YachtGame game(host);
      game.NewGame();
      host.RunUntilIdle(game);
      ASSERT_TRUE(game.IsGameOver());
      sum += game.Player(0).GetTotal();
    }
    mean[skill] = sum / 200.0;
    std::printf("skill %d: mean total %.1f over 200 games\n", skill, mean[skill]);
  }
  // The mean of skill 2 is printed but not compared.
  EXPECT_GT(mean[1], 100);
  EXPECT_GT(mean[3], mean[1]);
}
