// The computer player: whole games between computers at every skill and seat count, and
// the choices the scoring is built to make.
#include "chinesetest.h"
#include "chinesecheckers/rules/ChineseAI.h"
#include "chinesecheckers/rules/ChineseBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {
using namespace chinesetest;

struct GameResult {
  bool finished = false;
  int illegal = 0;
  int passes = 0;
  int turns = 0;
};

GameResult PlayOut(ChineseState &state, ChineseAI &ai, int skill, int maxTurns) {
  GameResult result;
  while (!state.AreAllFinished() && result.turns < maxTurns) {
    const int seat = state.GetPlayerToMove();
    const ChineseMove move = ai.ChooseMove(seat, skill);
    ++result.turns;
    if (move.start == -1) {
      ++result.passes;
      state.Pass(seat);
      continue;
    }
    if (state.GetOwner(move.start) != seat || !state.IsLegalMove(move.start, move.end)) {
      ++result.illegal;
      state.Pass(seat);
      continue;
    }
    state.MakeMove(seat, move);
  }
  result.finished = state.AreAllFinished();
  return result;
}

uint32_t Seed() {
  const char *seed = std::getenv("VOK_TEST_SEED");
  return seed ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)) : 20261227u;
}

TEST(ChineseAI, ComputerGamesFinishWithLegalMovesOnly) {
  ChineseHost::SeedRandom(Seed());
  for (int players : {2, 3, 4, 6})
    for (int skill = 1; skill <= 3; ++skill) {
      Seat(players, 0);
      ChineseState state;
      state.Init();
      StartGame(state);
      ChineseAI ai(state);
      const GameResult r = PlayOut(state, ai, skill, 4000 * players);
      EXPECT_TRUE(r.finished) << players << " players, skill " << skill << " after " << r.turns << " turns";
      EXPECT_EQ(r.illegal, 0) << players << " players, skill " << skill;
      for (int s = 0; s < players; ++s)
        EXPECT_NE(state.GetPlace(s, true), -1);
      EXPECT_NE(state.GetWinner(), -1);
    }
}

TEST(ChineseAI, BetterSkillsFinishInFewerMoves) {
  // The mean over a few two-player games: experts need fewer moves than beginners.
  ChineseHost::SeedRandom(Seed());
  double mean[4] = {};
  for (int skill = 1; skill <= 3; skill += 2)
    for (int game = 0; game < 4; ++game) {
      Seat(2, 0);
      ChineseState state;
      state.Init();
      StartGame(state);
      ChineseAI ai(state);
      ASSERT_TRUE(PlayOut(state, ai, skill, 8000).finished);
      mean[skill] += (state.current.seats[0].moves + state.current.seats[1].moves) / 8.0;
    }
  EXPECT_LT(mean[3], mean[1]);
}

class ChineseAIChoice : public ::testing::Test {
protected:
  void SetUp() override {
    Seat(2, 0);
    gAsserts.clear();
    state.Init();
    StartGame(state);
  }
  void Place(int seat, std::initializer_list<int> points) {
    int i = 0;
    for (int p : points)
      state.current.seats[seat].checkers[i++] = static_cast<int8_t>(p);
  }
  ChineseState state;
  ChineseAI ai{state};
};

TEST_F(ChineseAIChoice, TheLongestJumpIsPlayedAtOnceOutsideTheEndgame) {
  // Seat 0 (south, going north): seat 1's checkers on 50 and 27 let 60 jump to 39, then
  // to 14, four rows nearer the north tip; nothing else gains as much.
  Place(0, {60, 120, 119, 118, 117, 116, 115, 114, 113, 112});
  Place(1, {50, 27, 0, 1, 2, 3, 4, 5, 6, 7});
  for (int skill : {2, 3})
    for (int run = 0; run < 5; ++run)
      EXPECT_EQ(ai.ChooseMove(0, skill), (ChineseMove{60, 14})) << skill;
}

TEST_F(ChineseAIChoice, TheMoveListHoldsEveryMove) {
  // Ten lone checkers in the middle each with all six steps, among many jump landings.
  Place(0, {27, 29, 39, 41, 49, 51, 58, 60, 62, 69});
  Place(1, {28, 40, 50, 59, 61, 70, 71, 79, 80, 81});
  ai.FillWorkingBoard();
  ChineseAI::MoveList list;
  const int n = ai.GenerateMoves(0, list);
  int legal = 0;
  for (int8_t c : state.current.seats[0].checkers)
    for (int end = 0; end < CHINESE_NUM_POINTS; ++end)
      legal += state.IsLegalMove(c, end);
  EXPECT_EQ(n, legal);
  EXPECT_EQ(ChineseAI::CountMoves(list), n);
}

// Seat 0 in its south triangle (111..120) boxed in by the two others of three seats: the
// mouth 102..106 holds seat 1's checkers, the landings of every jump out (89..94) seat 2's.
// One seat's ten checkers cannot do it alone: eleven points must be held.
void BoxInSouth(ChineseState &state) {
  const int8_t south[10] = {111, 112, 113, 114, 115, 116, 117, 118, 119, 120};
  const int8_t mouth[10] = {102, 103, 104, 105, 106, 10, 11, 12, 13, 23};
  const int8_t landings[10] = {89, 90, 91, 92, 93, 94, 19, 20, 21, 22};
  std::copy(std::begin(south), std::end(south), state.current.seats[0].checkers);
  std::copy(std::begin(mouth), std::end(mouth), state.current.seats[1].checkers);
  std::copy(std::begin(landings), std::end(landings), state.current.seats[2].checkers);
}

TEST(ChineseAI, ABoxedInSeatOfThreeGetsNoMove) {
  Seat(3, 0);
  gAsserts.clear();
  ChineseState state;
  state.Init();
  StartGame(state);
  BoxInSouth(state);
  ChineseAI ai(state);
  EXPECT_FALSE(state.HasLegalMove(0));
  for (int end = 0; end < CHINESE_NUM_POINTS; ++end)
    for (int8_t c : state.current.seats[0].checkers)
      ASSERT_FALSE(state.IsLegalMove(c, end)) << int(c) << "->" << end;
  for (int skill = 1; skill <= 3; ++skill)
    EXPECT_EQ(ai.ChooseMove(0, skill).start, -1) << skill;
  EXPECT_TRUE(state.HasLegalMove(1));
  EXPECT_TRUE(state.HasLegalMove(2));
  EXPECT_NE(ai.ChooseMove(1, 2).start, -1);
}

TEST_F(ChineseAIChoice, EndgameScoringAvoidsATrappedTip) {
  // Seat 0's target tip (0) holds seat 1's last checker, which has nowhere better to go
  // while seat 0 stands around it; seat 0 prefers moves that let it out.
  Place(1, {0, 120, 119, 118, 117, 116, 115, 114, 113, 112});
  Place(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 15});
  ai.skill = 3;
  ai.FillWorkingBoard();
  EXPECT_TRUE(ai.IsEndgame(0));
  const ChineseMove move = ai.ChooseMove(0, 3);
  ASSERT_NE(move.start, -1);
  EXPECT_TRUE(state.IsLegalMove(move.start, move.end));
}

TEST_F(ChineseAIChoice, CommentsOnAFinishingMoveOnlyForTheFirstToFinish) {
  Seat(2, 1);
  state.SetUpGame();
  for (ChineseSeatRecord &seat : state.current.seats)
    seat.moves = 0;
  state.current.seats[1].moves = 1; // seat 0 to move
  Place(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 20});
  ChineseComment comment;
  ASSERT_TRUE(ai.ChooseComment(1, &comment, 20, 9));
  EXPECT_EQ(comment.first, 1167);
  EXPECT_EQ(comment.seat, 1) << "a computer speaks about the person's win";
  Place(1, {120, 119, 118, 117, 116, 115, 114, 113, 112, 111}); // seat 1 has finished
  EXPECT_FALSE(ai.ChooseComment(1, &comment, 20, 9));
  EXPECT_FALSE(ai.ChooseComment(2, &comment, 20, 9));
}
} // namespace

TEST_F(ChineseAIChoice, ABeginnerWithOnlyOneRowMovesTakesThatCheckersLongestMove) {
  // Seat 0 far from home with nothing to jump: every move gains at most one row.
  Place(0, {56, 58, 60, 62, 64, 76, 78, 80, 82, 84});
  Place(1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  ai.FillWorkingBoard();
  ChineseAI::MoveList list;
  const int n = ai.GenerateMoves(0, list);
  for (int k = 0; k < n; ++k)
    ASSERT_LE(ai.GetProgress(0, list.moves[k]), 1);
  for (int run = 0; run < 20; ++run) {
    const ChineseMove move = ai.ChooseMove(0, 1);
    EXPECT_EQ(ai.GetProgress(0, move), 1);
    EXPECT_TRUE(state.IsLegalMove(move.start, move.end));
  }
}

namespace {
std::vector<int> gScripted;
int ScriptedRandom(int n) {
  if (gScripted.empty())
    return 0;
  const int r = gScripted.front();
  gScripted.erase(gScripted.begin());
  return n > 0 ? r % n : 0;
}
} // namespace

// The beginner's chance picks a checker's move; the checker then makes its longest move,
// the first in list order when two gain alike, whichever of them chance landed on.
TEST_F(ChineseAIChoice, ABeginnersCheckerTakesTheFirstOfItsEqualLongestMoves) {
  Place(0, {56, 58, 60, 62, 64, 76, 78, 80, 82, 84});
  Place(1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  ai.FillWorkingBoard();
  ChineseAI::MoveList list;
  const int n = ai.GenerateMoves(0, list);
  // A one-row move whose checker has an earlier one-row move in the list (nothing gains more).
  int later = -1, first = -1;
  for (int k = 0; k < n && later < 0; ++k) {
    if (ai.GetProgress(0, list.moves[k]) != 1)
      continue;
    for (int j = 0; j < k; ++j)
      if (list.moves[j].start == list.moves[k].start && ai.GetProgress(0, list.moves[j]) == 1) {
        later = k, first = j;
        break;
      }
  }
  ASSERT_GE(later, 0);
  gScripted = {later, 0}; // the walk starts at the later move and wants two rows, then one
  ChineseHost::SetRandom(ScriptedRandom);
  const ChineseMove move = ai.ChooseMove(0, 1);
  ChineseHost::SetRandom(nullptr);
  EXPECT_EQ(move, list.moves[first]);
}
