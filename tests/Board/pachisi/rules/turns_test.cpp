// Turns: the start roll, doubles and the third-doubles rule, bonuses, undo, the finishing
// order and statistics, the computer's ratings and choices.
#include "tests/Board/pachisi/rules/FakeHost.h"

#include <gtest/gtest.h>

using namespace pach;

namespace {
struct Game {
  FakeHost host;
  PachisiTable table{host};
  explicit Game(std::vector<int> kinds) {
    for (int s = 0; s < 4; ++s)
      host.kinds[s] = s < int(kinds.size()) ? kinds[s] : 0;
    table.Init();
  }
  // Runs the script's next state as the room would once it is woken.
  void Step() {
    host.waking = false;
    const int state = host.queued >= 0 ? host.queued : host.nextState;
    host.queued = -1;
    table.RunState(state);
  }
  void RunUntilWaiting(int limit = 200) {
    for (int i = 0; i < limit && host.waking; ++i)
      Step();
  }
  PachisiPiece &Piece(int seat, int k) { return table.Player(seat)->pieces[k]; }
  void Put(int seat, int k, int square) { Piece(seat, k).square = int16_t(square); }
};
} // namespace

TEST(PachisiTurns, StartRollThreeTwoTwo) {
  Game g({1, 1, 1});
  g.host.rolls = {3, 2, 2};
  g.table.RunState(0);
  // Three start dice, then seats one and two are tied at the lowest.
  for (int i = 0; i < 20 && g.table.GetCurrentPlayer()->startRollValue != kNeedsToRoll; ++i)
    g.Step();
  int rolled = 0;
  for (int i = 0; i < 40 && rolled < 3; ++i) {
    const int before = int(g.host.sounds.size());
    g.Step();
    for (size_t k = size_t(before); k < g.host.sounds.size(); ++k)
      rolled += g.host.sounds[k] == 3028;
  }
  EXPECT_EQ(g.table.Player(0)->startRollValue, 3);
  EXPECT_EQ(g.table.Player(1)->startRollValue, 2);
  EXPECT_EQ(g.table.Player(2)->startRollValue, 2);
  g.Step(); // state 1: undecided, the tie is resolved
  EXPECT_EQ(g.table.Player(0)->startRollValue, kNotInStartRoll);
  EXPECT_EQ(g.table.Player(1)->startRollValue, kNeedsToRoll);
  EXPECT_EQ(g.table.Player(2)->startRollValue, kNeedsToRoll);
  g.host.rolls = {4, 1};
  g.RunUntilWaiting(12);
  EXPECT_TRUE(g.table.IsStartRollDecided());
  EXPECT_EQ(g.table.GetStartRollWinner(), 2);
}

TEST(PachisiTurns, DoublesRollAgainAndTheThirdSendsTheLeaderBack) {
  for (bool rule : {false, true}) {
    Game g({1, 1});
    g.host.block[4] = rule;
    g.table.SetFreshGame(false);
    g.table.SetCurrentPlayer(0);
    g.Put(0, 0, 40), g.Put(0, 1, 20);
    g.host.rolls = {2, 2, 3, 3, 1, 1, 4, 6};
    g.host.nextState = 2, g.host.waking = true;
    int rolls = 0, lastSeat = 0, leader = -1;
    for (int i = 0; i < 300 && rolls < 4; ++i) {
      const int state = g.host.queued >= 0 ? g.host.queued : g.host.nextState;
      if (state == 2 && g.host.waking) {
        lastSeat = g.table.GetCurrentSeat();
        ++rolls;
        if (rolls <= 3) {
          EXPECT_EQ(lastSeat, 0) << "roll " << rolls << " rule " << rule;
        }
        if (rolls == 3) // before the third doubles: the piece nearest home leads
          leader = g.Piece(0, 0).GetStepsToHome() <= g.Piece(0, 1).GetStepsToHome() ? 0 : 1;
      }
      g.Step();
      if (!g.host.waking)
        break;
    }
    if (rule) {
      // The third doubles passed the turn: the fourth roll is the other seat's.
      EXPECT_EQ(lastSeat, 1);
      ASSERT_GE(leader, 0);
      EXPECT_TRUE(g.Piece(0, leader).InNest()) << "the leader " << leader << " goes back";
      EXPECT_FALSE(g.Piece(0, 1 - leader).InNest()) << "the other piece stays";
    } else {
      EXPECT_EQ(lastSeat, 0); // rolls again after the third doubles too
    }
  }
}

TEST(PachisiTurns, CaptureBonusAndUndo) {
  Game g({2, 1});
  g.table.SetFreshGame(false);
  g.table.SetCurrentPlayer(0);
  g.Put(0, 0, 20);
  g.Put(1, 0, 23); // seat 1's piece, not on a safe square
  g.table.SetDiceForTest(3, 4);
  g.table.FindLegalMoves(g.table.Player(0));
  g.table.SetInputState(3, false);
  g.table.PostMove(GMPA_MOVEPIECE, 20, 23);
  EXPECT_EQ(g.table.Die(0).value, 20); // the capture's bonus on the used die
  EXPECT_EQ(g.table.Die(1).value, 4);
  ASSERT_TRUE(g.table.CanUndo());
  g.table.Undo();
  EXPECT_EQ(g.Piece(0, 0).square, 20);
  EXPECT_EQ(g.Piece(1, 0).square, 23);
  EXPECT_EQ(g.table.Die(0).value, 3);
  EXPECT_EQ(g.table.Die(1).value, 4);
  // One level only.
  const int asserts = g.host.asserts;
  g.table.Undo();
  EXPECT_EQ(g.Piece(0, 0).square, 20);
  EXPECT_EQ(g.host.asserts, asserts + 1);
  // The capture as played by the script: the captured piece goes to its nest.
  g.table.PostMove(GMPA_MOVEPIECE, 20, 23);
  g.RunUntilWaiting(3);
  g.Step(); // 8
  g.Step(); // 9: sent home
  EXPECT_EQ(g.Piece(1, 0).square, NestPlace(g.table.Player(1)->colour, 0));
}

// Undo is offered only while there is a move to take back. After a capture's bonus and a
// second move, taking that move back leaves the 20 waiting (not both dice fresh), yet the one
// level is used up: Undo stays grey, so Ctrl+Z or the menu cannot reach the empty record.
TEST(PachisiTurns, UndoIsGreyOnceNothingIsLeftToUndo) {
  Game g({2, 1});
  g.table.SetFreshGame(false);
  g.table.SetCurrentPlayer(0);
  g.Put(0, 0, 20);
  g.Put(0, 1, 40);
  g.Put(1, 0, 23);
  g.table.SetDiceForTest(3, 4);
  g.table.FindLegalMoves(g.table.Player(0));
  g.table.PostMove(GMPA_MOVEPIECE, 20, 23); // die 1 takes the piece: 20 on die 1
  g.table.SetInputState(3, false);
  g.table.PostMove(GMPA_MOVEPIECE, 40, 44); // die 2
  g.table.SetInputState(3, false);
  EXPECT_TRUE(g.host.enabled[kUndoItem]) << "the second move can be taken back";
  g.table.Undo();
  EXPECT_EQ(g.Piece(0, 1).square, 40);
  EXPECT_EQ(g.table.Die(0).value, 20);
  EXPECT_EQ(g.table.Die(1).value, 4);
  EXPECT_TRUE(g.host.enabled[kPassItem]) << "the bonus may still be passed";
  EXPECT_FALSE(g.host.enabled[kUndoItem]) << "nothing is left to undo";
  // The same position saved and restored.
  g.table.SaveState();
  ASSERT_TRUE(g.table.RestoreState());
  EXPECT_EQ(g.table.GetInputState(), 3);
  EXPECT_EQ(g.table.Die(0).value, 20);
  EXPECT_FALSE(g.table.CanUndo());
  EXPECT_FALSE(g.host.enabled[kUndoItem]);
  EXPECT_EQ(g.host.asserts, 0);
}

TEST(PachisiTurns, HomeBonusAndTheFinishingOrder) {
  Game g({2, 1, 1, 1});
  g.table.SetFreshGame(false);
  g.table.SetCurrentPlayer(1);
  const int c1 = g.table.Player(1)->colour;
  for (int k = 0; k < 3; ++k)
    g.Put(1, k, HomeSlot(c1, k));
  g.Put(1, 3, LastHomeColumn(c1) - 1);
  g.table.SetDiceForTest(2, 5);
  g.table.FindLegalMoves(g.table.Player(1));
  g.table.PostMove(GMPA_MOVEPIECE, LastHomeColumn(c1) - 1, HomeSlot(c1, 3));
  EXPECT_EQ(g.table.Die(0).value, 10);
  EXPECT_TRUE(g.table.IsTurnOver()); // all its pieces are home
  bool showWin = true, newFinisher = false;
  EXPECT_TRUE(g.table.CheckGameOver(&showWin, &newFinisher));
  EXPECT_FALSE(showWin); // a computer won
  EXPECT_EQ(g.table.GetFinisher(0), 1);
  EXPECT_EQ(g.host.played[0], 1); // the person's game is counted, not won
  EXPECT_EQ(g.host.won[0], 0);
  EXPECT_STREQ(g.table.GetWinnerName(), "Bob");
  // Playing on, the second seat to finish is listed; statistics are not counted again.
  g.table.ScoreDialogClosed(true);
  g.table.RunState(2); // the turn starts: someone has finished
  const int c0 = g.table.Player(0)->colour;
  for (int k = 0; k < 4; ++k)
    g.Put(0, k, HomeSlot(c0, k));
  g.table.SetCurrentPlayer(0);
  EXPECT_FALSE(g.table.CheckGameOver(&showWin, &newFinisher));
  EXPECT_TRUE(newFinisher);
  EXPECT_EQ(g.table.GetFinisher(1), 0);
  EXPECT_EQ(g.host.played[0], 1);
  int seats[4], count = 0;
  g.table.RankSeats(seats, &count);
  ASSERT_EQ(count, 4);
  EXPECT_EQ(seats[0], 1);
  EXPECT_EQ(seats[1], 0);
}

TEST(PachisiComputer, RatingsAndAvoidance) {
  Game g({1, 1});
  g.table.SetFreshGame(false);
  g.table.SetCurrentPlayer(0);
  PachisiPlayer *p = g.table.Player(0);
  for (int k = 1; k < 4; ++k)
    g.Put(0, k, 30 + k * 2);
  g.table.SetDiceForTest(5, 0);
  PachisiMoveRecord enter{int16_t(NestPlace(0, 0)), 4, 1};
  g.table.RateMove(p, enter);
  EXPECT_EQ(enter.rating, 615); // 500, + 50 for the last nest piece, + 65 for the safe square

  // A move in the 350-750 band after part of the roll is used: a beginner plays it, the
  // others avoid jumping a piece that lands within six behind.
  g.Put(0, 1, 10);
  g.Put(1, 0, 12);
  g.table.SetDiceForTest(0, 3);
  const PachisiMoveRecord jump{10, 13, 600};
  for (int skill : {1, 2, 3}) {
    g.host.block[0] = uint8_t(skill);
    EXPECT_EQ(g.table.ShouldAvoidMove(p, jump), skill >= 2) << skill;
  }
  // The first move of a fresh roll is never avoided.
  g.table.SetDiceForTest(3, 4);
  EXPECT_FALSE(g.table.ShouldAvoidMove(p, jump));
}

TEST(PachisiComputer, PassesWhenTheTwoBestAreWeak) {
  Game g({1, 1});
  g.table.SetFreshGame(false);
  g.table.SetCurrentPlayer(0);
  // Only a move past the home turn is left: rated far below 350 with a die already used.
  g.Put(0, 0, 66);
  for (int k = 1; k < 4; ++k)
    g.Put(0, k, HomeSlot(0, k));
  g.table.SetDiceForTest(0, 3);
  ASSERT_GT(g.table.FindLegalMoves(g.table.Player(0)), 0);
  g.table.ChooseMove(g.table.Player(0), false);
  // 66 + 3 along the column reaches 672; along the track 1, rated low: the column move is
  // played, the pass is not needed.
  EXPECT_EQ(g.Piece(0, 0).square, 672);
  // A bonus of 20 whose moves both run past the home turn (the column is blocked by its own
  // pieces): both rated below 350, so the rest of the roll is passed.
  g.Put(0, 0, 60), g.Put(0, 1, 50), g.Put(0, 2, 671), g.Put(0, 3, 671);
  g.table.SetDiceForTest(0, 20);
  ASSERT_EQ(g.table.FindLegalMoves(g.table.Player(0)), 2); // to 12 and to 2, past the home turn
  g.table.ChooseMove(g.table.Player(0), false);
  EXPECT_EQ(g.Piece(0, 0).square, 60);
  EXPECT_EQ(g.Piece(0, 1).square, 50);
  EXPECT_EQ(g.host.nextState, 14); // the pass
}

// An opponent's entry square is that of any other seat with a piece in its nest, in play or
// not: with two seated, seat 2 is out of play, and a move onto its entry square rates 95
// lower for an intermediate or expert (- 30 in place of + 65) while a piece of seat 2 waits
// in its nest; a beginner's rating does not look at it. A new game leaves an out-of-play
// seat's pieces where they stand.
TEST(PachisiComputer, AnOutOfPlaySeatsEntrySquareCountsWhileItsNestHoldsAPiece) {
  Game g({1, 1});
  PachisiPlayer *p = g.table.Player(0), *out = g.table.Player(2);
  ASSERT_FALSE(out->active);
  ASSERT_EQ(out->CountInNest(), 4);
  const int entry = EntrySquare(out->colour);
  ASSERT_TRUE(IsSafe(entry));
  g.table.SetFreshGame(false);
  g.table.SetCurrentPlayer(0);
  const int from = (entry + 100 - 3) % 100;
  g.Put(0, 0, from);
  g.table.SetDiceForTest(3, 0);
  for (int skill : {1, 2, 3}) {
    g.host.block[0] = uint8_t(skill);
    for (int k = 0; k < 4; ++k)
      g.Put(2, k, NestPlace(out->colour, k));
    PachisiMoveRecord waiting{int16_t(from), int16_t(entry), 1};
    g.table.RateMove(p, waiting);
    for (int k = 0; k < 4; ++k)
      g.Put(2, k, HomeSlot(out->colour, k));
    PachisiMoveRecord emptied{int16_t(from), int16_t(entry), 1};
    g.table.RateMove(p, emptied);
    EXPECT_EQ(waiting.rating - emptied.rating, skill >= 2 ? -95 : 0) << "skill " << skill;
  }
  g.table.NewGame();
  ASSERT_FALSE(g.table.Player(2)->active);
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(g.Piece(2, k).square, HomeSlot(out->colour, k)) << k;
  EXPECT_EQ(g.Piece(0, 0).square, NestPlace(p->colour, 0)) << "a seat in play starts again";
}
