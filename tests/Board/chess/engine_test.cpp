/*
 * Tests the engine as a caller uses it, then the hooks of ChessHost beneath it. A move takes three
 * steps: GetWhiteMove or GetBlackMove chooses one, MakeMove plays it, and SetSideToMove hands over
 * the turn; PlayItself repeats them until a game ends. The ChessHost tests run without the
 * fixture, so they install and clear the global hooks themselves.
 */
#include "ChessTestSupport.h"

#include <algorithm>
#include <cstring>

namespace {
class ChessFacadeTest : public ChessEngineTest {};

TEST_F(ChessFacadeTest, RefusedMovesTouchNothing) {
  int32_t previous[64];
  // 77 is a marker: if it survives, the engine has not written to the array.
  std::fill(std::begin(previous), std::end(previous), 77);
  engine.SetPreviousPositionTarget(previous);
  const Digest before = TakeDigest();
  EXPECT_EQ(engine.MakeMove(CHSWHITE, 52, 52), nullptr);
  EXPECT_EQ(engine.MakeMove(CHSWHITE, 52, 28), nullptr); // e2-e5
  EXPECT_EQ(engine.MakeMove(CHSBLACK, 52, 36), nullptr); // not Black's pawn
  EXPECT_EQ(TakeDigest(), before);
  EXPECT_EQ(engine.GetSideToMove(), CHSWHITE);
  EXPECT_EQ(previous[0], 77);

  const ChessMove *made = engine.MakeMove(CHSWHITE, 52, 36);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->piece, WPAWN);
  EXPECT_EQ(engine.GetSquare(36), WPAWN);
  // The target receives the board as it was before the move, so it equals the initial position
  // although the pawn now stands on square 36.
  EXPECT_TRUE(std::equal(std::begin(previous), std::end(previous), std::begin(initialBoard)));
}

TEST_F(ChessFacadeTest, NoEngineMoveOnceTheGameIsOver) {
  Load("k7/2Q5/8/8/8/8/8/7K b - - 0 1");
  EXPECT_EQ(engine.GetBlackMove(), nullptr);
  Load("k7/1Q6/1K6/8/8/8/8/8 b - - 0 1");
  EXPECT_EQ(engine.GetBlackMove(), nullptr);
  EXPECT_EQ(engine.GetGameState(), CHESS_BLACK_MATED);

  engine.NewGame();
  // After four rounds the starting position stands for the fifth time, with White to move.
  for (int round = 0; round < 4; ++round)
    Play({"g1f3", "g8f6", "f3g1", "f6g8"});
  EXPECT_EQ(engine.GetWhiteMove(), nullptr);
  EXPECT_EQ(engine.GetGameState(), CHESS_DRAW_REPETITION);
}

TEST_F(ChessFacadeTest, PromotePawnCompletesAnUnderPromotion) {
  Load("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
  ASSERT_NE(engine.MakeMove(CHSWHITE, 9, 1), nullptr);
  // MakeMove promotes to a queen by itself; PromotePawn then swaps the piece.
  EXPECT_EQ(engine.GetSquare(1), WQUEEN);
  EXPECT_EQ(engine.PromotePawn(1, WKNIGHT), 0);
  EXPECT_EQ(engine.GetSquare(1), WKNIGHT);
  EXPECT_EQ(chessPos.side[CHSWHITE].material, 300);
  // The queen on b8 checked the king on e8 along the rank and a knight there does not, so the
  // flags must be worked out anew; the rook below brings the check back.
  EXPECT_EQ(core.lastMove.flags, 0);
  engine.PromotePawn(1, WROOK);
  EXPECT_NE(core.lastMove.flags & MOVE_CHECK, 0);
}

// Whole games of the engine against itself at one level.
int PlayItself(ChessEngine &engine, int level, int maxPlies) {
  engine.NewGame();
  engine.GetCore()->SetLevel(level);
  for (int ply = 0; ply < maxPlies; ++ply) {
    if (const int state = engine.GetGameState(); state != CHESS_IN_PROGRESS)
      return state;
    const int side = engine.GetSideToMove();
    const ChessMove *move = side == CHSWHITE ? engine.GetWhiteMove() : engine.GetBlackMove();
    if (!move)
      return engine.GetGameState();
    // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns void.
    EXPECT_NE(engine.MakeMove(side, move->from, move->to), nullptr);
    engine.SetSideToMove(1 - side);
  }
  return engine.GetGameState();
}

class ChessSelfPlayTest : public ChessEngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChessSelfPlayTest, GamesEndWithAStateCode) {
  static uint32_t seed;
  // A fixed seed per level makes the games repeatable. It must not be 0, or the generator would
  // stay at 0.
  seed = 12345u + GetParam();
  ChessHost::SetRandom([](int n) {
    seed = static_cast<uint32_t>(uint64_t{seed} * 16807u % 2147483647u);
    return static_cast<int>(seed % static_cast<uint32_t>(n));
  });
  const int state = PlayItself(engine, GetParam(), 1500);
  RecordProperty("plies", core.moveNumber);
  EXPECT_GE(state, CHESS_BLACK_MATED);
  EXPECT_LE(state, CHESS_DRAW_PERPETUAL);
  EXPECT_TRUE(ReportedAsserts().empty()) << ReportedAsserts().front();
}

INSTANTIATE_TEST_SUITE_P(Levels, ChessSelfPlayTest, ::testing::Values(0, 1, 2));

TEST(ChessHostTest, DefaultRandomIsTheMinimalStandardGenerator) {
  ChessHost::SetRandom(nullptr);
  ChessHost::SeedRandom(1);
  // The divisor exceeds any state of the generator, so the remainder is the state itself.
  EXPECT_EQ(ChessHost::Random(2147483647), 16807);
  EXPECT_EQ(ChessHost::Random(2147483647), 282475249);
  EXPECT_EQ(ChessHost::Random(2147483647), 1622650073);
  EXPECT_EQ(ChessHost::Random(0), 0);
  ChessHost::SeedRandom(1);
  EXPECT_EQ(ChessHost::Random(100), 16807 % 100);
}

// The remainder for any divisor, kept or changed between calls, is the plain one.
TEST(ChessHostTest, DefaultRandomRemaindersForEveryDivisor) {
  ChessHost::SetRandom(nullptr);
  ChessHost::SeedRandom(77);
  uint32_t state = 77;
  const int divisors[] = {5, 5, 1, 2, 3, 7, 5, 1000, 65537, 2147483647, 5};
  for (int i = 0; i < 20000; ++i) {
    // In each run of 11 calls the first six change the divisor (5, 5, 1, 2, 3, 7) and the last
    // five keep one picked by the run's number, such as 1000 in run 7, counted from 0.
    const int n = divisors[i % 11 < 6 ? i % 11 : (i / 11) % 11];
    // The expected state advances on every call, even for divisor 1, where the result is 0 anyway.
    state = static_cast<uint32_t>(uint64_t{state} * 16807u % 2147483647u);
    ASSERT_EQ(ChessHost::Random(n), static_cast<int>(state % static_cast<uint32_t>(n))) << "call " << i << " divisor " << n;
  }
}

TEST(ChessHostTest, DefaultAssertWritesTheReportLine) {
  ChessHost::SetAssert(nullptr);
  ::testing::internal::CaptureStderr();
  ChessHost::Assert("gmi<MAXMOVES", "Board/chessgen", 42);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Assert: gmi<MAXMOVES\tBoard/chessgen\t42\n");
}

TEST(ChessHostTest, HooksReplaceAndRestore) {
  static int pumped = 0;
  ChessHost::SetPump([] { ++pumped; });
  ChessHost::PumpMessages();
  ChessHost::SetPump(nullptr);
  // With the hook removed this call must do nothing, so the count stays at 1.
  ChessHost::PumpMessages();
  EXPECT_EQ(pumped, 1);
  ChessHost::SetRandom([](int n) { return n - 1; });
  EXPECT_EQ(ChessHost::Random(7), 6);
  // The hook would return -1 here, so the 0 comes from ChessHost itself.
  EXPECT_EQ(ChessHost::Random(0), 0);
  ChessHost::SetRandom(nullptr);
}
} // namespace
