/*
 * Tests the bookkeeping the core does around a move: captured counts, the fifty-move base, the
 * move record, the game phase and the search depth. Positions come from a new game or from Load;
 * Play makes each move and toggles the turn, and TakeBack must restore what the move changed. The
 * fixture's random part of 0 makes the level 0 scores exact.
 */
#include "ChessTestSupport.h"

namespace {
class ChessCoreTest : public ChessEngineTest {};

TEST_F(ChessCoreTest, NewGameStartsInTheOpening) {
  EXPECT_TRUE(core.inOpening);
  EXPECT_EQ(core.gameState, CHESS_IN_PROGRESS);
  for (int type = CHESS_PAWN; type <= CHESS_QUEEN; ++type) {
    EXPECT_EQ(core.GetWhiteCaptured(type), 0);
    EXPECT_EQ(core.GetBlackCaptured(type), 0);
  }
}

TEST_F(ChessCoreTest, LevelZeroFirstMoveScores) {
  struct Case {
    const char *move;
    int score;
  } cases[] = {{"e2e4", 38}, {"d2d4", 28}, {"g1f3", 22}, {"b1c3", 20}, {"e2e3", -43}};
  for (const Case &c : cases) {
    const std::string t = c.move;
    // Scoring takes a full move record, so the squares are first looked up among White's generated
    // moves.
    const ChessMove *move = ChessMoveGen::FindWhiteMove(ChessFen::ParseSquare(t.substr(0, 2)), ChessFen::ParseSquare(t.substr(2)));
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(core.FirstMoveScore(*move), c.score) << c.move;
  }
  core.SetLevel(0);
  const ChessMove *chosen = engine.GetWhiteMove();
  ASSERT_NE(chosen, nullptr);
  // With no random part the best first-move score wins: 38 for e2e4 against 28 for d2d4.
  EXPECT_EQ(ChessFen::MoveText(*chosen), "e2e4");
  EXPECT_EQ(chosen->piece, WPAWN);
}

TEST_F(ChessCoreTest, ARefusedCaptureChangesNothing) {
  Load("4k3/8/8/8/8/8/3p4/3rK3 w - - 0 1"); // the pawn on d2 is covered by the rook on d1
  // A set-up position counts missing pieces as captured, so the count need not start at 0 and is
  // compared with its earlier value.
  const int before = core.GetBlackCaptured(CHESS_PAWN);
  // Square 51 is d2: squares run from a8 = 0, so rank 2 starts at 48 and file d adds 3.
  EXPECT_FALSE(core.PlayWhiteMove(E1, 51));
  EXPECT_EQ(core.GetBlackCaptured(CHESS_PAWN), before);
  EXPECT_EQ(core.moveNumber, 0);
}

TEST_F(ChessCoreTest, TakeBackOfEnPassantLowersOnlyThePawnCount) {
  Load("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
  int before[6];
  for (int type = CHESS_PAWN; type <= CHESS_QUEEN; ++type)
    before[type] = core.GetBlackCaptured(type);
  Play({"e5d6"});
  EXPECT_EQ(core.GetBlackCaptured(CHESS_PAWN), before[CHESS_PAWN] + 1);
  core.TakeBack();
  for (int type = CHESS_PAWN; type <= CHESS_QUEEN; ++type)
    EXPECT_EQ(core.GetBlackCaptured(type), before[type]);
  // The captured pawn must return to d5, square 27, not to d6 where the capturing pawn landed.
  EXPECT_EQ(chessPos.gameBoard[27], BPAWN);
}

TEST_F(ChessCoreTest, TakeBackRestoresTheFiftyMoveBase) {
  Play({"e2e4", "g8f6", "g1f3", "b8c6"});
  // The base is the move number just after the latest pawn move. The three knight moves leave it
  // at 1, so 4 - 1 = 3 moves count towards the limit; d2d4 as fifth move sets it to 5.
  EXPECT_EQ(core.fiftyBase, 1);
  Play({"d2d4"});
  EXPECT_EQ(core.fiftyBase, 5);
  core.TakeBack();
  EXPECT_EQ(core.fiftyBase, 1);
  for (int i = 0; i < 4; ++i)
    core.TakeBack();
  EXPECT_EQ(core.fiftyBase, 0);
  EXPECT_EQ(core.moveNumber, 0);
}

TEST_F(ChessCoreTest, TheRecordGrowsWithLongGames) {
  // The same positions come back 80 times, yet PlayMove accepts the moves: repetition is no reason
  // for it to refuse one.
  for (int round = 0; round < 80; ++round)
    Play({"g1f3", "g8f6", "f3g1", "f6g8"});
  EXPECT_EQ(core.moveNumber, 320);
  EXPECT_EQ(core.GetLastFrom(), ChessFen::ParseSquare("f6"));
  EXPECT_EQ(core.GetLastTo(), G8);
  for (int i = 0; i < 320; ++i)
    core.TakeBack();
  EXPECT_FALSE(core.HasTakeBack());
  for (int sq = 0; sq < 64; ++sq)
    EXPECT_EQ(chessPos.gameBoard[sq], initialBoard[sq]);
}

TEST_F(ChessCoreTest, SetUpDerivesCapturedCountsAndCastling) {
  Load("4k3/8/8/8/8/2PPPPPP/1NNNBB2/R2QK2R w KQ - 0 1");
  // White has 6 pawns and 3 knights. The third knight gives 2 - 3 = -1, and the pawn count is 1
  // rather than 2, which fits one missing pawn having become that knight.
  EXPECT_EQ(core.GetWhiteCaptured(CHESS_PAWN), 1);
  EXPECT_EQ(core.GetWhiteCaptured(CHESS_KNIGHT), -1);
  EXPECT_EQ(core.GetWhiteCaptured(CHESS_BISHOP), 0);
  EXPECT_EQ(core.GetWhiteCaptured(CHESS_ROOK), 0);
  EXPECT_EQ(core.GetWhiteCaptured(CHESS_QUEEN), 0);

  int32_t board[64];
  std::copy(std::begin(initialBoard), std::end(initialBoard), board);
  board[H8] = EMPTY;
  engine.SetBoard(board);
  core.SetUpPositionForSide(CHSBLACK);
  // Castling is derived from the board alone here: the empty h8 marks Black's king rook as moved,
  // and 0 means that nothing is lost.
  EXPECT_EQ(chessPos.side[CHSBLACK].castle, KING_ROOK_MOVED);
  EXPECT_EQ(chessPos.side[CHSWHITE].castle, 0);
  EXPECT_EQ(core.GetBlackCaptured(CHESS_ROOK), 1);
  EXPECT_EQ(core.GetWhiteCaptured(CHESS_PAWN), 0); // 15 pieces besides the king: nothing counted
  EXPECT_EQ(core.GetWhoseTurn(), CHSBLACK);
}

TEST_F(ChessCoreTest, MiddleGameTurnsIntoEndGameAtLevelTwo) {
  std::vector<std::string> trace;
  static std::vector<std::string> *sink;
  // The hook cannot capture the local trace, so it reaches it through a static pointer; TearDown
  // removes the hook before another test runs.
  sink = &trace;
  ChessHost::SetDebug([](const char *text) { sink->push_back(text); });
  core.endDepth = 5;
  // Black has 2840 and loses its knight.
  Load("rqb1k3/pppppppp/8/8/8/1n6/PPPPPPPP/RNBQKBNR w KQ - 0 1");
  // The phase is forced after Load, so the test starts in the middle game whatever the set-up
  // chose.
  core.inOpening = false;
  core.inMiddleGame = true;
  // The knight is worth 300, so Black drops to 2540; the change of phase then takes endDepth as
  // the search depth.
  Play({"a2b3"});
  EXPECT_TRUE(core.inEndGame);
  EXPECT_EQ(core.search.maxDepth, 5);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "Entering END game.\n"), trace.end());
}

TEST_F(ChessCoreTest, TakeBackWithNothingToTakeOnlyTraces) {
  std::vector<std::string> trace;
  static std::vector<std::string> *sink;
  sink = &trace;
  ChessHost::SetDebug([](const char *text) { sink->push_back(text); });
  core.TakeBack();
  ASSERT_EQ(trace.size(), 3u);
  EXPECT_EQ(trace[0], "reached end of undo list.\n");
  // A failed take-back must not flip the turn.
  EXPECT_EQ(core.GetWhoseTurn(), CHSWHITE);
}

TEST_F(ChessCoreTest, LevelsSetTheirDepths) {
  const int expected[3] = {2, 3, 4};
  for (int level = 0; level < 3; ++level) {
    core.SetLevel(level);
    EXPECT_EQ(core.search.maxDepth, expected[level]);
  }
  // Depths outside 1 to 6 are clamped to the nearer end, not refused.
  core.SetSearchDepth(-3);
  EXPECT_EQ(core.search.maxDepth, 1);
  core.SetSearchDepth(9);
  EXPECT_EQ(core.search.maxDepth, 6);
}
} // namespace
