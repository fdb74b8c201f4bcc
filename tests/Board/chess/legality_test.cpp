// Legality without making the move agrees with MakeMove on every move of random games
// from positions full of pins, checks, castling and en passant.
#include "chess/ChessLegality.h"

#include "ChessTestSupport.h"

#include <random>

namespace {
// Counts legal moves by trying them. It reads the first n records of the ply's row, so they must
// have been generated for this position; a refused move needs no unmake.
int MadeLegal(int side, int ply, int n) {
  int legal = 0;
  ChessUndo undo;
  for (int i = 0; i < n; ++i)
    if (ChessPosition::MakeMove(side, moveTable[ply][i], undo)) {
      ChessPosition::UnmakeMove(undo);
      ++legal;
    }
  return legal;
}

TEST(ChessLegalityTest, AgreesWithMakeMoveAlongRandomGames) {
  const char *starts[] = {
      "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
      "8/8/8/K2pP2r/8/8/8/7k w - d6 0 1",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
      "4k3/8/8/8/1b6/8/3N4/4K2r w - - 0 1",
  };
  // The fixed seed replays the same games in every run.
  std::mt19937 random(11);
  int positions = 0;
  for (const char *fen : starts)
    for (int game = 0; game < 20; ++game) {
      ChessFenPosition position = LoadPosition(fen);
      int side = position.side;
      for (int move = 0; move < 60; ++move) {
        const Digest before = TakeDigest();
        const int n = ChessMoveGen::GenerateMoves(side, 0);
        // Built once for the position and asked about each generated move, so every trial move
        // must be unmade before the next question.
        const ChessLegality legality(side);
        std::vector<int> legal;
        ChessUndo undo;
        for (int i = 0; i < n; ++i) {
          const ChessMove m = moveTable[0][i];
          const bool made = ChessPosition::MakeMove(side, m, undo);
          if (made)
            ChessPosition::UnmakeMove(undo);
          ASSERT_EQ(legality.IsLegal(m), made) << fen << " move " << ChessFen::MoveText(m);
          if (made)
            legal.push_back(i);
        }
        ASSERT_EQ(ChessMoveGen::CountLegalMoves(side, 1), int(legal.size())) << fen;
        ASSERT_EQ(TakeDigest(), before);
        ++positions;
        // Mate or stalemate: there is no move to continue with.
        if (legal.empty())
          break;
        ChessMoveGen::GenerateMoves(side, 0);
        // This move is not unmade: it carries the game on to the next position.
        ASSERT_TRUE(ChessPosition::MakeMove(side, moveTable[0][legal[random() % legal.size()]], undo));
        side = 1 - side;
      }
    }
  // Six starts, 20 games and 60 moves allow at most 7200 positions; the floor shows that early
  // endings did not leave the comparison with little to check.
  EXPECT_GT(positions, 3000);
}

TEST(ChessLegalityTest, CountsInCheckAndPinnedPositions) {
  // For example, the pinned rook in the second case can go to c1, b1 or take on a1, the pawn has 2
  // moves and the king 3, which makes 8.
  struct Case {
    const char *fen;
    int legal;
  } const cases[] = {
      {"4k3/8/8/8/1b6/8/3N4/4K2r w - - 0 1", 2},     // in check from the rook, the knight pinned
      {"4k3/8/8/8/8/8/3P4/r2RK3 w - - 0 1", 8},      // the rook pinned along its rank
      {"8/8/8/K2pP2r/8/8/8/7k w - d6 0 1", 6},       // en passant would expose the king
      {"k7/8/8/8/8/8/5q2/7K w - - 0 1", 0},          // stalemate
  };
  for (const Case &c : cases) {
    ChessFenPosition position = LoadPosition(c.fen);
    const int n = ChessMoveGen::GenerateMoves(position.side, 0);
    // MadeLegal unmakes what it makes, so the count below sees the same position.
    EXPECT_EQ(MadeLegal(position.side, 0, n), c.legal) << c.fen;
    EXPECT_EQ(ChessMoveGen::CountLegalMoves(position.side, 1), c.legal) << c.fen;
  }
}
} // namespace
