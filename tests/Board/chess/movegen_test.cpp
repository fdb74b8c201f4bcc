/*
 * Loads positions given as FEN text and compares the generator's move lists, castling tests,
 * captures onto one square and attack tests with hand-picked answers. The generator calls take no
 * board, so each case loads its position first and then asks. Lists land in a row of the shared
 * moveTable, and only the first n entries, n being the returned count, belong to the latest call.
 */
#include "ChessTestSupport.h"

namespace {
// Copies the row out as text, so a list stays usable after a later call writes the same row.
std::vector<std::string> Moves(int side, int ply = 0) {
  const int n = ChessMoveGen::GenerateMoves(side, ply);
  std::vector<std::string> texts;
  for (int i = 0; i < n; ++i)
    texts.push_back(ChessFen::MoveText(moveTable[ply][i]));
  return texts;
}


// Whole vectors are compared, so a changed order fails as well as a wrong set: 4 knight moves,
// then 16 pawn moves from the a-file to the h-file, the single step before the double.
TEST(ChessMoveGenTest, StartPositionOrderKnightsThenPawnsWithDoubleSteps) {
  LoadPosition("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  const std::vector<std::string> expected = {"b1c3", "b1a3", "g1h3", "g1f3", "a2a3", "a2a4", "b2b3", "b2b4", "c2c3", "c2c4",
                                             "d2d3", "d2d4", "e2e3", "e2e4", "f2f3", "f2f4", "g2g3", "g2g4", "h2h3", "h2h4"};
  EXPECT_EQ(Moves(CHSWHITE), expected);
}

TEST(ChessMoveGenTest, PromotionsAreToTheQueenOnly) {
  LoadPosition("4k3/8/8/8/8/8/1p6/R3K3 b - - 0 1");
  std::vector<std::string> promotions;
  // Promotion text has a fifth character for the piece, as in b2b1q; the king's moves have four
  // and are dropped.
  for (const std::string &m : Moves(CHSBLACK, 1))
    if (m.size() == 5)
      promotions.push_back(m);
  EXPECT_EQ(promotions, (std::vector<std::string>{"b2b1q", "b2a1q"}));
  // Squares count from a8 = 0 along each rank, so b2 is 6 * 8 + 1 = 49.
  const ChessMove *found = ChessMoveGen::FindBlackMove(49, B1);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->extra, BQUEEN);
  EXPECT_EQ(found->flags, MOVE_PROMOTION);
}

TEST(ChessMoveGenTest, EnPassantNeedsTheSquareAndThePawnBeside) {
  struct Case {
    const char *fen;
    bool expected;
  } cases[] = {
      {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", true},
      {"4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", false}, // no en-passant square
      {"4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1", false}, // no pawn beside
  };
  for (const Case &c : cases) {
    LoadPosition(c.fen);
    const std::vector<std::string> moves = Moves(CHSWHITE);
    // A duplicated e5d6 would count 2 and fail the first case.
    EXPECT_EQ(std::count(moves.begin(), moves.end(), "e5d6") == 1, c.expected) << c.fen;
  }
}

TEST(ChessMoveGenTest, CastlingIsGeneratedFromTheBoardAndRefusedInCheck) {
  LoadPosition("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1");
  std::vector<std::string> moves = Moves(CHSWHITE);
  EXPECT_EQ(std::count(moves.begin(), moves.end(), "e1g1") + std::count(moves.begin(), moves.end(), "e1c1"), 2);
  EXPECT_TRUE(ChessMoveGen::CanCastleWhiteKingSide());
  EXPECT_TRUE(ChessMoveGen::CanCastleWhiteQueenSide());

  LoadPosition("4k3/8/8/8/8/8/4r3/R3K2R w KQ - 0 1"); // in check from e2
  moves = Moves(CHSWHITE);
  // The generator still lists castling while the king is in check; the CanCastle tests are what
  // refuse it.
  EXPECT_EQ(std::count(moves.begin(), moves.end(), "e1g1"), 1);
  EXPECT_FALSE(ChessMoveGen::CanCastleWhiteKingSide());
  EXPECT_FALSE(ChessMoveGen::CanCastleWhiteQueenSide());

  LoadPosition("4k3/8/8/8/8/8/8/Rr2K2R w KQ - 0 1"); // b1 may be attacked, but must be empty
  moves = Moves(CHSWHITE);
  EXPECT_EQ(std::count(moves.begin(), moves.end(), "e1c1"), 0);
  LoadPosition("4k3/8/8/8/8/8/1r6/R3K2R w KQ - 0 1"); // b1 attacked: still allowed
  EXPECT_TRUE(ChessMoveGen::CanCastleWhiteQueenSide());
}

TEST(ChessMoveGenTest, CapturesOntoASquareRespectBlockersAndSkipKings) {
  LoadPosition("4k3/8/8/3r4/8/3P4/3Q4/3RK3 w - - 0 1");
  // Square 27 is d5 (3 * 8 + 3). The d3 pawn blocks queen and rook, and itself attacks only c4 and
  // e4.
  EXPECT_EQ(ChessMoveGen::GenerateWhiteCapturesOn(2, 27), 0); // d5 behind the own pawn
  LoadPosition("4k3/8/8/3r4/4P3/8/3Q4/3RK3 w - - 0 1");
  EXPECT_EQ(ChessMoveGen::GenerateWhiteCapturesOn(2, 27), 2); // queen and pawn; the rook stands behind the queen
}

TEST(ChessMoveGenTest, AttackTestsSeeEveryKindOfAttacker) {
  struct Case {
    const char *fen;
    int square;
    bool byBlack;
  } cases[] = {
      {"4k3/8/8/8/8/5n2/8/4K3 w - - 0 1", E1, true},  // knight
      {"4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", E1, true},  // pawn
      {"4k3/8/8/8/8/8/4p3/4K3 w - - 0 1", E1, false}, // a pawn does not attack ahead
      {"4k3/8/8/b7/8/8/8/4K3 w - - 0 1", E1, true},   // bishop
      {"4k3/8/8/b7/8/2P5/8/4K3 w - - 0 1", E1, false}, // blocked
      {"4q3/8/8/8/8/8/8/4K3 w - - 0 1", E1, true},    // queen on the file
      {"8/8/8/8/8/8/3k4/4K3 w - - 0 1", E1, true},    // king next to it
  };
  for (const Case &c : cases) {
    LoadPosition(c.fen);
    EXPECT_EQ(ChessMoveGen::IsAttackedByBlack(c.square), c.byBlack) << c.fen;
  }
}

TEST(ChessMoveGenTest, TheMoveTableHoldsTheWorstSetUpPosition) {
  // Twelve spread queens: more than 200 moves for one ply.
  LoadPosition("3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/3Q4/1Q4Q1/k3Q2K w - - 0 1");
  ReportedAsserts().clear();
  // The hook has no captures and so reports through the shared list, cleared just before.
  ChessHost::SetAssert([](const char *expression, const char *, int) { ReportedAsserts().push_back(expression); });
  const int n = ChessMoveGen::GenerateWhiteMoves(0);
  EXPECT_GT(n, 200);
  EXPECT_LE(n, MAXMOVES);
  EXPECT_EQ(std::count(ReportedAsserts().begin(), ReportedAsserts().end(), "gmi<MAXMOVES"), 0);
  // The hook stays installed until replaced, so it is taken out before other tests run.
  ChessHost::SetAssert(nullptr);
}
} // namespace
