/*
 * Makes and takes back moves on the one shared position and checks that the board, piece lists,
 * back-references and material stay in step. A digest taken before a move is compared with one
 * taken after its undo or refusal, which catches a field left changed. Moves come from the
 * generator, which also lists ones that MakeMove then refuses.
 */
#include "ChessTestSupport.h"

namespace {
// Board, lists, back-references and materials agree with each other.
void ExpectConsistent() {
  for (int side = 0; side < 2; ++side) {
    const ChessSideState &s = chessPos.side[side];
    int material = 0;
    for (int type = 1; type <= 6; ++type)
      for (int i = 0; i < MAXPIECESOFTYPE; ++i) {
        const int sq = s.pieceList[type][i];
        // Lists are packed: slots below the count hold squares, those from the count on hold -1.
        if (i >= s.pieceTypeCt[type]) {
          EXPECT_EQ(sq, -1);
          continue;
        }
        // Must stop here on a negative square, which would index outside the board in the next
        // lines.
        ASSERT_GE(sq, 0);
        EXPECT_EQ(chessPos.gameBoard[sq], side == CHSWHITE ? type : -type);
        EXPECT_EQ(s.listPos[sq].type, type);
        EXPECT_EQ(s.listPos[sq].slot, i);
        material += pieceValue[type];
      }
    EXPECT_EQ(s.material, material);
  }
  // The loop above follows listed pieces only. This one finds stale back-references, such as one
  // left on the square a piece has moved away from.
  for (int sq = 0; sq < 64; ++sq) {
    const int32_t code = chessPos.gameBoard[sq];
    for (int side = 0; side < 2; ++side) {
      if (code == EMPTY || SideOf(code) != side) {
        EXPECT_EQ(chessPos.side[side].listPos[sq].type, 0) << sq;
      }
    }
  }
}


// The pointer leads into row 0 of the shared table, so it is good only until that row is generated
// again. Null means the move isn't in the list.
const ChessMove *FindByText(int side, const std::string &text) {
  const int n = ChessMoveGen::GenerateMoves(side, 0);
  for (int i = 0; i < n; ++i)
    if (ChessFen::MoveText(moveTable[0][i]) == text)
      return &moveTable[0][i];
  return nullptr;
}

const char *const kMixedPositions[] = {
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 b kq - 0 1",
    "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 1",
    "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
};

TEST(ChessPositionTest, MakeAndUnmakeRestoreEveryField) {
  for (const char *fen : kMixedPositions) {
    const ChessFenPosition p = LoadPosition(fen);
    const Digest before = TakeDigest();
    const int n = ChessMoveGen::GenerateMoves(p.side, 0);
    // A copy keeps the loop independent of the shared table while moves are made on the position.
    const std::vector<ChessMove> moves(moveTable[0], moveTable[0] + n);
    for (const ChessMove &move : moves) {
      ChessUndo undo;
      const bool made = ChessPosition::MakeMove(p.side, move, undo);
      if (made) {
        ExpectConsistent();
        ChessPosition::UnmakeMove(undo);
      }
      // Holds for refused moves too: no UnmakeMove follows those, so MakeMove itself must have
      // restored everything before returning false.
      EXPECT_EQ(TakeDigest(), before) << fen << " " << ChessFen::MoveText(move) << (made ? " made" : " refused");
      ExpectConsistent();
    }
  }
}

TEST(ChessPositionTest, CastlingThroughAnAttackedSquareIsRefusedUntouched) {
  LoadPosition("4k3/8/8/8/8/8/5r2/4K2R w K - 0 1"); // the rook on f2 holds f1
  const Digest before = TakeDigest();
  // The generator lists this castling although f1 is attacked; the refusal comes from making the
  // move.
  const ChessMove *castle = FindByText(CHSWHITE, "e1g1");
  ASSERT_NE(castle, nullptr);
  ChessUndo undo;
  EXPECT_FALSE(ChessPosition::MakeWhiteMove(*castle, undo));
  EXPECT_EQ(TakeDigest(), before);
}

TEST(ChessPositionTest, DoubleStepSetsTheEnPassantSquareForOneMove) {
  LoadPosition("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  ChessUndo undo[2];
  ASSERT_TRUE(ChessPosition::MakeWhiteMove(*FindByText(CHSWHITE, "e2e4"), undo[0]));
  // Row 5, column 4 gives 5 * 8 + 4 = 44. The square is set after any double step, whether or not
  // a capture is possible.
  EXPECT_EQ(chessPos.epSquare, 44); // e3, with no Black pawn beside e4
  ASSERT_TRUE(ChessPosition::MakeBlackMove(*FindByText(CHSBLACK, "g8f6"), undo[1]));
  EXPECT_EQ(chessPos.epSquare, -1);
}

TEST(ChessPositionTest, EnPassantEmptiesTheCapturedPawnsSquareAndTakesItBack) {
  LoadPosition("rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 1");
  const Digest before = TakeDigest();
  const ChessMove *ep = FindByText(CHSWHITE, "e5f6");
  ASSERT_NE(ep, nullptr);
  EXPECT_EQ(ep->flags, MOVE_EN_PASSANT);
  ChessUndo undo;
  ASSERT_TRUE(ChessPosition::MakeWhiteMove(*ep, undo));
  // The captured pawn stands beside the start square, not on the target f6, so making the move
  // must clear a third square.
  EXPECT_EQ(chessPos.gameBoard[29], EMPTY); // f5
  EXPECT_EQ(chessPos.gameBoard[27], BPAWN); // d5 untouched
  EXPECT_EQ(chessPos.side[CHSBLACK].pieceTypeCt[CHESS_PAWN], 7);
  ChessPosition::UnmakeMove(undo);
  EXPECT_EQ(TakeDigest(), before);
}

TEST(ChessPositionTest, PromotionWithCaptureOnA8AndItsTakeBack) {
  LoadPosition("rn2k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
  const Digest before = TakeDigest();
  const ChessMove *promo = FindByText(CHSWHITE, "b7a8q");
  ASSERT_NE(promo, nullptr);
  ChessUndo undo;
  ASSERT_TRUE(ChessPosition::MakeWhiteMove(*promo, undo));
  EXPECT_EQ(chessPos.gameBoard[A8], WQUEEN);
  // The rook on a8 is gone and the knight's 300 remains. Kings add nothing to material, as White's
  // 900 for king and queen also shows.
  EXPECT_EQ(chessPos.side[CHSBLACK].material, 300);
  EXPECT_EQ(chessPos.side[CHSWHITE].material, 900);
  ChessPosition::UnmakeMove(undo);
  EXPECT_EQ(TakeDigest(), before);
}

TEST(ChessPositionTest, RookTakenOnItsCornerLeavesTheBitButNoCastling) {
  LoadPosition("4k2r/8/8/8/8/8/8/4K2R w Kk - 0 1");
  ChessUndo undo;
  ASSERT_TRUE(ChessPosition::MakeWhiteMove(*FindByText(CHSWHITE, "h1h8"), undo));
  // The bit records that the rook moved, and this one was captured without moving. A clear bit
  // therefore doesn't prove the rook is there, and the generator has to look at the corner as
  // well.
  EXPECT_EQ(chessPos.side[CHSBLACK].castle & KING_ROOK_MOVED, 0);
  const int n = ChessMoveGen::GenerateBlackMoves(1);
  for (int i = 0; i < n; ++i)
    EXPECT_EQ(moveTable[1][i].flags & MOVE_CASTLE_KING, 0);
}

TEST(ChessPositionTest, PromoteOnSquareSwapsThePieceInListsAndMaterial) {
  LoadPosition("Q3k3/8/8/8/8/8/8/4K3 b - - 0 1");
  // The queen's 900 must leave the material and the queen list as the knight's 300 enters, without
  // a move being made.
  ChessPosition::PromoteOnSquare(A8, WKNIGHT);
  EXPECT_EQ(chessPos.gameBoard[A8], WKNIGHT);
  EXPECT_EQ(chessPos.side[CHSWHITE].material, 300);
  EXPECT_EQ(chessPos.side[CHSWHITE].pieceTypeCt[CHESS_QUEEN], 0);
  ExpectConsistent();
}

TEST(ChessPositionTest, BoardsBeyondTheListsAreCutNotOverrun) {
  // 64 squares less two kings and one invalid code leave 61 queens, far more than a real game can
  // have.
  int32_t board[64];
  for (int32_t &code : board)
    code = WQUEEN;
  board[0] = BKING;
  board[63] = WKING;
  board[5] = 99; // not a piece code
  ChessPosition::SetBoard(board);
  EXPECT_EQ(chessPos.gameBoard[5], EMPTY);
  // A silent hook takes any assertion raised while the overfull lists are built.
  ChessHost::SetAssert([](const char *, const char *, int) {});
  ChessPosition::RebuildPieceLists();
  ChessHost::SetAssert(nullptr);
  EXPECT_EQ(chessPos.side[CHSWHITE].pieceTypeCt[CHESS_QUEEN], MAXPIECESOFTYPE);
  // Material must match the queens that got a slot, not all those put on the board.
  ExpectConsistent();
}
} // namespace
