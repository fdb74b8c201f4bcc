/*
 * Checks the opening tables as raw data, then drives ChessBook, ChessLineSet and the engine on top
 * of them. Lines unpacks a flat string table into move lists by line number, and the replay test
 * plays those lists through the core. The book tests swap the random hook to steer which entry is
 * drawn; it is global state that the fixture resets. The book numbers sides the other way round
 * from the core: table 1 is White's, while side 0 moves first in the core.
 */
#include "chess/ChessBook.h"
#include "ChessTestSupport.h"

#include <cstdlib>
#include <cstring>
#include <map>

namespace {
// The group is the ply within the line: 0 for White's first move, 1 for Black's reply.
struct LineMove {
  int group;
  std::string text;
};

// Every line of a table as its moves in group order; table strings that are not
// "square square" moves are collected apart.
std::map<int, std::vector<LineMove>> Lines(int side, std::vector<std::string> &malformed) {
  std::map<int, std::vector<LineMove>> lines;
  const std::span<const char *const> table = ChessBookTable(side);
  size_t i = 0;
  for (int group = 0; i < table.size(); ++group) {
    // A group is a count followed by that many "move,line" strings. atoi gives 0 for the closing
    // "0" but also for a move string, so a count that is too small could end the walk early.
    const int n = std::atoi(table[i++]);
    if (n == 0)
      break;
    for (int k = 0; k < n && i < table.size(); ++k, ++i) {
      const std::string entry = table[i];
      const size_t comma = entry.find(',');
      int from, to;
      // A malformed entry leaves a hole in its line, so a later move of that line would fail the
      // group check in the replay.
      if (!ParseBookMove(entry.substr(0, comma).c_str(), from, to)) {
        malformed.push_back(entry);
        continue;
      }
      lines[std::atoi(entry.c_str() + comma + 1)].push_back({group, entry.substr(0, comma)});
    }
  }
  return lines;
}

class ChessBookTest : public ChessEngineTest {};

TEST_F(ChessBookTest, TablesHaveTheirSizesAndEndWithZero) {
  EXPECT_EQ(ChessBookTable(1).size(), 233u);
  EXPECT_EQ(ChessBookTable(0).size(), 370u);
  EXPECT_STREQ(ChessBookTable(1).back(), "0");
  EXPECT_STREQ(ChessBookTable(0).back(), "0");
}

// Line 28 of the Black table repeats g1f3 for White after the knight has left g1:
// the opponent can never play it, so the book just runs out there.
TEST_F(ChessBookTest, EveryLineReplaysLegally) {
  std::vector<std::string> malformed, illegal;
  for (int side = 0; side < 2; ++side) {
    const auto lines = Lines(side, malformed);
    EXPECT_EQ(lines.size(), side == 1 ? 19u : 31u);
    for (const auto &[line, moves] : lines) {
      engine.NewGame();
      int group = 0;
      for (const LineMove &m : moves) {
        ASSERT_EQ(m.group, group) << "line " << line << " skips a group at " << m.text;
        const int mover = group % 2;
        if (!core.PlayMove(mover, ChessFen::ParseSquare(m.text.substr(0, 2)), ChessFen::ParseSquare(m.text.substr(2, 2)))) {
          illegal.push_back(std::to_string(side) + ":" + std::to_string(line) + ":" + m.text);
          // The board no longer fits the rest of the line, so one bad move is reported once and
          // the next line starts from a new game.
          break;
        }
        core.ToggleTurn();
        ++group;
      }
    }
  }
  EXPECT_EQ(malformed, std::vector<std::string>{"Bb4,13"});
  EXPECT_EQ(illegal, std::vector<std::string>{"0:28:g1f3"});
}

TEST_F(ChessBookTest, WhiteFirstMovesFollowTheirLineCounts) {
  static int next = 0;
  // A counter replaces chance: 19 draws in a row give each remainder modulo 19 once, so the tally
  // shows how many of the 19 lines open with each move (8 + 4 + 1 + 2 + 2 + 1 + 1).
  ChessHost::SetRandom([](int n) { return next++ % n; });
  std::map<std::string, int> counts;
  ChessBook book;
  book.SetSide(1);
  for (int i = 0; i < 19; ++i) {
    ChessMove move;
    ASSERT_TRUE(book.FirstMove(move));
    ++counts[std::string(squareName[move.from]) + squareName[move.to]];
  }
  const std::map<std::string, int> expected = {{"e2e4", 8}, {"d2d4", 4}, {"c2c4", 1}, {"f2f4", 2}, {"g2g4", 2}, {"g1f3", 1}, {"b2b3", 1}};
  EXPECT_EQ(counts, expected);
}

TEST_F(ChessBookTest, BlackAnswersE4WithE5WhateverTheRandomPart) {
  for (int r = 0; r < 3; ++r) {
    static int fixed;
    // Assigned apart from its declaration, because a static's initializer would run on the first
    // pass only.
    fixed = r;
    ChessHost::SetRandom([](int n) { return fixed % n; });
    ChessBook book;
    book.SetSide(0);
    ChessMove answer;
    ASSERT_TRUE(book.NextMove(SquaresOf("e2e4"), answer));
    EXPECT_STREQ(squareName[answer.from], "e7");
    EXPECT_STREQ(squareName[answer.to], "e5");
  }
}

TEST_F(ChessBookTest, AMoveOutsideTheBookEndsIt) {
  ChessBook book;
  book.SetSide(0);
  ChessMove answer;
  EXPECT_FALSE(book.NextMove(SquaresOf("a2a3"), answer));
  EXPECT_TRUE(book.IsOutOfBook());
  // The test above gets an answer to e2e4 from this table; here the book has already run out and
  // stays out.
  EXPECT_FALSE(book.NextMove(SquaresOf("e2e4"), answer));
}

TEST_F(ChessBookTest, OneLineLeftIsFollowedToItsEnd) {
  // 1 e4 c6 belongs to line 4 alone: d2d4, then c6d5 is answered by c2c4 ...
  core.SetLevel(1);
  static int zero = 0;
  ChessHost::SetRandom([](int) { return zero; });
  ChessBook book;
  book.SetSide(1);
  ChessMove first, answer;
  ASSERT_TRUE(book.FirstMove(first));
  EXPECT_STREQ(squareName[first.to], "e4");
  ASSERT_TRUE(book.NextMove(SquaresOf("c7c6"), answer));
  EXPECT_TRUE(book.HasFixedLine());
  EXPECT_EQ(book.FixedLine(), 4);
  EXPECT_EQ(std::string(squareName[answer.from]) + squareName[answer.to], "d2d4");
}

TEST_F(ChessBookTest, TheEngineOpensFromTheBookAndValidatesIt) {
  core.SetLevel(2);
  const ChessMove *white = engine.GetWhiteMove();
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(ChessFen::MoveText(*white), "e2e4"); // random part 0: the first entry
  ASSERT_NE(engine.MakeMove(CHSWHITE, white->from, white->to), nullptr);
  engine.SetSideToMove(CHSBLACK);
  const ChessMove *black = engine.GetBlackMove();
  ASSERT_NE(black, nullptr);
  EXPECT_EQ(ChessFen::MoveText(*black), "e7e5");
}

TEST(ChessLineSetTest, SlotsAreDeactivatedAndTheCapacityHolds) {
  ChessLineSet a, b;
  a.Clear();
  b.Clear();
  for (int line : {1, 2, 3, 2})
    a.Add(line);
  // The second 2 is a duplicate and takes no new place.
  EXPECT_EQ(a.CountActive(), 3);
  b.Add(2);
  b.Add(3);
  a.IntersectWith(b);
  EXPECT_FALSE(a.Contains(1));
  EXPECT_EQ(a.FirstActive(), 2);
  a.Add(1); // an inactive slot does not count as holding the line
  EXPECT_TRUE(a.Contains(1));

  static std::vector<std::string> trace;
  ChessHost::SetDebug([](const char *text) { trace.push_back(text); });
  ChessLineSet full;
  full.Clear();
  for (int line = 0; line < 61; ++line)
    full.Add(line + 100);
  EXPECT_EQ(full.CountActive(), ChessLineSet::kCapacity);
  EXPECT_EQ(trace.back(), "adding too many elements.\n");
  trace.clear();
  b.Print();
  // Print sends its text in pieces, with a separator after the last number too.
  EXPECT_EQ(trace, (std::vector<std::string>{"set (", "2", ", ", "3", ", ", ")\n"}));
  ChessHost::SetDebug(nullptr);
}
} // namespace
