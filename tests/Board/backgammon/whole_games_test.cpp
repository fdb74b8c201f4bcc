// Whole games of seeded marked moves, both sides, to their end and their score.
#include "backgammon_test_support.h"

#include "backgammon/rules/BackMoves.h"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

// A winner of -1 marks a game that stopped without one, which the test reports with its seed.
struct GameEnd {
  int winner = -1, points = 0, turns = 0;
};

GameEnd PlayGame(uint32_t seed, bool firstLegalOnly) {
  std::mt19937 rng(seed);
  // All throws and choices draw from one generator, so a seed repeats its game with the same
  // standard library.
  auto die = [&] { return std::uniform_int_distribution<int>(1, 6)(rng); };
  BackPosition p = BackPosition::Initial();
  int one = die(), two = die();
  while (one == two) one = die(), two = die();
  p.mover = one > two ? 0 : 1; // the higher opening die moves first with the opening roll
  p.SetRoll(one, two);
  GameEnd end;
  for (end.turns = 1; end.turns < 2000; ++end.turns) {
    // One move a pass: the position is analysed again after every move until the turn or the game
    // is over.
    for (;;) {
      BoardMarks marks;
      TurnFlags flags;
      AnalysePosition(p, marks, flags);
      if (flags.gameWon) {
        end.winner = p.mover;
        end.points = GamePoints(p, 1, false);
        return end;
      }
      if (flags.turnOver) break;
      // LegalSlot names one slot for a destination, so a destination marked twice enters the list
      // once.
      std::vector<MarkedMove> moves;
      for (int from = 0; from <= kBarDark; ++from)
        for (int k = 0; k < 5; ++k)
          if (IsRealPoint(marks[from].dest[k]) && LegalSlot(p, marks, from, marks[from].dest[k]) == k)
            moves.push_back({from, k, marks[from].dest[k]});
      // The random choice below also needs this: size() - 1 would wrap on an empty list.
      if (moves.empty()) return end; // marks that offer nothing although the side can move
      MarkedMove m = firstLegalOnly ? *PlayFirstLegal(p, marks)
                                    : moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
      if (!PlayMarkedMove(p, marks, m.from, m.to)) return end;
    }
    // Reached when the turn ended without a reported win; the break then leaves the winner at -1.
    if (p.StonesOf(p.mover, TrayOf(p.mover)) == kStonesPerSide) break;
    p.mover = OtherColour(p.mover);
    p.SetRoll(die(), die());
  }
  return end;
}

TEST(BackgammonWholeGames, SeededMarkedMovesReachTheEnd) {
  int wins[2] = {};
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    // Seeds 3, 6 and so on to 60, 20 of the 60 games, take the first legal move instead of a
    // random one.
    GameEnd end = PlayGame(seed, seed % 3 == 0);
    ASSERT_NE(end.winner, -1) << "seed " << seed << " stopped after " << end.turns << " turns";
    EXPECT_GE(end.points, 1);
    EXPECT_LE(end.points, 3);
    ++wins[end.winner];
  }
  EXPECT_GT(wins[0], 0);
  EXPECT_GT(wins[1], 0);
}

} // namespace
} // namespace backgammon
