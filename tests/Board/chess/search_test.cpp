#include "ChessTestSupport.h"

#include "win32/time.h"

#include <cstring>

namespace {
class ChessSearchTest : public ChessEngineTest {
protected:
  void TearDown() override {
    compat::SetClock({});
    ChessEngineTest::TearDown();
  }
};

TEST_F(ChessSearchTest, IterationsFollowTheMaximalDepth) {
  Load("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 1");
  struct Case {
    int depth, iterations;
  } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 3}};
  for (const Case &c : cases) {
    core.SetSearchDepth(c.depth);
    core.search.SearchWhiteMove();
    EXPECT_EQ(core.search.iterations, c.iterations) << c.depth;
  }
}

TEST_F(ChessSearchTest, FindsTheMateInOneAtEveryLevel) {
  for (int level = 0; level < 3; ++level) {
    Load("6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1");
    core.SetLevel(level);
    const ChessMove *move = engine.GetWhiteMove();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(ChessFen::MoveText(*move), "a1a8") << level;
    Load("r5k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1");
    core.SetLevel(level);
    move = engine.GetBlackMove();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(ChessFen::MoveText(*move), "a8a1") << level;
  }
}

TEST_F(ChessSearchTest, LeavesThePositionAndTheRecordAsItFoundThem) {
  Load("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
  core.inOpening = false;
  core.inEndGame = true; // the end game appends the search path to the record
  Play({"e1f1", "e8f8"});
  const Digest before = TakeDigest();
  const std::vector<int32_t> history = core.moveHistory;
  core.SetSearchDepth(4);
  core.search.SearchWhiteMove();
  EXPECT_EQ(TakeDigest(), before);
  EXPECT_EQ(core.moveHistory, history);
  EXPECT_EQ(core.search.searchMoves, 0);
  EXPECT_EQ(core.moveNumber, 2);
}

// Black's queen can check for ever: h4-e1+ forces Kg1-h2, e1-h4+ forces Kh2-g1. After three
// rounds the check h4-e1 and its forced answer bring the placement back a third time, a draw
// by repetition. Ahead (queen against rook and two pawns) Black must not take it; behind
// (against two rooks and two pawns) it must. At levels 0 and 1 (depth 2) the forced answer
// is the leaf where the search looks for the repetition.
TEST_F(ChessSearchTest, TheSideAheadAvoidsARepetitionAndTheSideBehindSeeksIt) {
  const struct {
    const char *fen;
    bool blackAhead;
  } cases[] = {
      {"3k4/8/8/R7/7q/5P2/6P1/6K1 b - - 0 1", true},
      {"3k4/8/8/RR6/7q/5P2/6P1/6K1 b - - 0 1", false},
  };
  compat::FakeClock clock; // no time limit cuts a search short
  for (int level = 0; level < 2; ++level)
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(c.fen) + " level " + std::to_string(level));
      Load(c.fen);
      for (int round = 0; round < 3; ++round)
        Play({"h4e1", "g1h2", "e1h4", "h2g1"});
      ASSERT_TRUE(core.inEndGame);
      ASSERT_EQ(core.GetGameState(), CHESS_IN_PROGRESS);
      EXPECT_EQ(core.WantsDraw(CHSBLACK), !c.blackAhead);
      core.SetLevel(level);
      const ChessMove *move = core.search.SearchBlackMove();
      ASSERT_NE(move, nullptr);
      const std::string chosen = ChessFen::MoveText(*move);
      if (c.blackAhead) {
        EXPECT_NE(chosen, "h4e1") << "the side ahead gives the draw away";
      } else {
        EXPECT_EQ(chosen, "h4e1") << "the side behind passes the draw by";
        Play({"h4e1", "g1h2"});
        EXPECT_EQ(core.GetGameState(), CHESS_DRAW_PERPETUAL);
      }
    }
}

TEST_F(ChessSearchTest, StalemateIsWelcomeToTheSideThatWantsTheDraw) {
  Load("4k3/8/8/8/8/8/8/QQQQK3 w - - 0 1");
  core.inOpening = false;
  core.inEndGame = true;
  EXPECT_EQ(core.search.NoMoveScore(CHSBLACK, 1), 8000);
  EXPECT_EQ(core.search.NoMoveScore(CHSWHITE, 1), -8000);
  core.inEndGame = false;
  core.inMiddleGame = true;
  EXPECT_EQ(core.search.NoMoveScore(CHSBLACK, 3), -8015);
}

int pumps = 0;
DWORD fakeNow = 0;

TEST_F(ChessSearchTest, PumpsOnlyEveryFewMilliseconds) {
  Load("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 1");
  pumps = 0;
  ChessHost::SetPump([] { ++pumps; });
  {
    compat::FakeClock frozen(1000);
    core.SetSearchDepth(4);
    core.search.SearchWhiteMove();
    EXPECT_EQ(pumps, 0);
  }
  fakeNow = 0;
  compat::SetClock([] { return fakeNow += 1; }); // one millisecond per look
  core.search.SearchWhiteMove();
  EXPECT_GT(pumps, 0);
  EXPECT_LT(static_cast<uint64_t>(pumps) * 100, core.search.nodes);
}

TEST_F(ChessSearchTest, TheTimeLimitStopsDeepening) {
  Load("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 1");
  fakeNow = 0;
  compat::SetClock([] { return fakeNow += 40000; }); // forty seconds per look
  core.SetSearchDepth(6);
  const ChessMove *move = core.search.SearchWhiteMove();
  EXPECT_EQ(core.search.iterations, 1);
  ChessUndo undo;
  EXPECT_TRUE(ChessPosition::MakeWhiteMove(*move, undo));
  ChessPosition::UnmakeMove(undo);
}
} // namespace

TEST_F(ChessSearchTest, AmongEqualScoresTheMoveGeneratedLastWins) {
  // Black can only push the h pawn, and either push is mated at once: both score alike.
  Load("k7/2K4p/8/8/8/4B3/8/3R4 b - - 0 1");
  core.inOpening = false;
  core.inMiddleGame = true;
  std::vector<std::string> legal;
  const int n = ChessMoveGen::GenerateMoves(CHSBLACK, 0);
  for (int i = 0; i < n; ++i) {
    ChessUndo undo;
    if (ChessPosition::MakeMove(CHSBLACK, moveTable[0][i], undo)) {
      legal.push_back(ChessFen::MoveText(moveTable[0][i]));
      ChessPosition::UnmakeMove(undo);
    }
  }
  ASSERT_EQ(legal.size(), 2u);
  core.SetSearchDepth(2);
  const ChessMove *move = core.search.SearchBlackMove();
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(ChessFen::MoveText(*move), legal.back());
}

TEST_F(ChessSearchTest, TheRecaptureStepScoresIllegalRecapturesAsUnplayable) {
  const auto score = [&](const char *fen, bool search) {
    Load(fen);
    core.inOpening = core.inMiddleGame = false;
    core.inEndGame = true;
    if (!search)
      return core.weights.ScoreLeaf(CHSBLACK);
    core.search.captureTarget = ChessFen::ParseSquare("e5");
    return core.search.CaptureSearch(1, 1, CHSBLACK, -8000, 8000);
  };
  // No black piece reaches e5: the plain leaf score.
  EXPECT_EQ(score("3k4/8/8/4R3/8/8/8/7K b - - 0 1", true), score("3k4/8/8/4R3/8/8/8/7K b - - 0 1", false));
  // The knight could take but is pinned to its king: every recapture is refused.
  EXPECT_EQ(score("3k4/3n4/8/4R3/8/8/8/3R3K b - - 0 1", true), 8000);
  // A free knight takes, and the step below values the position after it.
  EXPECT_EQ(score("3k4/3n4/8/4R3/8/8/8/7K b - - 0 1", true), score("3k4/8/8/4n3/8/8/8/7K b - - 0 1", false));
}
