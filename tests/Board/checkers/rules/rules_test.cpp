// The rules: set-up, legal moves and their refusals, jumps, crowning, the end of a game,
// whole-turn counts from the start.
#include "checkerstest.h"
#include "checkers/rules/CheckersHost.h"
#include "checkers/rules/CheckersMoves.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Plays moves through CheckersState and checks what they leave behind: whose turn it is, the
// jumper, the event and the result. Drawn positions from SetBoard give single moves with a known
// outcome, while the tests that start from Init cover set-up, resigning, undoing and turn counts.
// Refusal reasons and events appear as bare numbers, so renumbering them means changing these
// tables too. Tests that hand one of these two predicates to CheckersHost set it back to null at
// the end, because the host keeps it from one test to the next.
bool ComputerSecond(int player) { return player == 0; }
bool BothHuman(int) { return true; }
} // namespace

TEST(CheckersRules, NewGameColoursAndFreshness) {
  CheckersHost::SetHuman(ComputerSecond);
  for (int colour : {-1, 1}) {
    CheckersState s;
    s.options.colour = colour;
    s.Init();
    EXPECT_EQ(s.position.gameNumber, 1u);
    EXPECT_EQ(s.position.moveCount, 1u);
    // The option is player 0's colour, and -1 moves first. With colour 1 player 1 holds -1 and
    // begins, though player 0 still sits on the high rows.
    EXPECT_EQ(s.GetCurrentPlayer(), colour == -1 ? 0 : 1);
    EXPECT_EQ(s.CountMen(0), 12);
    EXPECT_EQ(s.CountMen(1), 12);
    EXPECT_EQ(s.GetBoardPiece(P(0, 5)), colour);
    EXPECT_EQ(s.GetBoardPiece(P(1, 0)), -colour);
    // Squares off the board read as empty. Without a range check (-1,3) would give index 23, which
    // is (7,2), and (8,0) would give index 8, which is (0,1); both hold men at the start.
    EXPECT_EQ(s.GetBoardPiece(P(-1, 3)), 0);
    EXPECT_EQ(s.GetBoardPiece(P(8, 0)), 0);
    EXPECT_TRUE(s.IsFreshGame());
    const auto moves = ListCheckersSingleMoves(s);
    ASSERT_FALSE(moves.empty());
    s.MakeMove(s.GetCurrentPlayer(), moves[0].first, moves[0].second);
    EXPECT_EQ(s.IsFreshGame(), colour == 1) << "a computer's first move keeps the game fresh";
  }
  CheckersHost::SetHuman(nullptr);
}

TEST(CheckersRules, RefusalReasons) {
  const char *rows[8] = {
      "........", //
      "........", //
      "..w.....", //
      ".b......", //
      "........", //
      ".....B..", //
      "........", //
      "b.......", //
  };
  // The step from (0,7) appears twice: it is legal with mustJump off and refused with 4 when it is
  // on, because the man on (1,3) can take (2,2).
  const struct {
    bool mustJump;
    CheckersPoint from, to;
    bool legal;
    int reason;
  } cases[] = {
      {false, P(5, 5), P(4, 4), true, 0},   // king forward
      {false, P(5, 5), P(6, 6), true, 0},   // king backward
      {false, P(0, 7), P(1, 6), true, 0},   // man forward without must-jump
      {true, P(0, 7), P(1, 6), false, 4},   // a jump is compulsory
      {true, P(1, 3), P(3, 1), true, 0},    // the jump
      {false, P(1, 3), P(0, 4), false, 2},  // man backwards
      {false, P(2, 2), P(3, 3), false, 1},  // the opponent's piece
      {false, P(3, 3), P(4, 2), false, 5},  // empty square
      {false, P(5, 5), P(5, 5), false, 6},  // put back
      {false, P(5, 5), P(8, 8), false, 5},  // off the board
      {false, P(5, 5), P(5, 3), false, 5},  // not diagonal
  };
  for (const auto &c : cases) {
    CheckersState s;
    s.options.mustJump = c.mustJump;
    SetBoard(s, rows, 0);
    // Starting at -1 shows that a legal move also writes its reason, 0.
    int reason = -1;
    EXPECT_EQ(s.IsMoveLegal(0, c.from, c.to, &reason), c.legal) << int(c.from.x) << "," << int(c.from.y);
    EXPECT_EQ(reason, c.reason) << int(c.from.x) << "," << int(c.from.y);
  }
}

TEST(CheckersRules, MultipleJumpKeepsTheTurnAndTheJumper) {
  const char *rows[8] = {
      "........", //
      "........", //
      "..w.....", //
      "........", //
      "..w.....", //
      ".b......", //
      "........", //
      "......b.", //
  };
  CheckersState s;
  SetBoard(s, rows, 0);
  s.MakeMove(0, P(1, 5), P(3, 3));
  EXPECT_EQ(s.GetCurrentPlayer(), 0);
  EXPECT_EQ(s.position.jumper, P(3, 3));
  // While the jump is unfinished, another man's step and the jumper's own plain step both give 3,
  // but putting the jumper back on its square still gives 6.
  const struct {
    CheckersPoint from, to;
    int reason;
  } refused[] = {{P(6, 7), P(5, 6), 3}, {P(3, 3), P(4, 2), 3}, {P(3, 3), P(3, 3), 6}};
  for (const auto &r : refused) {
    int reason = -1;
    EXPECT_FALSE(s.IsMoveLegal(0, r.from, r.to, &reason));
    EXPECT_EQ(reason, r.reason);
  }
  s.MakeMove(0, P(3, 3), P(1, 1));
  EXPECT_EQ(s.GetCurrentPlayer(), 1);
  EXPECT_EQ(s.position.event, 6) << "white has nothing left and loses";
  EXPECT_EQ(s.position.result, 1u);
  EXPECT_TRUE(s.HasPlayerZeroWon());
}

TEST(CheckersRules, CrowningByAJumpEndsTheTurn) {
  const char *rows[8] = {
      "........", //
      "..w.w...", //
      ".....b..", //
      "........", //
      "........", //
      "........", //
      "........", //
      "w.......", //
  };
  CheckersState s;
  SetBoard(s, rows, 0);
  // The man takes (4,1) and is crowned on (3,0). From there a king could take (2,1) and land on
  // (1,2), which is what would keep the turn if crowning did not end it.
  s.MakeMove(0, P(5, 2), P(3, 0));
  EXPECT_EQ(s.GetBoardPiece(P(3, 0)), -2);
  EXPECT_EQ(s.position.kingsMade[0], 1);
  EXPECT_EQ(s.position.event, 2);
  EXPECT_EQ(s.GetCurrentPlayer(), 1) << "the new king could jump on, but the turn ends";
  EXPECT_EQ(s.position.kingDirection[3], 1);
}

TEST(CheckersRules, BlockedPlayerLosesWhenTheTurnPasses) {
  const char *blocked[8] = {
      "........", //
      "........", //
      ".....w..", //
      "........", //
      "........", //
      "..w.....", //
      ".w......", //
      "b.......", //
  };
  CheckersState t;
  SetBoard(t, blocked, 1);
  // This man only passes the turn. Black's man on (0,7) can go forward only by (1,6), which is
  // occupied, and the square behind it, (2,5), is occupied too, so it can neither step nor jump.
  t.MakeMove(1, P(5, 2), P(6, 3));
  EXPECT_EQ(t.position.result, 2u) << "black's only man is blocked";
  EXPECT_EQ(t.position.event, 6);
  EXPECT_TRUE(t.HasPlayerOneWon());
}

TEST(CheckersRules, SingleCaptureEvent) {
  const char *answer[8] = {
      "........", //
      "........", //
      "........", //
      "..w.....", //
      ".b......", //
      "........", //
      "........", //
      "........", //
  };
  CheckersState s;
  SetBoard(s, answer, 0);
  s.position.lastWasJump = 0;
  s.position.event = -1;
  s.MakeMove(0, P(1, 4), P(3, 2));
  EXPECT_EQ(s.position.event, 6) << "the last white piece taken ends the game";
  const char *rows[8] = {
      "........", //
      "......w.", //
      "........", //
      "..w.....", //
      ".b......", //
      "........", //
      "........", //
      "......b.", //
  };
  const struct {
    bool lastWasJump;
    int event;
  } cases[] = {{false, 0}, {true, -1}};
  // The same capture gives event 0 after a plain move but none when it answers a jump. SetBoard
  // sets neither lastWasJump nor event, so both are set here.
  for (const auto &c : cases) {
    CheckersState t;
    SetBoard(t, rows, 0);
    t.position.lastWasJump = c.lastWasJump;
    t.position.event = -1;
    t.MakeMove(0, P(1, 4), P(3, 2));
    EXPECT_EQ(t.position.event, c.event);
  }
  // After the capture black stands on (3,2). The white man on (4,1) can jump it and land on (2,3),
  // the square its taken neighbour has just left.
  const char *takenBack[8] = {
      "........", //
      "....w...", //
      "........", //
      "..w.....", //
      ".b......", //
      "........", //
      "........", //
      "......b.", //
  };
  CheckersState u;
  SetBoard(u, takenBack, 0);
  u.position.event = -1;
  u.MakeMove(0, P(1, 4), P(3, 2));
  EXPECT_EQ(u.position.event, -1) << "white can take the piece at once";
}

TEST(CheckersRules, TriedMoveCopiedBackRestoresEveryByte) {
  CheckersState s;
  s.Init();
  uint8_t before[sizeof(CheckersPosition)];
  // A raw copy taken apart from the struct assignment, so the comparison would catch any byte that
  // assigning saved back failed to restore.
  std::memcpy(before, &s.position, sizeof before);
  const CheckersPosition saved = s.position;
  for (const auto &m : ListCheckersSingleMoves(s)) {
    s.MakeMove(s.GetCurrentPlayer(), m.first, m.second);
    s.position = saved;
    EXPECT_EQ(std::memcmp(before, &s.position, sizeof before), 0);
  }
}

TEST(CheckersRules, ResignDrawAndAlternation) {
  CheckersState s;
  s.Init();
  s.Resign();
  EXPECT_EQ(s.position.result, 3u);
  EXPECT_TRUE(s.HasPlayerOneWon());
  // Swapping changes only the option, from -1 to 1; the test then calls NewGame to start a game in
  // which player 1 moves first.
  s.SwapColorsIfAlternating();
  EXPECT_EQ(s.options.colour, 1);
  s.NewGame();
  EXPECT_EQ(s.GetCurrentPlayer(), 1);
  s.DeclareDraw();
  EXPECT_EQ(s.position.result, 5u);
  EXPECT_FALSE(s.HasPlayerZeroWon() || s.HasPlayerOneWon());
  s.options.alternate = 0;
  s.SwapColorsIfAlternating();
  EXPECT_EQ(s.options.colour, 1);
}

TEST(CheckersRules, PerftFromTheStart) {
  CheckersHost::SetHuman(BothHuman);
  CheckersState s;
  s.Init();
  // The first 7 can be counted by hand: of the four front men on row 5, the one on x = 0 has a
  // single step and the other three have two each. White's front row mirrors this, which gives 7 *
  // 7 = 49.
  const uint64_t expected[] = {7, 49, 302, 1469, 7361, 36768};
  for (int depth = 1; depth <= 6; ++depth)
    EXPECT_EQ(CheckersPerft(s, depth), expected[depth - 1]) << "depth " << depth;
  CheckersHost::SetHuman(nullptr);
}
