// The board's lines, set placement, the hit tests of board and rack, and the move check.
#include "rumtest.h"

#include <gtest/gtest.h>

TEST(RumBoard, LinesAreScannedRowByRowAndTouchingSetsAreOne) {
  RumFixture f;
  f.Commit({"r1", "r2", "r3"}, Cell(0, 0));
  f.Commit({"b7", "g7", "y7"}, Cell(0, 3)); // touches the run: one line of six
  f.Commit({"r9", "r10", "r11"}, Cell(0, 15));
  f.Commit({"y4", "y5"}, Cell(1, 0));
  RumGrid &board = f.state.GetBoard();
  RumSet set;
  std::vector<int> lengths;
  for (bool more = board.GetFirstSet(set); more; more = board.GetNextSet(set))
    lengths.push_back(set.GetLength());
  EXPECT_EQ(lengths, (std::vector<int>{6, 3, 2}));
  EXPECT_FALSE(board.IsValid());
}

TEST(RumBoard, ALineOfFourteenIsOverLongAndTheRowGoesOn) {
  RumFixture f;
  f.Commit({"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10", "r11", "r12", "r13", "b13"}, Cell(2, 0));
  f.Commit({"y1", "y2", "y3"}, Cell(2, 15));
  RumGrid &board = f.state.GetBoard();
  RumSet set;
  ASSERT_TRUE(board.GetFirstSet(set));
  EXPECT_TRUE(set.overLong);
  EXPECT_EQ(set.GetLength(), 13);
  EXPECT_FALSE(f.state.IsValidSet(set));
  EXPECT_STREQ(f.state.DescribeBadSet(set), "SID_RUMMYSQUARES_TOOMANYTILES");
  ASSERT_TRUE(board.GetNextSet(set));
  EXPECT_FALSE(set.overLong);
  EXPECT_EQ(set.GetLength(), 3);
  EXPECT_FALSE(board.GetNextSet(set));
}

TEST(RumBoard, AddSetKeepsAGapAndCompactsOrRefuses) {
  RumFixture f;
  f.Commit({"r1", "r2", "r3"}, Cell(0, 0));
  RumGrid &board = f.state.GetBoard();
  RumSet four = f.SetOf({"b4", "b5", "b6", "b7"});
  ASSERT_TRUE(board.AddSet(four));
  EXPECT_EQ(board.FindTile(four[0]), Cell(0, 4));
  EXPECT_EQ(board.FindTile(four[3]), Cell(0, 7));

  // Row 0 holds lines at columns 0, 5 and 12: no stretch of four keeps a gap, but
  // compacted it has room at column 12. Rows 1..9 hold a tile every third column.
  RumFixture g;
  RumGrid &crowded = g.state.GetBoard();
  for (int c : {0, 1, 2, 5, 6, 7, 12, 13, 14})
    crowded.cells[Cell(0, c)] = 40 + c;
  for (int row = 1; row < 10; ++row)
    for (int c = 0; c < 18; c += 3)
      crowded.cells[Cell(row, c)] = 60 + c;
  EXPECT_EQ(crowded.FindSpaceInRow(0, 4), -1);
  int lines, empty, free;
  crowded.GetRowSpace(0, lines, empty, free);
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(empty, 9);
  EXPECT_EQ(free, 6);
  EXPECT_EQ(crowded.FindSpace(4), Cell(0, 12));
  EXPECT_EQ(crowded.cells[Cell(0, 4)], 45) << "the row was compacted with one gap between lines";
  EXPECT_EQ(crowded.cells[Cell(0, 8)], 52);

  // A tile every other cell in every row: no room anywhere, and AddSet refuses instead of
  // writing from cell -1.
  RumFixture h;
  RumGrid &full = h.state.GetBoard();
  for (int row = 0; row < 10; ++row)
    for (int c = 0; c < 18; c += 2)
      full.cells[Cell(row, c)] = 60 + c;
  const RumGrid before(full);
  EXPECT_EQ(full.FindSpace(3), -1);
  EXPECT_FALSE(full.AddSet(h.SetOf({"r1", "r2", "r3"})));
  EXPECT_TRUE(full.SameCells(before));
}

TEST(RumBoard, HitTestsOfBoardAndRack) {
  RumGridUI ui;
  struct Case {
    int x, y, cell;
  } const cases[] = {{150, 41, -1}, {150, 42, 0}, {160, 50, 1},   {159, 63, 0},
                     {159, 64, 18}, {139, 50, -1}, {499, 260, 179}, {500, 260, -1}};
  for (const Case &c : cases) {
    int row, column;
    EXPECT_EQ(ui.HitTest(c.x, c.y, row, column), c.cell) << c.x << "," << c.y;
    if (c.cell >= 0) {
      EXPECT_EQ(row * 18 + column, c.cell);
    } else {
      EXPECT_EQ(row, 0);
      EXPECT_EQ(column, 0);
    }
  }
  struct RackCase {
    int x, y;
    bool hit;
    int row, column;
  } const rack[] = {{140, 330, true, 0, 0}, {161, 353, true, 0, 0}, {162, 353, true, 0, 1},
                    {140, 329, false, 0, 0}, {140, 354, true, 1, 0}, {535, 425, true, 3, 17}, {536, 425, false, 0, 0}};
  for (const RackCase &c : rack) {
    int row = -1, column = -1;
    EXPECT_EQ(RumRack::HitTest(c.x, c.y, row, column), c.hit) << c.x << "," << c.y;
    if (c.hit) {
      EXPECT_EQ(row, c.row);
      EXPECT_EQ(column, c.column);
    }
  }
}

namespace {
struct SubmitCase {
  const char *name;
  std::vector<std::vector<std::string>> board; // committed lines, one a row from row 0
  std::vector<std::vector<std::string>> work;  // the working lines, one a row from row 5
  bool melded;
  int result;
  const char *message;
};

// The working board starts as the committed board; the listed lines are added from the
// person's hand, or moved when the committed board has the tiles ("=" prefixed rows).
int RunSubmit(const SubmitCase &c, std::string &message) {
  RumFixture f;
  for (size_t i = 0; i < c.board.size(); ++i)
    f.Commit(c.board[i], Cell(static_cast<int>(i), 0));
  f.state.record.players[0].melded = c.melded;
  for (size_t i = 0; i < c.work.size(); ++i)
    f.Work(c.work[i], Cell(5 + static_cast<int>(i), 0));
  const int r = f.state.CheckMove();
  message = f.state.GetMessage();
  return r;
}
} // namespace

TEST(RumMoveCheck, SubmitResults) {
  const SubmitCase cases[] = {
      {"nothing added", {}, {}, false, -1, ""},
      {"run of 33", {}, {{"r10", "r11", "r12"}}, false, 1, ""},
      {"run and group of 33", {}, {{"r3", "r4", "r5"}, {"r7", "b7", "g7"}}, false, 1, ""},
      {"run of 30", {}, {{"b9", "b10", "b11"}}, false, 1, ""},
      {"run of 27", {}, {{"b8", "b9", "b10"}}, false, -1027, ""},
      {"first meld not a set", {}, {{"b8", "r9", "b10", "b11"}}, false, -2, ""},
      {"melded, one tile", {}, {{"b8"}}, true, -7, "SID_RUMMYSQUARES_ONETILE"},
      {"melded, two tiles", {}, {{"b8", "b9"}}, true, -7, "SID_RUMMYSQUARES_TWOTILES"},
      {"melded, one colour", {}, {{"b8", "b9", "b11"}}, true, -7, "SID_RUMMYSQUARES_INVALIDSEQUENCE"},
      {"melded, climbing", {}, {{"b8", "r9", "b10"}}, true, -7, "SID_RUMMYSQUARES_INVALIDSEQUENCE"},
      {"melded, bad group", {}, {{"b8", "r8", "b8"}}, true, -7, "SID_RUMMYSQUARES_INVALIDGROUP"},
      {"melded, a small run", {}, {{"y1", "y2", "y3"}}, true, 1, ""},
  };
  for (const SubmitCase &c : cases) {
    std::string message;
    EXPECT_EQ(RunSubmit(c, message), c.result) << c.name;
    EXPECT_EQ(message, c.message) << c.name;
  }
}

TEST(RumMoveCheck, FirstMeldWithABoardTileAndEmptyBoards) {
  RumFixture f;
  const RumSet committed = f.Commit({"g1", "g2", "g3", "g4"}, Cell(0, 0));
  // The person moves g4 off its run and melds with it: tiles from the board.
  f.state.GetWorkingBoard().RemoveTile(committed[3]);
  f.Work({"g5", "g6"}, Cell(3, 1));
  f.state.GetWorkingBoard().PutTile(Cell(3, 0), committed[3]);
  f.Work({"r10", "r11", "r12"}, Cell(4, 0));
  EXPECT_EQ(f.state.CheckMove(), -6);
  EXPECT_FALSE(f.state.HasMelded(0)) << "a refused first meld is judged as one again";

  RumFixture g;
  g.Give("r5", 0);
  g.state.ResetWorkingRack();
  // Lines on no board at all cannot be made, but a check on a board whose lines are gone
  // reports no sets.
  g.state.GetWorkingRack().RemoveTile(g.state.record.rack[0]);
  g.state.GetWorkingBoard().cells[RUM_GRID_NUMCELLS - 1] = g.state.record.rack[0];
  EXPECT_EQ(g.state.CheckFirstMeld(), -5);
}

TEST(RumMoveCheck, JokersOnTheBoardKeepTheirPlaceOrAreReplaced) {
  struct Case {
    const char *name;
    std::vector<std::string> before;
    std::vector<std::string> after, other; // faces from the old line first, else from the hand
    bool ok;
  } const cases[] = {
      {"stood for 4 after 2 3, now before 5 6", {"r2", "r3", "J"}, {"J", "r5", "r6"}, {"r2", "r3", "r4"}, true},
      {"moved from the front to the end", {"J", "r5", "r6"}, {"r5", "r6", "J"}, {"b9", "b10", "b11"}, false},
      {"kept with a tile added behind", {"J", "r5", "r6"}, {"J", "r5", "r6", "r7"}, {}, true},
      {"replaced by the 4, used with two new tiles", {"J", "r5", "r6"}, {"r4", "r5", "r6"}, {"J", "b9", "b10"}, true},
      {"taken away without a replacement", {"J", "r5", "r6"}, {"r5", "r6", "r7"}, {"J", "b9", "b10"}, false},
      {"group to group of the same value", {"r7", "b7", "J"}, {"J", "r7", "b7"}, {}, true},
  };
  for (const Case &c : cases) {
    RumFixture f;
    f.state.record.players[0].melded = 1;
    const RumSet old = f.Commit(c.before, Cell(0, 0));
    RumGrid &work = f.state.GetWorkingBoard();
    work.RemoveSet(old);
    RumSet used;
    auto lay = [&](const std::vector<std::string> &faces, int row) {
      int column = 0;
      for (const std::string &face : faces) {
        const RumFace rf = ParseFace(face);
        int32_t t = -1;
        for (int k = 0; k < old.GetLength() && t < 0; ++k)
          if (f.state.GetColour(old[k]) == rf.colour && f.state.GetValue(old[k]) == rf.value && !used.HasTile(old[k]))
            t = old[k];
        if (t >= 0) {
          used.Append(t);
          work.PutTile(Cell(row, column++), t);
        } else {
          f.Work({face}, Cell(row, column++));
        }
      }
    };
    lay(c.after, 2);
    lay(c.other, 4);
    EXPECT_EQ(f.state.CheckJokers(), c.ok) << c.name;
    if (!c.ok) {
      EXPECT_EQ(f.state.CheckMove(), -4) << c.name;
    }
  }
}
