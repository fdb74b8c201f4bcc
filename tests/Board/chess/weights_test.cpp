#include "ChessTestSupport.h"
#include "tests/testshell/scratchfile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {
class ChessWeightsTest : public ChessEngineTest {
protected:
  void MiddleGame() {
    core.inOpening = false;
    core.inMiddleGame = true;
  }
};

TEST_F(ChessWeightsTest, StartPositionScoresMinusTwentyFiveEach) {
  core.weights.Evaluate();
  EXPECT_EQ(core.weights.whiteScore, -25);
  EXPECT_EQ(core.weights.blackScore, -25);
  EXPECT_EQ(core.weights.ScoreLeaf(CHSWHITE), 0);
  ChessHost::SetRandom([](int n) { return n - 1; });
  EXPECT_EQ(core.weights.ScoreLeaf(CHSBLACK), 4);
}

// The colour-flipped board gives the same scores with the sides exchanged, but for the rook
// count, which differs between the colours (below).
TEST_F(ChessWeightsTest, MirroredPositionsScoreAlike) {
  core.weights.SetWeight(W_ROOK_MOBILITY, 0, nullptr);
  const char *const positions[] = {
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "1r4k1/pp3ppp/2n5/8/3R4/8/PPP2PPP/4R1K1 w - - 0 1",
      "r4rk1/1b3ppp/p7/1p6/3q4/1B3Q2/PP3PPP/2R2RK1 w - - 0 1",
  };
  for (const char *fen : positions) {
    Load(fen);
    MiddleGame();
    core.weights.Evaluate();
    const int32_t white = core.weights.whiteScore, black = core.weights.blackScore;
    int32_t flipped[64];
    for (int sq = 0; sq < 64; ++sq)
      flipped[(7 - sq / 8) * 8 + sq % 8] = -chessPos.gameBoard[sq];
    ChessPosition::SetBoard(flipped);
    ChessPosition::RebuildPieceLists();
    core.weights.Evaluate();
    EXPECT_EQ(core.weights.whiteScore, black) << fen;
    EXPECT_EQ(core.weights.blackScore, white) << fen;
  }
}

// A rook's mobility, counted by hand along its four rays. White's rook counts every empty
// square and the first occupied one when it is an enemy; Black's counts only the first
// occupied square of each ray, of either colour.
TEST_F(ChessWeightsTest, RookMobilityIsCountedByColour) {
  const struct {
    const char *fen;
    int side;
    int32_t count;
  } cases[] = {
      // Black rook d5: north d6 d7 d8 empty (nothing), south d4 d3 to the pawn on d2 (1),
      // west c5 to the knight on b5 (1), east e5 f5 to its own pawn on g5 (1).
      {"7k/8/8/1N1r2p1/8/8/3P4/6K1 b - - 0 1", CHSBLACK, 3},
      // The same mirrored for White: 3 up to the pawn on d7, 3 down to the edge, 2 up to the
      // knight on b4, 2 before its own pawn on g4.
      {"6k1/3p4/8/8/1n1R2P1/8/8/7K w - - 0 1", CHSWHITE, 10},
      // Black rook a8 with nothing on its rays counts nothing.
      {"r7/8/8/8/8/8/1k6/6K1 b - - 0 1", CHSBLACK, 0},
  };
  for (const auto &c : cases) {
    Load(c.fen);
    MiddleGame();
    core.weights.Evaluate();
    const int32_t with = c.side == CHSWHITE ? core.weights.whiteScore : core.weights.blackScore;
    core.weights.SetWeight(W_ROOK_MOBILITY, 0, nullptr);
    core.weights.Evaluate();
    const int32_t without = c.side == CHSWHITE ? core.weights.whiteScore : core.weights.blackScore;
    core.weights.SetWeight(W_ROOK_MOBILITY, 1, nullptr);
    EXPECT_EQ(with - without, c.count) << c.fen;
  }
}

TEST_F(ChessWeightsTest, OnlyTheFirstDoubledFileCounts) {
  // Two pawns on the c-file and three on the f-file.
  Load("4k3/8/8/5P2/2P2P2/2P2P2/8/4K3 w - - 0 1");
  MiddleGame();
  core.weights.SetWeight(W_KING_OPEN_FILE, 0, "x");
  core.weights.Evaluate();
  int32_t squares = 0;
  for (const int sq : {34, 42, 29, 37, 45})
    squares += centreWeight[sq];
  EXPECT_EQ(core.weights.whiteScore, squares - 2);
}

TEST_F(ChessWeightsTest, EndGameLeavesMaterialAndTheRandomPart) {
  Load("4k3/8/8/8/8/8/PP6/R3K3 w - - 0 1");
  core.inOpening = false;
  core.inEndGame = true;
  EXPECT_EQ(core.weights.ScoreLeaf(CHSWHITE), 700);
  EXPECT_EQ(core.weights.whiteScore, 0);
}

TEST_F(ChessWeightsTest, DevelopmentTermNeedsAllFourMinorPiecesOut) {
  core.weights.SetWeight(W_DEVELOPMENT, 100, nullptr);
  Load("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RN1QK1NR w KQkq - 0 1");
  core.weights.Evaluate();
  const int32_t bishopsOut = core.weights.whiteScore;
  Load("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/R2QK2R w KQkq - 0 1");
  core.weights.Evaluate();
  // Knights off the rim gain 20 and the bonus adds 100.
  EXPECT_EQ(core.weights.whiteScore, bishopsOut + 20 + 100);
}

TEST_F(ChessWeightsTest, SetWeightCutsALongName) {
  const std::string name(50, 'n');
  core.weights.SetWeight(40, 7, name.c_str());
  EXPECT_EQ(std::string(core.weights.slots[40].name), name.substr(0, kWeightNameSize - 1));
  EXPECT_EQ(core.weights.slots[41].value, 0);
  EXPECT_EQ(ReportedAsserts(), std::vector<std::string>{"strlen(vName) < 40"});
  core.weights.SetWeight(MAX_TVAR, 1, "x");
  EXPECT_EQ(ReportedAsserts().back(), "(0<=var) && (var<MAX_TVAR)");
}

TEST_F(ChessWeightsTest, TextFormRoundTrip) {
  const ScratchFile scratch("chess_weights_test.txt"); // suites of two checkouts may run at once
  const std::filesystem::path file = scratch.path();
  ASSERT_TRUE(core.weights.SaveWeights(file.string().c_str()));
  std::ifstream in(file);
  std::string line;
  for (int i = 0; i <= W_RANDOM_NUDGE; ++i)
    std::getline(in, line);
  EXPECT_EQ(line, "5 \t;random leaf nudge");
  in.close();
  {
    std::ofstream shortFile(file);
    shortFile << "-9 \t;Pawns doubled\n-8\n";
  }
  ASSERT_TRUE(core.weights.LoadWeights(file.string().c_str()));
  EXPECT_EQ(core.weights.slots[0].value, -9);
  EXPECT_EQ(core.weights.slots[1].value, -8);
  EXPECT_EQ(core.weights.slots[2].value, 3);
  EXPECT_STREQ(core.weights.slots[1].name, "Pawns tripled");
  std::filesystem::remove(file);
  EXPECT_FALSE(core.weights.LoadWeights(file.string().c_str()));
}
} // namespace
