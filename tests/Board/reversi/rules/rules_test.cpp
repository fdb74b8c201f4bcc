// The rules: the start, legal squares, flips in several directions, passes and the end,
// perft from the start against the published counts, replay and the comment helpers.
#include "reversi/rules/ReversiRules.h"
#include "reversitest.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
// Checks the Reversi rules on boards drawn as text and on positions reached from the start. Perft
// walks the tree of moves: it plays each legal square on a copy and hands the turn over itself,
// because ApplyMove leaves the side as it was. A position's side is a seat, which becomes a colour
// only through the colour given to ReversiRules for seat 0, so one board can be legal under one
// rules object and not under another. NextTurn answers -1 for the same seat again, 0 for the end
// and 1 for the other seat.
uint64_t Perft(const ReversiRules &rules, const ReversiPosition &p, int depth) {
  if (depth == 0)
    return 1;
  uint64_t nodes = 0;
  bool moved = false;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if (rules.IsLegalMove(p, x, y)) {
        moved = true;
        ReversiPosition next = p;
        rules.ApplyMove(next, x, y);
        next.side = static_cast<int16_t>(1 - p.side);
        nodes += Perft(rules, next, depth - 1);
      }
  if (!moved) { // a pass is a ply; two in a row end the game
    // The pass is followed only when the other side can move. When neither can, nothing is added,
    // so a game that ends before the wanted depth counts no leaf.
    ReversiPosition next = p;
    next.side = static_cast<int16_t>(1 - p.side);
    if (rules.CountLegalMoves(next) > 0)
      nodes += Perft(rules, next, depth - 1);
  }
  return nodes;
}
} // namespace

TEST(ReversiRules, StartHasColourOneOnTheMainDiagonal) {
  ReversiPosition p;
  ReversiRules::SetStart(p, 0);
  EXPECT_EQ(p.At(3, 3), 1);
  EXPECT_EQ(p.At(4, 4), 1);
  EXPECT_EQ(p.At(4, 3), 2);
  EXPECT_EQ(p.At(3, 4), 2);
  EXPECT_EQ(ReversiRules::CountEmpty(p), 60);
  EXPECT_EQ(ReversiRules(1).CountLegalMoves(p), 4);
}

TEST(ReversiRules, PerftFromTheStartGivesThePublishedCounts) {
  const uint64_t expected[] = {4, 12, 56, 244, 1396, 8200};
  // With seat 0 on colour 2 the first mover has to be seat 1, so that colour 1 opens in both
  // rounds and the same counts hold: 4 at depth 1, 12 at depth 2.
  for (int seat0Colour : {1, 2}) {
    ReversiRules rules(seat0Colour);
    ReversiPosition p;
    ReversiRules::SetStart(p, seat0Colour == 1 ? 0 : 1); // colour 1 moves first
    for (int depth = 1; depth <= 6; ++depth)
      EXPECT_EQ(Perft(rules, p, depth), expected[depth - 1]) << "depth " << depth;
  }
}

TEST(ReversiRules, ANeighbourAloneIsNotLegalAndEveryFlankedRunFlips) {
  ReversiRules rules(1);
  const char *open[8] = {"........", "........", "..OOO...", "..OXO...", "..OOO...", "..X.X...", "........", "........"};
  const ReversiPosition p = Board(open, 0);
  EXPECT_FALSE(rules.IsLegalMove(p, 1, 4)) << "next to O but closing nothing";
  EXPECT_FALSE(rules.IsLegalMove(p, 3, 3)) << "occupied";
  EXPECT_FALSE(rules.IsLegalMove(p, 7, 7)) << "no neighbour";
  EXPECT_TRUE(rules.IsLegalMove(p, 2, 1)) << "closes (2, 2)..(2, 4) on (2, 5)";

  const char *fan[8] = {"X.X.X...", ".OOO....", "XO.OX...", ".OOO....", "X.X.X...", "........", "........", "........"};
  ReversiPosition f = Board(fan, 0);
  ASSERT_TRUE(rules.IsLegalMove(f, 2, 2));
  // The marks are handed over unset, so the 0 expected at marks[0] has to be written by
  // ComputeFlips as well. Squares are indexed y * 8 + x. The disc is placed on a copy first, since
  // the call gets no side and can take the colour only from the board.
  uint8_t marks[64];
  ReversiPosition placed = f;
  placed.Set(2, 2, 1);
  EXPECT_EQ(ReversiRules::ComputeFlips(placed, 2, 2, marks), 8);
  EXPECT_EQ(marks[1 * 8 + 1], 1);
  EXPECT_EQ(marks[0], 0) << "the closing disc is not marked";
  rules.ApplyMove(f, 2, 2);
  EXPECT_EQ(ReversiRules::CountDiscs(f, 2), 0);
  EXPECT_EQ(f.side, 0) << "the side is not changed";
  // Seat 0 playing colour 2: the same square is now O's to play, and not legal.
  EXPECT_FALSE(ReversiRules(2).IsLegalMove(Board(fan, 0), 2, 2));
}

TEST(ReversiRules, NextTurnPassesAndEnds) {
  ReversiRules rules(1);
  // O has no move, X has one more: a pass.
  const char *pass[8] = {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXOO", "XXXXXX.."};
  // X can play (6, 7), closing the O on (6, 6) against the X on (6, 5). From there O finds only
  // runs of X that reach the edge unclosed, so seat 0 goes again.
  EXPECT_EQ(rules.NextTurn(Board(pass, 0), 0), -1);
  const char *full[8] = {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO"};
  EXPECT_EQ(rules.NextTurn(Board(full, 0), 0), 0);
  const char *blocked[8] = {"X.......", "........", "........", "........", "........", "........", "........", ".......O"};
  EXPECT_EQ(rules.NextTurn(Board(blocked, 1), 1), 0) << "empty squares but no move for either";
  ReversiPosition start;
  ReversiRules::SetStart(start, 0);
  EXPECT_EQ(rules.NextTurn(start, 1), 1);
}

TEST(ReversiRules, NeighboursAndMobility) {
  ReversiRules rules(1);
  ReversiPosition p;
  ReversiRules::SetStart(p, 0);
  // The last argument is the colour looked for, 0 being empty: (3, 3) has 8 neighbours, 3 of them
  // discs, which leaves 5.
  EXPECT_EQ(ReversiRules::CountNeighbours(p, 3, 3, 0), 5);
  EXPECT_EQ(ReversiRules::CountNeighbours(p, 0, 0, 0), 3) << "only squares on the board";
  EXPECT_TRUE(ReversiRules::HasNeighbour(p, 2, 2, 1));
  EXPECT_FALSE(ReversiRules::HasNeighbour(p, 0, 0, 1));
  // At the start no square is legal for both, so each counts twice.
  EXPECT_EQ(rules.MobilityMeasure(p), 8);
}

TEST(ReversiRules, ReplayAndCanBeFlipped) {
  ReversiRules rules(1);
  const ReversiHistoryEntry history[] = {{2, 3, 0}, {2, 2, 1}, {3, 2, 0}};
  ReversiPosition p;
  rules.Replay(history, 3, p);
  // Four start discs and three moves make 7; flips change colours but not the total.
  EXPECT_EQ(ReversiRules::CountDiscs(p, 1) + ReversiRules::CountDiscs(p, 2), 7);
  EXPECT_EQ(p.At(2, 3), 1);
  EXPECT_EQ(p.At(2, 2), 2);

  const char *corner[8] = {"XXX.....", "........", "........", "........", "........", "........", "........", "........"};
  EXPECT_FALSE(ReversiRules::CanBeFlipped(Board(corner, 0), 0, 0));
  const char *open[8] = {"OX......", "........", "........", "........", "........", "........", "........", "........"};
  EXPECT_TRUE(ReversiRules::CanBeFlipped(Board(open, 0), 1, 0)) << "O on (2, 0) closes it";
}

TEST(ReversiRules, EdgeEmptiedComparesWithThePositionBeforeTheMove) {
  ReversiRules rules(1);
  // From the start: X (2, 3), O (2, 2), X (2, 1)? Build a history that takes an O off row 0.
  ReversiPosition p;
  ReversiRules::SetStart(p, 0);
  // Walk a short legal game and check the helper against a direct recount.
  ReversiHistoryEntry history[60];
  int count = 0;
  for (int turn = 0; turn < 40; ++turn) {
    int mx = -1, my = -1;
    for (int x = 0; x < 8 && mx < 0; ++x)
      for (int y = 0; y < 8 && mx < 0; ++y)
        if (rules.IsLegalMove(p, x, y))
          mx = x, my = y;
    if (mx < 0)
      break;
    ReversiPosition before = p;
    history[count++] = {static_cast<int8_t>(mx), static_cast<int8_t>(my), static_cast<int8_t>(p.side)};
    rules.ApplyMove(p, mx, my);
    const int other = 3 - p.At(mx, my);
    bool expected = false;
    // The index e picks an edge: 0 the top row, 1 the bottom row, 2 the left column, 3 the right
    // column. An edge counts as emptied when the opponent had a disc there before the move and has
    // none after it.
    for (int e = 0; e < 4; ++e) {
      bool had = false, has = false;
      for (int i = 0; i < 8; ++i) {
        const int x = e < 2 ? i : (e == 2 ? 0 : 7), y = e < 2 ? (e == 0 ? 0 : 7) : i;
        had |= before.At(x, y) == other;
        has |= p.At(x, y) == other;
      }
      expected |= had && !has;
    }
    EXPECT_EQ(rules.EdgeEmptied(history, count, p, mx, my), expected) << "move " << count;
    const int next = rules.NextTurn(p, p.side);
    if (next == 0)
      break;
    if (next == 1)
      p.side = static_cast<int16_t>(1 - p.side);
  }
  EXPECT_GT(count, 10);
}
