#include "ChessTestSupport.h"

#include <set>

namespace {
class ChessRulesTest : public ChessEngineTest {};

TEST_F(ChessRulesTest, InsufficientMaterial) {
  struct Case {
    const char *fen;
    bool draw;
  } cases[] = {
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", true},
      {"4k3/8/8/8/8/8/8/3BK3 w - - 0 1", true},
      {"4k3/8/8/8/8/8/8/3NK3 b - - 0 1", true},
      {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", false},
      {"4k3/8/8/8/8/8/8/2NNK3 w - - 0 1", false},
      {"4k3/4p3/8/8/8/8/8/3BK3 w - - 0 1", false},
  };
  for (const Case &c : cases) {
    Load(c.fen);
    EXPECT_EQ(core.HasInsufficientMaterial(), c.draw) << c.fen;
    EXPECT_EQ(core.GetGameState() == CHESS_DRAW_MATERIAL, c.draw) << c.fen;
  }
}

TEST_F(ChessRulesTest, RepetitionCountsFromTheSecondRecordEntry) {
  for (int round = 0; round < 3; ++round)
    Play({"g1f3", "g8f6", "f3g1", "f6g8"});
  EXPECT_FALSE(core.IsGameOver());
  EXPECT_EQ(core.repetitionCount, 2);
  Play({"g1f3", "g8f6", "f3g1", "f6g8"});
  EXPECT_EQ(core.GetGameState(), CHESS_DRAW_REPETITION);
  EXPECT_EQ(core.repetitionCount, 3);
}

// A placement counts whenever it comes back, whichever side is then to move. White's king
// walks a triangle (e1-e2-d1-e1) while Black's steps e8-e7-e8: the placement after the 19th
// half-move (Ke2, Ke7) stood so after the 2nd, 7th and 14th, three times before, so the
// 19th half-move draws; no placement before it had come back three times.
TEST_F(ChessRulesTest, AKingsTrianglePlacementCountsAtEveryDistance) {
  Load("4k2r/8/8/8/8/8/8/R3K3 w - - 0 1");
  const char *const white[] = {"e1e2", "e2d1", "d1e1"}, *const black[] = {"e8e7", "e7e8"};
  for (int ply = 1; ply <= 19; ++ply) {
    Play({ply % 2 ? white[ply / 2 % 3] : black[(ply / 2 - 1) % 2]});
    EXPECT_EQ(core.GetGameState(), ply < 19 ? CHESS_IN_PROGRESS : CHESS_DRAW_REPETITION) << "half-move " << ply;
  }
  EXPECT_EQ(core.repetitionCount, 3);
}

TEST_F(ChessRulesTest, RepeatedChecksMakeItPerpetual) {
  for (int round = 0; round < 4; ++round)
    Play({"g1f3", "g8f6", "f3g1", "f6g8"});
  core.checkHistory[core.moveNumber - 1] = core.checkHistory[core.moveNumber - 3] = 1;
  EXPECT_EQ(core.GetGameState(), CHESS_DRAW_PERPETUAL);
}

TEST_F(ChessRulesTest, APawnMoveEndsTheRepetitionWalk) {
  for (int round = 0; round < 3; ++round)
    Play({"g1f3", "g8f6", "f3g1", "f6g8"});
  Play({"e2e4", "e7e5"});
  for (int round = 0; round < 2; ++round)
    Play({"g1f3", "g8f6", "f3g1", "f6g8"});
  EXPECT_FALSE(core.IsGameOver());
  EXPECT_EQ(core.GetGameState(), CHESS_IN_PROGRESS);
}

// Plays quiet piece moves that never return to an earlier placement.
void PlayWithoutRepeating(ChessCore &core, int plies) {
  std::set<std::string> seen;
  for (int i = 0; i < plies; ++i) {
    const int side = core.GetWhoseTurn();
    const int n = ChessMoveGen::GenerateMoves(side, 2);
    const std::vector<ChessMove> moves(moveTable[2], moveTable[2] + n);
    bool played = false;
    for (const ChessMove &m : moves) {
      if (m.cap != EMPTY || PieceType(chessPos.gameBoard[m.from]) == CHESS_PAWN || (m.flags & (MOVE_CASTLE_KING | MOVE_CASTLE_QUEEN)))
        continue;
      ChessUndo undo;
      if (!ChessPosition::MakeMove(side, m, undo))
        continue;
      const std::string placement = ChessFen::Format(1 - side).substr(0, ChessFen::Format(1 - side).find(' ') + 2);
      ChessPosition::UnmakeMove(undo);
      if (seen.count(placement))
        continue;
      seen.insert(placement);
      ASSERT_TRUE(core.PlayMove(side, m.from, m.to));
      core.ToggleTurn();
      played = true;
      break;
    }
    ASSERT_TRUE(played) << "no fresh move at ply " << i;
  }
}

TEST_F(ChessRulesTest, FiftyMoveRuleAtOneHundredHalfMoves) {
  Load("r3k3/8/8/8/8/8/8/R3K3 w - - 0 1");
  PlayWithoutRepeating(core, 99);
  EXPECT_FALSE(core.IsGameOver());
  PlayWithoutRepeating(core, 1);
  EXPECT_EQ(core.moveNumber - core.fiftyBase, 100);
  EXPECT_EQ(core.GetGameState(), CHESS_DRAW_FIFTY);
}

// A pawn move taken back leaves the fifty-move count where it stood before the move: after
// 98 quiet half-moves, h2-h3 and its take-back, two more quiet half-moves make the hundredth
// and draw. Were the base left at the taken-back move, the draw would come 99 half-moves late.
TEST_F(ChessRulesTest, ATakenBackPawnMoveDoesNotPutOffTheFiftyMoveDraw) {
  Load("r3k3/8/8/8/8/8/7P/R3K3 w - - 0 1");
  PlayWithoutRepeating(core, 98);
  ASSERT_EQ(core.GetWhoseTurn(), CHSWHITE);
  Play({"h2h3"});
  EXPECT_EQ(core.moveNumber - core.fiftyBase, 0);
  core.TakeBack();
  core.SetWhoseTurn(CHSWHITE);
  ASSERT_EQ(core.moveNumber, 98);
  EXPECT_EQ(chessPos.gameBoard[55], WPAWN) << "the pawn is back on h2";
  PlayWithoutRepeating(core, 1);
  EXPECT_EQ(core.GetGameState(), CHESS_IN_PROGRESS);
  PlayWithoutRepeating(core, 1);
  EXPECT_EQ(core.GetGameState(), CHESS_DRAW_FIFTY);
}

TEST_F(ChessRulesTest, MatesAndStalemateThroughPlayedMoves) {
  Play({"f2f3", "e7e5", "g2g4", "d8h4"});
  EXPECT_EQ(core.lastMove.flags & (MOVE_MATE | MOVE_CHECK), MOVE_MATE);
  EXPECT_EQ(core.GetGameState(), CHESS_WHITE_MATED);

  engine.NewGame();
  Play({"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7"});
  EXPECT_EQ(core.GetGameState(), CHESS_BLACK_MATED);

  Load("k7/8/1Q6/8/8/8/8/7K w - - 0 1");
  Play({"b6c7"});
  EXPECT_EQ(core.GetGameState(), CHESS_STALEMATE);
}

TEST_F(ChessRulesTest, ASetUpPositionCanStartStalemated) {
  Load("k7/2Q5/8/8/8/8/8/7K b - - 0 1");
  EXPECT_EQ(core.GetGameState(), CHESS_STALEMATE);
  EXPECT_EQ(engine.GetBlackMove(), nullptr);
}

// A recorded game judged as the room judges it: after each move and before the turn is
// toggled. Its last move leaves the mover (White) without a move while Black has 61, which
// is no stalemate; the engine still answers.
TEST_F(ChessRulesTest, TheMoverWithoutAMoveBeforeTheTurnIsToggledIsNoStalemate) {
  const std::vector<std::string> game = {
      "b2b4", "f7f5", "a2a4", "b8c6", "d2d3", "c6b4", "c1d2", "b4c6", "d2h6", "g8h6", "e2e3", "h6g4", "g1f3", "g4f6",
      "f3g5", "e7e6", "d1c1", "d7d5", "b1d2", "f8d6", "c1a3", "d6a3", "h2h4", "a3b2", "a1d1", "h7h5", "f1e2", "a7a5",
      "e1g1", "g7g6", "g1h2", "d8d6", "h2g1", "e6e5", "d2e4", "d5e4", "e2h5", "g6h5", "c2c3", "e4d3", "g5e4", "f5e4",
      "f2f3", "b2c3", "d1b1", "e4f3", "g1f2", "f3g2", "b1b4", "g2f1", "f2f1", "a5b4", "f1g1", "a8a4", "g1g2", "h8g8",
      "g2h1", "a4a2", "e3e4"};
  for (const std::string &t : game) {
    const int side = core.GetWhoseTurn();
    ASSERT_TRUE(core.PlayMove(side, ChessFen::ParseSquare(t.substr(0, 2)), ChessFen::ParseSquare(t.substr(2, 2)))) << t;
    ASSERT_EQ(core.GetGameState(), CHESS_IN_PROGRESS) << "after " << t;
    ASSERT_EQ(core.SideToMove(), 1 - side) << t;
    core.ToggleTurn();
  }
  EXPECT_EQ(chessPos.gameBoard[ChessFen::ParseSquare("h1")], WKING);
  EXPECT_EQ(chessPos.side[CHSBLACK].pieceTypeCt[CHESS_QUEEN], 1) << "the promoted queen was taken";
  EXPECT_EQ(ChessMoveGen::CountLegalMoves(CHSBLACK, 2), 61);
  EXPECT_FALSE(ChessMoveGen::HasLegalMoveAt(CHSWHITE, 2));
  EXPECT_EQ(core.GetGameState(), CHESS_IN_PROGRESS);
  EXPECT_NE(engine.GetBlackMove(), nullptr);
}

TEST_F(ChessRulesTest, BothKingsInCheckIsReported) {
  Load("4k3/8/8/8/8/8/4R3/4K2r w - - 0 1");
  EXPECT_EQ(core.GetGameState(), CHESS_BOTH_IN_CHECK);
}

// A set-up position whose side not to move stands in check is over like two kings in
// check: its king is never there to be taken. With that side to move it is a plain check.
TEST_F(ChessRulesTest, ASetUpKingInCheckOnTheSideNotToMoveEndsTheGame) {
  const struct {
    const char *fen;
    int state;
  } cases[] = {
      {"4k3/8/8/8/8/8/4R3/4K3 w - - 0 1", CHESS_BOTH_IN_CHECK},
      {"4k3/8/8/8/8/8/4R3/4K3 b - - 0 1", CHESS_IN_PROGRESS},
      {"4k3/4r3/8/8/8/8/8/4K3 b - - 0 1", CHESS_BOTH_IN_CHECK},
      {"4k3/4r3/8/8/8/8/8/4K3 w - - 0 1", CHESS_IN_PROGRESS},
  };
  for (const auto &c : cases) {
    Load(c.fen);
    EXPECT_EQ(core.GetGameState(), c.state) << c.fen;
    EXPECT_EQ(core.GetGameState(), c.state) << "asked again: " << c.fen;
  }
}

TEST_F(ChessRulesTest, DrawsResignationAndTheOpening) {
  Load("4k3/8/8/8/8/8/8/QQQQK3 w - - 0 1");
  core.inOpening = true;
  EXPECT_FALSE(core.WantsDraw(CHSWHITE));
  EXPECT_FALSE(core.WantsDraw(CHSBLACK));
  core.inOpening = false;
  EXPECT_TRUE(core.WantsDraw(CHSBLACK));
  EXPECT_FALSE(core.WantsDraw(CHSWHITE));
  EXPECT_TRUE(core.AnswerDrawOffer(CHSWHITE));
  EXPECT_EQ(core.gameState, CHESS_DRAW_AGREED);
  core.Resign(1);
  EXPECT_EQ(core.gameState, CHESS_BLACK_RESIGNED);
  core.Resign(0);
  EXPECT_EQ(core.gameState, CHESS_WHITE_RESIGNED);
}

TEST_F(ChessRulesTest, MovePredicates) {
  Load("r3k3/8/8/1N6/8/8/8/4K3 w - - 0 1");
  Play({"b5c7"});
  EXPECT_TRUE(core.KnightFork());

  Load("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
  Play({"a1a8"});
  EXPECT_TRUE(core.LastMoveGaveCheck());
  EXPECT_FALSE(core.LastMoveSkewersKingQueen());
}

TEST_F(ChessRulesTest, SkewerWinsTheQueenBehindTheKing) {
  Load("8/4q3/8/4k3/8/8/8/R5K1 w - - 0 1");
  Play({"a1e1"});
  EXPECT_TRUE(core.LastMoveSkewersKingQueen());
  EXPECT_TRUE(core.LastMoveWinsOnLine());
}

TEST_F(ChessRulesTest, OpeningRemarks) {
  Play({"a2a3"});
  EXPECT_TRUE(core.FlankOpeningMove());
  Play({"h7h5"});
  EXPECT_TRUE(core.FlankOpeningMove());
  Play({"e2e4"});
  EXPECT_FALSE(core.FlankOpeningMove());

  Load("4k3/8/8/8/8/1P1P4/2P5/4K3 w - - 0 1");
  core.inOpening = false;
  EXPECT_FALSE(core.LastMoveTripledPawns());
  Load("4k3/8/8/8/8/1P6/1Pp5/1B2K3 w - - 0 1");
  Play({"b1c2"});
  EXPECT_FALSE(core.LastMoveTripledPawns());
  Load("4k3/8/8/8/2p5/1P6/2P5/2P1K3 w - - 0 1");
  Play({"b3c4"});
  EXPECT_TRUE(core.LastMoveTripledPawns());
}
} // namespace
