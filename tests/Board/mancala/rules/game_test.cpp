// The game through its turn flow: layout from the seed, undo past the computer's sowings
// with the same looks, alternating starts, resignation and the menus, the 999-sowing
// limit, statistics at the end and the comments.
#include "fakehost.h"
#include "mancala/rules/MancalaPits.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
struct Looks {
  std::vector<int> look, pit, x, y;
  bool operator==(const Looks &) const = default;
};
Looks LooksOf(const MancalaGame &g) {
  Looks l;
  for (int k = 0; k < g.stoneTotal; ++k) {
    l.look.push_back(g.stones[k].look);
    l.pit.push_back(g.stones[k].pit);
    l.x.push_back(g.stones[k].x);
    l.y.push_back(g.stones[k].y);
  }
  return l;
}

// The first legal pit of the seat to move.
int FirstPit(const MancalaGame &g) {
  const int base = g.currentPlayer == 0 ? 0 : 7;
  for (int i = 0; i < 6; ++i)
    if (g.CountInPit(base + i) > 0)
      return base + i;
  return -1;
}

class Game : public ::testing::Test {
protected:
  void Start() {
    host.Run(game);
    ASSERT_TRUE(game.humanMayAct || host.scoreDialog);
  }
  // The person sows, and the script runs until the person may act again.
  void PersonSows(int pit) {
    ASSERT_EQ(game.humanMayAct, 1);
    game.PostMove(Sow, 0, static_cast<int16_t>(pit));
    host.Run(game);
  }
  FakeHost host;
  MancalaGame game{host};
};

TEST_F(Game, TheLayoutFollowsTheSeedAndOptions) {
  host.block[2] = 5;
  Start();
  EXPECT_EQ(game.stoneTotal, 60);
  for (int p : {0, 5, 7, 12})
    EXPECT_EQ(game.CountInPit(p), 5);
  EXPECT_EQ(game.CountInPit(6) + game.CountInPit(13), 0);
  EXPECT_EQ(game.seed, host.now);
  EXPECT_TRUE(game.IsFresh());
  const Looks first = LooksOf(game);
  MancalaGame other(host);
  host.nextState = 0;
  host.wake = true;
  host.Run(other);
  EXPECT_EQ(LooksOf(other), first);
}

// A nudge moves a neighbour within 20 away from the dropped stone by 0, 1 or 2 in x and in
// y, wherever it lies: a stone on the pit's left edge (22 left of its middle line) beside
// one dropped 7 to its right goes left, off the spot grid, as often as elsewhere.
TEST_F(Game, ANudgeMovesANeighbourAwayByUpToTwoEvenAtThePitsEdge) {
  Start();
  for (MancalaPiece &stone : game.stones)
    stone.pit = MancalaPiece::kNotPlaced;
  MancalaPiece &edge = game.stones[0], &dropped = game.stones[1];
  edge.pit = dropped.pit = 3;
  int steps[3] = {};
  for (int trial = 0; trial < 60; ++trial) {
    edge.offsetX = 18, edge.offsetY = 50;
    dropped.offsetX = 25, dropped.offsetY = 52;
    ASSERT_TRUE(dropped.NudgeNeighbours(game));
    const int dx = 18 - edge.offsetX, dy = 50 - edge.offsetY;
    ASSERT_GE(dx, 0);
    ASSERT_LE(dx, 2);
    ASSERT_GE(dy, 0) << "away from the dropped stone, which lies lower";
    ASSERT_LE(dy, 2);
    ++steps[dx];
  }
  for (int dx = 0; dx < 3; ++dx)
    EXPECT_GT(steps[dx], 5) << "a step of " << dx << " left";
  // A stone 20 or more away stays.
  edge.offsetX = 18, edge.offsetY = 50;
  dropped.offsetX = 38, dropped.offsetY = 50;
  EXPECT_FALSE(dropped.NudgeNeighbours(game));
  EXPECT_EQ(edge.offsetX, 18);
}

TEST_F(Game, StonesSpreadOverTheirPitAndNudgeTheirNeighbours) {
  Start();
  for (MancalaPiece &stone : game.stones)
    stone.pit = MancalaPiece::kNotPlaced;
  // The first stone lies near the middle of the spot grid, away from its edges.
  game.stones[0].MoveToPit(game, 3);
  EXPECT_NEAR(game.stones[0].offsetX, 40, 7);
  EXPECT_GE(game.stones[0].offsetY, 33);
  EXPECT_LE(game.stones[0].offsetY, 69);
  EXPECT_EQ(game.stones[0].priority, 10);
  host.sounds.clear();
  game.dropSound = 1;
  for (int k = 1; k < 30; ++k)
    game.stones[k].MoveToPit(game, 3);
  game.dropSound = 0;
  EXPECT_EQ(game.stones[29].priority, 10 + 29);
  // A crowded pit nudges: sound 5001 in place of the drop.
  EXPECT_EQ(host.sounds.back(), 5001);
  // Nudged on, they still lie in the pit's bowl, drawn 29 round its middle line.
  for (int k = 0; k < 30; ++k)
    EXPECT_TRUE(mancala::IsInPit(29, mancala::OriginX(3) + game.stones[k].offsetX,
                                 mancala::OriginY(3) + game.stones[k].offsetY, 3))
        << k;
  // A store's grid runs its whole height.
  int lowest = 255, highest = 0;
  for (int k = 30; k < 48; ++k) {
    game.stones[k].MoveToPit(game, 6);
    lowest = std::min<int>(lowest, game.stones[k].offsetY);
    highest = std::max<int>(highest, game.stones[k].offsetY);
  }
  EXPECT_GT(highest - lowest, 80);
}

TEST_F(Game, OneUndoStepsBackOverTheComputersSowingsWithTheSameLooks) {
  Start();
  PersonSows(0); // 4 stones from pit 0: the turn passes to the computer
  ASSERT_EQ(game.humanMayAct, 1);
  const std::vector<int> before = Counts(game);
  const Looks looks = LooksOf(game);
  const int moves = game.moveCount;
  PersonSows(FirstPit(game));
  ASSERT_GT(game.moveCount, moves);
  game.Undo(false);
  host.Run(game);
  EXPECT_EQ(game.moveCount, moves);
  EXPECT_EQ(Counts(game), before);
  EXPECT_EQ(LooksOf(game), looks);
  EXPECT_EQ(game.currentPlayer, 0);
  EXPECT_NE(std::find(host.sounds.begin(), host.sounds.end(), 5001), host.sounds.end());
}

TEST_F(Game, ASowingOutsideTheMoversRowIsRefusedAndTheTurnAskedAgain) {
  Start();
  const std::vector<int> before = Counts(game);
  for (int16_t pit : {8, 6, 40}) {
    game.PostMove(Sow, 0, pit);
    host.Run(game);
    EXPECT_EQ(Counts(game), before) << pit;
    EXPECT_EQ(game.moveCount, 0);
    EXPECT_EQ(game.humanMayAct, 1) << "the person may still move";
  }
  EXPECT_EQ(host.asserts.size(), 3u);
}

TEST_F(Game, WithTwoPersonsUndoRemovesExactlyOneSowing) {
  host.human[1] = true;
  Start();
  PersonSows(0);
  PersonSows(7);
  const int moves = game.moveCount;
  game.Undo(false);
  host.Run(game);
  EXPECT_EQ(game.moveCount, moves - 1);
  EXPECT_EQ(game.currentPlayer, 1);
}

TEST_F(Game, UndoAndCtrlZNeedAPersonsMove) {
  Start();
  EXPECT_FALSE(host.undoMenu);
  EXPECT_FALSE(game.HandleInput(mancala::kKey, 0, 0, 0, 26));
  game.Undo(false); // nothing recorded
  EXPECT_EQ(game.moveCount, 0);
  PersonSows(0);
  EXPECT_TRUE(host.undoMenu);
  EXPECT_TRUE(game.HandleInput(mancala::kKey, 0, 0, 0, 26));
  host.Run(game);
  EXPECT_EQ(game.moveCount, 0);
  EXPECT_TRUE(game.IsFresh());
}

TEST_F(Game, AlternateStartsChangeOnlyAfterAPersonMoved) {
  host.block[0] = 2;
  Start();
  EXPECT_EQ(game.startingPlayer, 0);
  host.nextState = 0; // a new game before the person moved
  host.wake = true;
  Start();
  EXPECT_EQ(game.startingPlayer, 0);
  PersonSows(0);
  for (int expected : {1, 0, 1}) {
    game.Init();
    EXPECT_EQ(game.startingPlayer, expected);
  }
  host.block[0] = 1;
  game.Init();
  EXPECT_EQ(game.startingPlayer, 1);
}

TEST_F(Game, ResignIsOfferedAfterTheThresholdAndEndsWithTheScoreDialog) {
  Start();
  EXPECT_FALSE(host.resignMenu); // threshold 1 with seat 0 starting against the computer
  EXPECT_FALSE(game.HandleInput(mancala::kKey, 0, 0, 0, 'R'));
  PersonSows(0);
  ASSERT_TRUE(host.resignMenu);
  host.answerYes = false;
  EXPECT_TRUE(game.HandleInput(mancala::kKey, 0, 0, 0, 'r'));
  EXPECT_EQ(game.humanMayAct, 1);
  host.answerYes = true;
  EXPECT_TRUE(game.HandleInput(mancala::kKey, 0, 0, 0, 'R'));
  host.Run(game);
  EXPECT_TRUE(host.scoreDialog);
  EXPECT_EQ(game.Winner(), 1);
  ASSERT_FALSE(host.comments.empty());
  EXPECT_EQ(host.comments.back().general, 1091);
  const MancalaSettings s = ReadMancalaSettings(host.seatBlocks[0]);
  EXPECT_EQ(s.played, 1);
  EXPECT_EQ(s.wins, 0);
  host.CloseScoreDialog();
  host.Run(game);
  EXPECT_EQ(game.moveCount, 0);
  EXPECT_TRUE(game.IsFresh());
}

TEST_F(Game, SowingsPastTheListsEndAreNotRecordedAndTurnUndoAndSaveOff) {
  host.human[1] = true;
  Start();
  game.moveCount = kMancalaMaxMoves - 1;
  PersonSows(0);
  EXPECT_EQ(game.moveCount, kMancalaMaxMoves - 1);
  EXPECT_TRUE(game.movesLost);
  EXPECT_FALSE(host.undoMenu);
  EXPECT_FALSE(host.saveMenu);
  EXPECT_EQ(game.humanMayAct, 1); // play goes on
  game.Undo(false);
  EXPECT_EQ(game.moveCount, kMancalaMaxMoves - 1);
}

TEST_F(Game, StatisticsOfAFinishedGame) {
  host.human[1] = true;
  ClearMancalaStatistics(host.seatBlocks[0]);
  Start();
  // A position one sowing from the end: seat 0 takes the last of its row into the store.
  SetPosition(game, {0, 0, 0, 0, 0, 1, 20, 1, 1, 1, 0, 0, 0, 24}, 0);
  game.stoneTotal = 48;
  game.players[0]->largestCapture = 0;
  PersonSows(5);
  ASSERT_TRUE(host.scoreDialog);
  const MancalaSettings s = ReadMancalaSettings(host.seatBlocks[0]);
  EXPECT_EQ(s.played, 1);
  EXPECT_EQ(s.ties, 0);
  EXPECT_EQ(s.wins, 0); // 21 against 27
  EXPECT_EQ(s.highScore, 21);
  EXPECT_EQ(s.highScoreTotal, 48);
  EXPECT_EQ(s.largestCapture, 0); // the first game records it, also 0
  EXPECT_EQ(s.captureTotal, 48);
  EXPECT_EQ(ReadMancalaSettings(host.seatBlocks[1]).wins, 1);
  EXPECT_EQ(host.writes[0], 1);
  EXPECT_TRUE(host.comments.empty()); // two persons: nothing is said
}

TEST_F(Game, CommentsOnCapturesByTheirSize) {
  struct Row {
    int opposite;
    size_t said;
    int situation;
  };
  for (const Row &r : {Row{3, 0, -1}, Row{4, 1, 3080}, Row{8, 1, 3081}}) {
    FakeHost h;
    MancalaGame g(h);
    g.Init();
    SetPosition(g, {0, 1, 0, 0, 0, 4, 0, 1, 2, 0, r.opposite, 0, 1, 0}, 0);
    g.selectedPit = 1;
    g.SowStep(0);
    while (g.SowStep(1)) {
    }
    g.ReportEvent(mancala::kEventTurnPasses);
    EXPECT_EQ(h.comments.size(), r.said) << r.opposite;
    if (r.said) {
      EXPECT_EQ(h.comments[0].situation, r.situation);
    }
    EXPECT_NE(std::find(h.traces.begin(), h.traces.end(), "Capture comment\n"), h.traces.end());
    EXPECT_TRUE(h.wake);
  }
}
} // namespace
