// The engine's chosen move is always one of the legal moves, also in check, at every level
// and search depth.
#include "ChessTestSupport.h"

#include "chess/ChessLegality.h"

#include <set>
#include <string>

namespace {
std::set<std::string> LegalMoveTexts(int side) {
  std::set<std::string> texts;
  const int ply = MAXPLY - 1;
  const int n = ChessMoveGen::GenerateMoves(side, ply);
  for (int i = 0; i < n; ++i) {
    ChessUndo undo;
    if (ChessPosition::MakeMove(side, moveTable[ply][i], undo)) {
      ChessPosition::UnmakeMove(undo);
      texts.insert(ChessFen::MoveText(moveTable[ply][i]));
    }
  }
  return texts;
}

class ChessSearchLegality : public ChessEngineTest {};

TEST_F(ChessSearchLegality, TheChosenMoveIsLegalInCheckAtEveryLevelAndDepth) {
  const char *const positions[] = {
      "5r2/5ppp/8/1pp1Bp1B/2p5/5QPP/1k3P1K/R7 b - - 8 38", // check by the bishop on e5
      "4k3/8/8/8/8/8/4q3/4K3 w - - 0 1",                  // the queen beside the king
      "r1bqkbnr/pppp1Qpp/2n5/4p3/4P3/8/PPPP1PPP/RNB1KBNR b KQkq - 0 3",   // only the king takes
      "4k3/8/8/8/1b6/8/PPP5/R3K3 w Q - 0 1",               // a bishop's check, blocks
      "8/8/8/3k4/8/8/3R4/3K4 b - - 0 1",                   // a rook's check in the end game
      "4k3/8/5N2/8/8/8/P7/4K3 b - - 0 1",                  // a knight's check
  };
  for (const char *fen : positions)
    for (int level = 0; level < 3; ++level)
      for (int depth = 1; depth <= 6; ++depth) {
        Load(fen);
        core.SetLevel(level);
        core.SetSearchDepth(depth);
        const int side = core.GetWhoseTurn();
        const std::set<std::string> legal = LegalMoveTexts(side);
        const ChessMove *move = side == CHSWHITE ? engine.GetWhiteMove() : engine.GetBlackMove();
        ASSERT_NE(move, nullptr) << fen;
        EXPECT_TRUE(legal.count(ChessFen::MoveText(*move))) << fen << " level " << level << " depth " << depth
                                                            << " chose " << ChessFen::MoveText(*move);
      }
}
} // namespace
