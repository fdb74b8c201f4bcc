// The board rules: paths, distances, legal moves of a roll, drops and the split blockade.
#include "tests/Board/pachisi/rules/FakeHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

using namespace pach;

namespace {
struct Board {
  FakeHost host;
  PachisiTable table{host};
  explicit Board(int seats = 4) {
    for (int s = 0; s < 4; ++s)
      host.kinds[s] = s < seats ? (s == 0 ? 2 : 1) : 0;
    table.Init();
    table.SetCurrentPlayer(0);
  }
  // Seat 0 plays colour 0; with four seats seat s plays colours 0, 1, 3, 2.
  PachisiPiece &Piece(int seat, int k) { return table.Player(seat)->pieces[k]; }
  void Put(int seat, int k, int square) { Piece(seat, k).square = int16_t(square); }
  std::set<std::pair<int, int>> Moves(int seat) {
    table.FindLegalMoves(table.Player(seat));
    std::set<std::pair<int, int>> out;
    for (const auto &m : table.Player(seat)->legalMoves)
      if (!m.IsEmpty())
        out.insert({m.from, m.to});
    return out;
  }
};
using Moves = std::set<std::pair<int, int>>;
} // namespace

TEST(PachisiRules, PathsAndDistances) {
  Board b;
  PachisiTable &t = b.table;
  EXPECT_EQ(t.NextSquare(67, 0, false), 671);
  EXPECT_EQ(t.NextSquare(67, 0, true), 0);
  EXPECT_EQ(t.NextSquare(67, 1, false), 0);
  EXPECT_EQ(t.NextSquare(677, 0, false), kHome);
  EXPECT_EQ(t.NextSquare(503, 1, false), 504);
  EXPECT_EQ(t.GetDistance(60, 3, 0), 11);
  EXPECT_EQ(t.GetDistance(60, 674, 0), 11);
  EXPECT_EQ(t.GetDistance(60, 504, 0), -1);
  EXPECT_EQ(t.GetDistance(672, 675, 0), 3);
  EXPECT_EQ(t.GetDistance(675, 672, 0), -1);
  // From the entry square 63 steps to the home turn, 7 through the column, 1 home.
  for (int colour = 0; colour < 4; ++colour)
    EXPECT_EQ(t.GetDistance(EntrySquare(colour), LastHomeColumn(colour), colour) + 1, 71) << colour;
  b.Put(0, 0, 676);
  EXPECT_EQ(b.Piece(0, 0).GetStepsToHome(), 2);
  EXPECT_EQ(b.Piece(0, 1).GetStepsToHome(), 72);
}

TEST(PachisiRules, LegalMovesOfARoll) {
  // seat 0 is colour 0 (entry 4, home turn 67); seat 1 is colour 1.
  struct Case {
    const char *name;
    std::vector<std::tuple<int, int, int>> pieces; // seat, piece, square
    int die1, die2;
    Moves expected; // of seat 0
  };
  const int nest0 = NestPlace(0, 0);
  const std::vector<Case> cases = {
      {"home turn with a 1: column or track", {{0, 0, 67}}, 1, 0, {{67, 671}, {67, 0}}},
      {"exact count home", {{0, 0, 676}, {0, 1, 1101}, {0, 2, 1102}, {0, 3, 1103}}, 5, 0, {}},
      {"one short and the exact count", {{0, 0, 676}}, 1, 2, {{676, 677}, {676, 1100}}},
      {"three from home: 1, 2 and the sum", {{0, 0, 675}}, 1, 2, {{675, 676}, {675, 677}, {675, 1100}}},
      {"enters on a 5", {}, 5, 3, {{nest0, 4}, {NestPlace(0, 1), 4}, {NestPlace(0, 2), 4}, {NestPlace(0, 3), 4}}},
      {"enters on 2 + 3", {{0, 1, 30}, {0, 2, 40}, {0, 3, 50}}, 2, 3,
       {{nest0, 4}, {30, 32}, {30, 33}, {30, 35}, {40, 42}, {40, 43}, {40, 45}, {50, 52}, {50, 53}, {50, 55}}},
      {"no entry onto its own blockade", {{0, 1, 4}, {0, 2, 4}, {0, 3, 1100}}, 5, 0, {{4, 9}}},
      {"enters onto a single piece of another seat", {{0, 1, 1100}, {0, 2, 1101}, {0, 3, 1102}, {1, 0, 4}}, 5, 0,
       {{nest0, 4}}},
      {"no landing on a safe square held by another seat",
       {{0, 0, 9}, {0, 1, 1100}, {0, 2, 1101}, {0, 3, 1102}, {1, 0, 11}}, 2, 0, {}},
      {"landing on a safe square held by its own piece", {{0, 0, 9}, {0, 1, 11}, {0, 2, 1100}, {0, 3, 1101}}, 2, 0,
       {{9, 11}, {11, 13}}},
      {"a blockade of another seat is not passed",
       {{0, 0, 6}, {0, 1, 1100}, {0, 2, 1101}, {0, 3, 1102}, {1, 0, 8}, {1, 1, 8}}, 3, 0, {}},
      {"its own blockade is not passed either", {{0, 0, 6}, {0, 1, 8}, {0, 2, 8}, {0, 3, 1100}}, 3, 0,
       {{8, 11}}},
      {"a capture with one die: no sum", {{0, 0, 6}, {0, 1, 1100}, {0, 2, 1101}, {0, 3, 1102}, {1, 0, 8}}, 2, 3,
       {{6, 8}, {6, 9}}},
      {"no sum when neither single move is legal",
       {{0, 0, 61}, {0, 1, 1100}, {0, 2, 1101}, {0, 3, 1102}, {1, 0, 62}, {1, 1, 67}}, 1, 6, {}},
      {"the sum once a single move is legal", {{0, 0, 61}, {0, 1, 1100}, {0, 2, 1101}, {0, 3, 1102}, {1, 0, 62}}, 1,
       6, {{61, 67}, {61, 671}, {61, 0}}},
      {"a bonus of 20 moves like a die", {{0, 0, 10}, {0, 1, 1100}, {0, 2, 1101}, {0, 3, 1102}}, 20, 0, {{10, 30}}},
  };
  for (const Case &c : cases) {
    Board b;
    for (auto [seat, piece, square] : c.pieces)
      b.Put(seat, piece, square);
    b.table.SetDiceForTest(c.die1, c.die2);
    EXPECT_EQ(b.Moves(0), c.expected) << c.name;
  }
}

TEST(PachisiRules, AHomeMoveTakesTheNextFreeSlotAndAFullRowIsAnAssertion) {
  Board b;
  // A position play cannot reach (a saved one holding it is refused): every home slot
  // taken while a fifth piece could reach home.
  b.Put(0, 0, 677);
  b.Put(1, 0, 1100);
  b.table.SetDiceForTest(1, 0);
  int to = 0;
  // Seat 1's piece sits in a slot of colour 0 only through damage; slot 1100 is still
  // taken for the count, so the next free slot is 1101.
  EXPECT_TRUE(b.table.CanMove(677, 1, 0, false, &to, false, false));
  EXPECT_EQ(to, 1101);
  b.Put(0, 1, 1101), b.Put(0, 2, 1102), b.Put(0, 3, 1103);
  to = 0;
  const int asserts = b.host.asserts;
  b.table.CanMove(677, 1, 0, false, &to, false, false);
  EXPECT_EQ(to, -1) << "no slot left";
  EXPECT_EQ(b.host.asserts, asserts + 1);
  EXPECT_EQ(b.host.assertTexts.back(), "false");
}

TEST(PachisiRules, SplitBlockadeAndDrops) {
  Board b;
  b.Put(0, 0, 20), b.Put(0, 1, 20);
  b.table.SetDiceForTest(3, 3);
  b.table.FindLegalMoves(b.table.Player(0));
  b.table.PostMove(GMPA_MOVEPIECE, 20, 23);
  EXPECT_EQ(b.Piece(0, 0).square, 23);
  EXPECT_EQ(b.table.GetSplitPartner(), 1);
  EXPECT_EQ(b.table.GetSplitDestination(), 23);
  const Moves after = b.Moves(0);
  EXPECT_EQ(after.count({20, 23}), 0u);
  EXPECT_EQ(after.count({23, 26}), 1u);
  EXPECT_FALSE(b.table.IsLegalDestination(&b.Piece(0, 1), 23));
  EXPECT_EQ(b.host.splitMessages, 1);
  EXPECT_TRUE(b.table.IsLegalDestination(&b.Piece(0, 0), 26));
  EXPECT_FALSE(b.table.IsLegalDestination(&b.Piece(0, 0), 27));
  // The right click on the partner is refused with the message too.
  b.table.AutoMovePiece(&b.Piece(0, 1));
  EXPECT_EQ(b.Piece(0, 1).square, 20);
  EXPECT_EQ(b.host.splitMessages, 2);
}

TEST(PachisiRules, RightClickMovesOnlyWhenTheDiceLeaveOneChoice) {
  Board b;
  b.Put(0, 0, 30);
  b.table.SetDiceForTest(2, 4);
  b.table.FindLegalMoves(b.table.Player(0));
  b.table.AutoMovePiece(&b.Piece(0, 0));
  EXPECT_EQ(b.Piece(0, 0).square, 30);
  b.table.SetDiceForTest(0, 4);
  b.table.FindLegalMoves(b.table.Player(0));
  b.table.AutoMovePiece(&b.Piece(0, 0));
  EXPECT_EQ(b.Piece(0, 0).square, 34);
  // A nest piece enters on the right click when a 5 is there.
  b.table.SetDiceForTest(5, 1);
  b.table.FindLegalMoves(b.table.Player(0));
  b.table.AutoMovePiece(&b.Piece(0, 1));
  EXPECT_EQ(b.Piece(0, 1).square, 4);
  EXPECT_EQ(b.table.Die(0).value, 0);
  EXPECT_EQ(b.table.Die(1).value, 1);
}

TEST(PachisiRules, SquareUnderAPointAndStacking) {
  Board b;
  PachisiTable &t = b.table;
  EXPECT_EQ(t.GetSquareAt(255 + 20, 20 + 8), 0);    // wide cell
  EXPECT_EQ(t.GetSquareAt(131 + 8, 188 + 20), 16);  // tall cell
  EXPECT_EQ(t.GetSquareAt(300 + 20, 37 + 8), 671);  // colour 0's home column
  EXPECT_EQ(t.GetSquareAt(255, 20), -1);            // on the edge is outside
  EXPECT_EQ(t.GetSquareAt(320, 210), 1100);         // the centre: the next free home slot
  EXPECT_EQ(t.GetSquareAt(5, 5), -1);
  b.Put(0, 0, 30), b.Put(0, 1, 30);
  int x0, y0, x1, y1;
  t.GetPiecePosition(0, 0, 30, true, &x0, &y0, nullptr);
  t.GetPiecePosition(0, 1, 30, true, &x1, &y1, nullptr);
  EXPECT_LT(x0, x1); // a wide cell: side by side, the lower index left
  EXPECT_EQ(y0, y1);
  b.Put(0, 0, 17), b.Put(0, 1, 17);
  t.GetPiecePosition(0, 0, 17, true, &x0, &y0, nullptr);
  t.GetPiecePosition(0, 1, 17, true, &x1, &y1, nullptr);
  EXPECT_LT(y0, y1); // a tall cell: the lower index above
  EXPECT_EQ(x0, x1);
}

TEST(PachisiRules, SeatColoursAreDistinctForEveryCount) {
  for (int seats = 1; seats <= 4; ++seats)
    for (int own = 0; own < 4; ++own) {
      FakeHost host;
      for (int s = 0; s < 4; ++s)
        host.kinds[s] = s < seats ? 1 : 0;
      host.block[8] = uint8_t(own);
      PachisiTable table(host);
      std::set<int> colours;
      for (int s = 0; s < 4; ++s) {
        const int c = table.GetSeatColour(s);
        EXPECT_GE(c, 0);
        EXPECT_LE(c, 3);
        colours.insert(c);
      }
      EXPECT_EQ(colours.size(), 4u) << seats << " seats, colour " << own;
      EXPECT_EQ(table.GetSeatColour(0), own);
    }
}
