// The falling-tile wall: the deal, groups, falls and closing up, scoring, undo, moves left,
// the mended board checks and the 996-byte blob.
#include "mahjong/rules/MahjongHost.h"
#include "gravitytest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {
// Drives the rules state of the falling-tile game without any display: a test sets the options,
// deals or draws a board, makes moves through the state's own calls, then compares cells, score
// and undo data. The board is 18 columns by 9 rows, row 8 at the bottom, and 0 is an empty cell.
// The mode decides whether RemoveGroup only counts a group or takes it away. Options and host
// hooks are shared by all states, so the fixture sets them afresh for each test. The later tests
// edit a saved blob byte by byte to find out what loading accepts.
std::vector<std::string> gAsserts;
// Stands in for the host's assert handler, so a refused call leaves a text to check and the test
// runs on. Entries keep call order, which lets a test name one by index.
void RecordAssert(const char *expression, const char *source, int) {
  gAsserts.push_back(std::string(source) + ": " + expression);
}

class GravityState : public ::testing::Test {
protected:
  void SetUp() override {
    // Four colours, no dragging, groups of two or more. A test that needs other rules sets them
    // itself before it deals or draws.
    SetGravityOptions(4, false, 2);
    MahjongHost::SetAssert(RecordAssert);
    gAsserts.clear();
  }
  // The hook is global and would otherwise stay installed for later tests.
  void TearDown() override { MahjongHost::SetAssert(nullptr); }
  MJGravityState s;
};

// Empty cells are counted too, under key 0, so comparing with a map that has no 0 also proves the
// board is full.
std::map<int, int> ColorCounts(const MJGravityState &s) {
  std::map<int, int> counts;
  for (uint16_t c : s.GetBoard())
    ++counts[c];
  return counts;
}
} // namespace

TEST_F(GravityState, DealGivesTheColoursInTurnAndOneSeedOneDeal) {
  // The 162 cells are shared out in turn, and the first colours get the remainder: 162 = 4 * 40 +
  // 2, so colours 1 and 2 have 41 tiles and colours 3 and 4 have 40.
  const std::map<int, std::map<int, int>> expected = {
      {3, {{1, 54}, {2, 54}, {3, 54}}},
      {4, {{1, 41}, {2, 41}, {3, 40}, {4, 40}}},
      {5, {{1, 33}, {2, 33}, {3, 32}, {4, 32}, {5, 32}}},
  };
  for (const auto &[colors, counts] : expected) {
    SetGravityOptions(colors, false, 2);
    MahjongHost::SeedDefaultRandom(7);
    s.NewBoard(false);
    EXPECT_EQ(ColorCounts(s), counts) << colors << " colours";
    EXPECT_EQ(s.GetColorsLeft(), colors);
    EXPECT_EQ(s.GetMode(), kGravityLook);
    EXPECT_TRUE(s.IsFresh());
    const MJGravityState::Board first = s.GetBoard();
    // The first deal used up part of the random sequence, so the seed must be set again before the
    // second.
    MahjongHost::SeedDefaultRandom(7);
    MJGravityState again;
    again.NewBoard(false);
    EXPECT_EQ(again.GetBoard(), first) << "one seed, one deal";
    EXPECT_EQ(s.GetInitialBoard(), first);
  }
}

TEST_F(GravityState, ShuffleDrawsColumnBeforeRow) {
  // Static, because the lambda below captures nothing and could not use an ordinary local. It
  // therefore outlives the test and is cleared first in case the test is repeated.
  static std::vector<int> draws;
  draws.clear();
  MahjongHost::SetRandom([](int limit) { draws.push_back(limit); return 0; });
  s.DealRandomBoard();
  // Taken out before the first assertion, so a failure cannot leave the hook in place for other
  // tests.
  MahjongHost::SetRandom(nullptr);
  // That is 324 pairs of draws, two pairs for each of the 162 cells. Swapping the two draws of a
  // pair would turn the same seed into a different deal.
  ASSERT_EQ(draws.size(), 2u * 324u);
  for (size_t i = 0; i < draws.size(); ++i)
    ASSERT_EQ(draws[i], i % 2 ? 9 : 18) << i;
}

TEST_F(GravityState, ReplayStartsFromTheDealtBoard) {
  MahjongHost::SeedDefaultRandom(3);
  s.NewBoard(false);
  const MJGravityState::Board dealt = s.GetBoard();
  // Five moves of at least two tiles each, so the board is well away from the deal when the replay
  // is asked for.
  for (int i = 0; i < 5; ++i) {
    const MJGravityCell c = FirstRemovable(s);
    ASSERT_GE(c.x, 0);
    ClickTile(s, c.x, c.y);
  }
  ASSERT_LT(s.GetNumTilesOnBoard(), 162);
  s.NewBoard(true);
  EXPECT_EQ(s.GetBoard(), dealt);
  EXPECT_EQ(s.GetScore(), 0);
  EXPECT_FALSE(s.HasUndoPosition());
}

TEST_F(GravityState, GroupScoresByColours) {
  struct Case {
    int tiles, colors, points;
  };
  // The points fit (tiles - 1) squared, times 1, 1.5 or 2 for three, four or five colours, rounded
  // down. Ten tiles with four colours: 81 * 1.5 = 121.5, so 121.
  const Case cases[] = {{2, 3, 1},  {2, 4, 1},   {2, 5, 2},   {3, 3, 4},  {3, 4, 6},   {3, 5, 8},
                        {4, 3, 9},  {4, 4, 13},  {4, 5, 18},  {10, 3, 81}, {10, 4, 121}, {10, 5, 162}};
  for (const Case &c : cases) {
    SetGravityOptions(c.colors, false, 2);
    s.Init();
    // The 2 in column 0 stays behind. No empty column then lies left of a tile, so no closing-up
    // points mix with the group's.
    DrawBoard(s, {"2" + std::string(c.tiles, '1')});
    EXPECT_EQ(ClickTile(s, 1, 8), c.tiles);
    EXPECT_EQ(s.GetScore(), c.points) << c.tiles << " tiles, " << c.colors << " colours";
    EXPECT_EQ(s.GetNumTilesOnBoard(), 1);
  }
}

TEST_F(GravityState, ColourBonusAndClosingStep) {
  // The bonus fits 250 divided by the number of colours, rounded down: 250 / 3 gives 83 and 250 /
  // 4 gives 62.
  for (auto [colors, bonus] : {std::pair{3, 83}, {4, 62}, {5, 50}}) {
    SetGravityOptions(colors, false, 2);
    s.Init();
    s.AddScore(1);
    EXPECT_EQ(s.GetScore(), bonus);
    s.AddScore(2);
    EXPECT_EQ(s.GetScore(), bonus + 25);
  }
}

TEST_F(GravityState, UndoRestoresBoardAndScoreOnce) {
  DrawBoard(s, {"1112", "2221"});
  s.AddScore(2); // 25 before the move
  const MJGravityState::Board before = s.GetBoard();
  // The three 2s of the bottom row go; the fourth touches them only at a corner. They earn 6
  // points, so the score passes from 25 to 31 before the undo.
  ASSERT_EQ(ClickTile(s, 0, 8), 3);
  EXPECT_NE(s.GetScore(), 25);
  ASSERT_TRUE(s.HasUndoPosition());
  EXPECT_EQ(s.GetUndoScore(), 25);
  s.Undo();
  EXPECT_EQ(s.GetBoard(), before);
  EXPECT_EQ(s.GetScore(), 25);
  EXPECT_FALSE(s.HasUndoPosition());
}

TEST_F(GravityState, GroupBelowTheMinimumStays) {
  SetGravityOptions(4, false, 3);
  DrawBoard(s, {"1122"});
  const MJGravityState::Board before = s.GetBoard();
  // The return value is the size of the group found, not of tiles removed. A caller must compare
  // it with the minimum to know whether a move was made.
  EXPECT_EQ(ClickTile(s, 0, 8), 2);
  EXPECT_EQ(s.GetBoard(), before);
  EXPECT_EQ(s.GetScore(), 0);
  EXPECT_FALSE(s.HasUndoPosition());
  EXPECT_EQ(s.GetTileListCount(), 2) << "the list still holds the group";
}

TEST_F(GravityState, LookingNeverChangesTheBoard) {
  DrawBoard(s, {"1111", "2222"});
  s.SetMode(kGravityLook);
  const MJGravityState::Board before = s.GetBoard();
  EXPECT_EQ(s.RemoveGroup(0, 8, true), 4);
  EXPECT_EQ(s.GetBoard(), before);
  EXPECT_FALSE(s.HasUndoPosition());
}

TEST_F(GravityState, GroupIsListedInVisitingOrder) {
  // Left, up, right, down from the clicked tile.
  DrawBoard(s, {".1.", "111", ".1."});
  s.SetMode(kGravityWait);
  ASSERT_EQ(s.RemoveGroup(1, 7, true), 5);
  const std::vector<MJGravityCell> order = {{1, 7}, {0, 7}, {1, 6}, {2, 7}, {1, 8}};
  for (size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(s.GetListedTile(static_cast<int>(i)), order[i]) << i;
}

TEST_F(GravityState, StackOverAHoleFallsBottomFirst) {
  DrawBoard(s, {"3", "4", "2", ".", ".", "."});
  std::vector<int> falling;
  // A tile is collected only while the cell right below it is empty, so a gap travels up the
  // stack. The 2 starts alone, the 4 follows a step later and the 3 after that; the 2 lands first.
  // In all 1 + 2 + 3 + 2 + 1 = 9 moves: three tiles, three rows each.
  while (int n = s.CollectFallingTiles()) {
    falling.push_back(n);
    for (int i = 0; i < n; ++i)
      s.MoveTileDown(s.GetListedTile(i).x, s.GetListedTile(i).y, 1);
  }
  EXPECT_EQ(falling, (std::vector<int>{1, 2, 3, 2, 1}));
  EXPECT_EQ(BoardRow(s, 8, 1) + BoardRow(s, 7, 1) + BoardRow(s, 6, 1), "243");
  EXPECT_EQ(s.GetNumTilesOnBoard(), 3);
}

TEST_F(GravityState, EmptyColumnsCloseUpLeftwards) {
  struct Case {
    std::string bottom, settled;
    int points;
  };
  const Case cases[] = {
      {"2..34", "234..", 50}, // two empty columns: two steps
      {"2.3", "23.", 25},
      {"23..", "23..", 0}, // nothing to the right
  };
  for (const Case &c : cases) {
    DrawBoard(s, {c.bottom});
    // The same state serves every case, so points of the case before must go.
    s.ResetScore();
    SettleBoard(s);
    EXPECT_EQ(BoardRow(s, 8, static_cast<int>(c.bottom.size())), c.settled) << c.bottom;
    EXPECT_EQ(s.GetScore(), c.points) << c.bottom;
  }
}

TEST_F(GravityState, ColourLeftAnywhereEarnsNoBonus) {
  SetGravityOptions(3, false, 2);
  // The deal sets the colours left to 3. CheckColorCleared answers by comparing the board with
  // that count, so the drawn board needs it.
  s.NewBoard(false);
  DrawBoard(s, {"11", "2233.............3"});
  EXPECT_FALSE(s.CheckColorCleared()) << "colour 3 is still at the right edge";
  // Column 17 is the last one. A search that stopped a column early would have called colour 3
  // cleared above.
  s.SetTileColor(17, 8, 0);
  s.SetTileColor(2, 8, 0);
  s.SetTileColor(3, 8, 0);
  EXPECT_TRUE(s.CheckColorCleared());
  EXPECT_EQ(s.GetColorsLeft(), 2);
  EXPECT_FALSE(s.CheckColorCleared()) << "one bonus per colour";
}

TEST_F(GravityState, FailedDragIsUndoneWithItsScore) {
  SetGravityOptions(4, true, 3);
  DrawBoard(s, {"1.", "23", "32"});
  s.AddScore(2);
  const MJGravityState::Board before = s.GetBoard();
  // The drag saves its undo position first, then the tile moves right and falls.
  s.SetMode(kGravityWait);
  // Both calls must come before the cells change; otherwise the undo position would already show
  // the tile in column 1.
  s.CopyBoardToScratch();
  s.SaveUndo();
  s.SetTileColor(0, 6, 0);
  s.SetTileColor(1, 6, 1);
  s.SetMode(kGravityDrop);
  // The moved 1 has no neighbour of its colour, and one tile is below the minimum of three, so
  // nothing is removed and the saved undo position stays usable.
  ASSERT_EQ(s.RemoveGroup(1, 6, true), 1);
  s.Undo();
  EXPECT_EQ(s.GetBoard(), before);
  EXPECT_EQ(s.GetScore(), 25);
}

TEST_F(GravityState, MovesLeftFoundOnlyByDragging) {
  // No pair anywhere; the top 1 of column 1 dragged left falls beside nothing of its
  // colour, dragged right two columns it rests on the 1 of column 3.
  const std::vector<std::string> board = {".1..", ".241", "4323"};
  SetGravityOptions(4, false, 2);
  DrawBoard(s, board);
  s.SetMode(kGravityLook);
  EXPECT_FALSE(s.AnyMovesLeft());
  SetGravityOptions(4, true, 2);
  EXPECT_TRUE(s.AnyMovesLeft());
  // The 4 in column 2 would match the 4 at the bottom of column 0, but the 2 in column 1 stands in
  // its row. A drag through a tile does not count as a move.
  DrawBoard(s, {".1..", ".242", "4323"});
  EXPECT_FALSE(s.AnyMovesLeft());
}

TEST_F(GravityState, GroupSizeIfDroppedSkipsTheLeavingCell) {
  DrawBoard(s, {"11.", "11."});
  // The tile would leave (0, 7), so that cell must not count: the new tile, (1, 8), (0, 8) and (1,
  // 7) make 4. Below, the leaving cell is an empty one elsewhere and all four old tiles count,
  // giving 5.
  EXPECT_EQ(s.GetGroupSizeIfDropped(2, 8, 0, 7, 1), 4);
  EXPECT_EQ(s.GetGroupSizeIfDropped(2, 8, 5, 5, 1), 5);
  EXPECT_EQ(s.GetBoard()[8 * 18 + 2], 0);
}

TEST_F(GravityState, BadBoardAccessIsReportedAndRefused) {
  DrawBoard(s, {"12"});
  const MJGravityState::Board before = s.GetBoard();
  s.SetTileColor(18, 0, 1);
  s.SetTileColor(-1, 3, 1);
  s.SetTileColor(0, 8, 6);
  s.MoveTileDown(1, 7, 1); // onto the 2
  s.MoveTileDown(0, 8, 1); // off the bottom
  s.MoveTileLeft(1, 8, 1); // onto the 1
  s.MoveTileLeft(0, 8, 1); // off the left edge
  EXPECT_EQ(s.GetTileColorFromBoard(0, 9), 0);
  EXPECT_EQ(s.GetBoard(), before);
  // Eight bad calls, one report each, the read at row 9 included. Index 2 is the colour 6 from the
  // third call.
  ASSERT_EQ(gAsserts.size(), 8u);
  EXPECT_EQ(gAsserts[2], "MahjongGravityState: color >= MJG_COLOR_EMPTY && color <= MJG_COLOR_RED");
  for (const std::string &a : gAsserts)
    EXPECT_EQ(a.rfind("MahjongGravityState: ", 0), 0u) << a;
}

TEST_F(GravityState, OptionsAreClampedAtUse) {
  struct Case {
    int colors, minimum, usedColors, usedMinimum;
  };
  // Colours are held to 3 to 5 and the minimum to 2 to 4, whatever the stored options say.
  for (const Case &c : {Case{0, 0, 3, 2}, Case{9, 60000, 5, 4}, Case{4, 3, 4, 3}}) {
    SetGravityOptions(c.colors, false, c.minimum);
    EXPECT_EQ(MJGravityState::GetNumColors(), c.usedColors);
    EXPECT_EQ(MJGravityState::GetMinimumTiles(), c.usedMinimum);
  }
  SetGravityOptions(9, false, 2);
  s.NewBoard(false);
  // The map is sorted, so its last key is the highest colour dealt.
  EXPECT_EQ(ColorCounts(s).rbegin()->first, 5);
}

TEST_F(GravityState, WholeGamesStayConsistent) {
  for (int colors : {3, 4, 5})
    for (bool moveable : {false, true})
      for (int minimum : {2, 3, 4}) {
        SetGravityOptions(colors, moveable, minimum);
        // Dragging is not part of the seed, so games with and without it start from the same deal.
        MahjongHost::SeedDefaultRandom(static_cast<uint32_t>(colors * 10 + minimum));
        s.NewBoard(false);
        int tiles = 162, largest = 0, moves = 0;
        // Ends because each move removes at least two of 162 tiles.
        for (;;) {
          s.SetMode(kGravityLook);
          const bool left = s.AnyMovesLeft();
          const MJGravityCell c = FirstRemovable(s);
          int n = 0;
          if (c.x >= 0)
            n = ClickTile(s, c.x, c.y);
          else if (moveable)
            n = PlayFirstDrag(s);
          // AnyMovesLeft is checked against an actual attempt to move: it must say yes exactly
          // when a click or, if allowed, a drag removes something.
          ASSERT_EQ(left, n > 0) << colors << moveable << minimum;
          if (!n)
            break;
          ++moves;
          ASSERT_GE(n, minimum);
          tiles -= n;
          largest = std::max(largest, n);
          ASSERT_EQ(s.GetNumTilesOnBoard(), tiles);
          ASSERT_TRUE(IsSettled(s));
          ASSERT_TRUE(s.HasUndoPosition());
          ASSERT_GE(s.GetScore(), s.GetUndoScore());
        }
        EXPECT_GT(moves, 0);
        EXPECT_EQ(s.GetLargestGroup(), largest);
        EXPECT_LE(largest, kGravityMaxGroup);
      }
}

TEST_F(GravityState, BlobRoundTripsThePersistentPart) {
  MahjongHost::SeedDefaultRandom(5);
  s.NewBoard(false);
  const MJGravityCell c = FirstRemovable(s);
  ClickTile(s, c.x, c.y);
  s.SetCanUndo(true);
  // A selected tile must lie on a tile to be accepted on loading. Columns close up to the left, so
  // the bottom left cell is filled while any tile remains.
  s.SetSelectedTile(0, 8);
  s.SetMode(kGravityRemove);
  s.SetFresh(false);
  std::array<uint8_t, kGravitySaveSize> blob{};
  s.WriteBlob(blob.data());
  // Loading ignores this byte and writing puts 0 there, so it is set back to 0 before the
  // comparison.
  blob[1] = 0xAB; // the filler means nothing
  MJGravityState t;
  ASSERT_TRUE(t.ReadBlob(blob));
  EXPECT_EQ(t.GetBoard(), s.GetBoard());
  EXPECT_EQ(t.GetInitialBoard(), s.GetInitialBoard());
  EXPECT_EQ(t.GetUndoBoard(), s.GetUndoBoard());
  EXPECT_EQ(t.GetScore(), s.GetScore());
  EXPECT_EQ(t.GetUndoScore(), s.GetUndoScore());
  EXPECT_EQ(t.GetSelectedTile(), s.GetSelectedTile());
  EXPECT_EQ(t.GetMode(), kGravityRemove);
  EXPECT_TRUE(t.CanUndo() && t.HasUndoPosition() && !t.IsFresh());
  std::array<uint8_t, kGravitySaveSize> again{};
  t.WriteBlob(again.data());
  blob[1] = 0;
  EXPECT_EQ(again, blob);
  EXPECT_EQ(t.GetSavedCopy(), blob);
}

TEST_F(GravityState, DamagedBlobIsRefusedAndChangesNothing) {
  MahjongHost::SeedDefaultRandom(9);
  s.NewBoard(false);
  std::array<uint8_t, kGravitySaveSize> good{};
  s.WriteBlob(good.data());
  struct Damage {
    const char *what;
    int offset;
    std::vector<uint8_t> bytes;
  };
  // Offsets into the blob: fresh flag 0, filler 1, initial board 2, current board 326, undo board
  // 650, score 974, undo score 976, colours left 978, largest group 980, undo offered 982, undo
  // stored 983, dragged x 984 and y 988, mode 992. A board takes 162 * 2 = 324 bytes, and numbers
  // are little-endian: {0, 1} is 256, whose low byte alone would look like an empty cell.
  const Damage damages[] = {
      {"initial colour 6", 2, {6, 0}},
      {"current colour 256", 326 + 20, {0, 1}},
      {"undo colour 7", 650 + 322, {7, 0}},
      {"fresh 2", 0, {2}},
      {"undo offered 2", 982, {2}},
      {"undo stored 9", 983, {9}},
      {"mode 8", 992, {8, 0, 0, 0}},
      {"mode -1", 992, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"colours left 6", 978, {6, 0}},
      {"largest group 55", 980, {55, 0}},
      {"dragged x off the board", 984, {18, 0, 0, 0, 0, 0, 0, 0}},
      {"dragged x without y", 984, {3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
  };
  MJGravityState t;
  t.NewBoard(false);
  const MJGravityState::Board before = t.GetBoard();
  for (const Damage &d : damages) {
    std::array<uint8_t, kGravitySaveSize> blob = good;
    std::copy(d.bytes.begin(), d.bytes.end(), blob.begin() + d.offset);
    EXPECT_FALSE(MJGravityState::IsValidBlob(blob)) << d.what;
    EXPECT_FALSE(t.ReadBlob(blob)) << d.what;
    EXPECT_EQ(t.GetBoard(), before) << d.what;
  }
  // A dragged tile must sit on a tile of the current board.
  std::array<uint8_t, kGravitySaveSize> blob = good;
  PutLE32(blob.data() + 984, 4), PutLE32(blob.data() + 988, 2);
  EXPECT_TRUE(MJGravityState::IsValidBlob(blob));
  PutLE16(blob.data() + 326 + 2 * (2 * 18 + 4), 0);
  EXPECT_FALSE(MJGravityState::IsValidBlob(blob));
  // One byte short is refused even though the bytes present are good.
  EXPECT_FALSE(MJGravityState::IsValidBlob(std::span<const uint8_t>(good.data(), 995)));
  EXPECT_TRUE(MJGravityState::IsValidBlob(good));
}

// Fields each in range whose whole is no game: the check looks at the boards together.
TEST_F(GravityState, BlobsNoGameReachesAreRefused) {
  MahjongHost::SeedDefaultRandom(9);
  s.NewBoard(false);
  // A fresh game must equal its deal, so leaving the flag set would have the altered boards
  // refused for that reason instead of the one under test.
  s.SetFresh(false);
  s.SetMode(kGravityWait);
  std::array<uint8_t, kGravitySaveSize> good{};
  s.WriteBlob(good.data());
  ASSERT_TRUE(MJGravityState::IsValidBlob(good));
  // Gives the address of one two-byte cell; board is the byte offset at which that board starts.
  auto cell = [](std::array<uint8_t, kGravitySaveSize> &b, int board, int x, int y) {
    return b.data() + board + 2 * (y * 18 + x);
  };
  const int initial = 2, current = 326, undo = 650;
  const struct {
    const char *what;
    std::function<void(std::array<uint8_t, kGravitySaveSize> &)> damage;
  } cases[] = {
      {"a tile over a hole", [&](auto &b) { PutLE16(cell(b, current, 0, 8), 0); }},
      {"an empty column left of tiles",
       [&](auto &b) {
         for (int y = 0; y < 9; ++y)
           PutLE16(cell(b, current, 0, y), 0);
       }},
      {"a tile of a colour the deal ran out of",
       [&](auto &b) { PutLE16(cell(b, current, 0, 0), GetLE16(cell(b, current, 0, 0)) % 4 + 1); }},
      {"a fifth colour in a deal of four", [&](auto &b) { PutLE16(cell(b, initial, 3, 3), 5); }},
      {"a deal with a hole", [&](auto &b) { PutLE16(cell(b, initial, 3, 0), 0); }},
      {"a fresh game that is not its deal",
       [&](auto &b) {
         b[0] = 1;
         PutLE16(cell(b, current, 5, 0), 0);
       }},
      {"a drop with no dragged tile", [](auto &b) { PutLE32(b.data() + 992, kGravityDrop); }},
      {"undo offered with no undo position", [](auto &b) { b[982] = 1; }},
      {"a negative score", [](auto &b) { PutLE16(b.data() + 974, 0xFFFF); }},
      {"the board cleared with tiles left", [](auto &b) { PutLE32(b.data() + 992, kGravityCleared); }},
      {"an undo position with fewer tiles than now", [](auto &b) { b[983] = 1; }},
      {"an undo score above the score",
       [&](auto &b) {
         // The undo board starts where the current one ends, so its offset also closes the range
         // copied. With equal boards only the scores, 5 against 0, are left to object to.
         std::copy(b.begin() + current, b.begin() + undo, b.begin() + undo);
         b[983] = 1;
         PutLE16(b.data() + 976, 5);
       }},
      {"a largest group of one tile", [](auto &b) { PutLE16(b.data() + 980, 1); }},
  };
  for (const auto &c : cases) {
    std::array<uint8_t, kGravitySaveSize> blob = good;
    c.damage(blob);
    EXPECT_FALSE(MJGravityState::IsValidBlob(blob)) << c.what;
  }
  // What a game reaches: a drop in flight, the top tile of column 0 dragged over the hole at
  // the top of column 1, the position before the drag kept to undo to.
  std::array<uint8_t, kGravitySaveSize> blob = good;
  // Emptying the two top cells of column 1 leaves no tile hanging, so the position is valid while
  // waiting.
  PutLE16(cell(blob, current, 1, 0), 0);
  PutLE16(cell(blob, current, 1, 1), 0);
  std::copy(blob.begin() + current, blob.begin() + undo, blob.begin() + undo);
  blob[983] = 1;
  ASSERT_TRUE(MJGravityState::IsValidBlob(blob)) << "two tiles gone since the deal";
  // The tile now hangs at (1, 0) above the empty (1, 1). Only the drop mode, with the dragged tile
  // recorded at that place, makes such a gap acceptable.
  PutLE16(cell(blob, current, 1, 0), GetLE16(cell(blob, current, 0, 0)));
  PutLE16(cell(blob, current, 0, 0), 0);
  PutLE32(blob.data() + 992, kGravityDrop);
  PutLE32(blob.data() + 984, 1), PutLE32(blob.data() + 988, 0);
  EXPECT_TRUE(MJGravityState::IsValidBlob(blob)) << "a drop in flight";
  PutLE32(blob.data() + 992, kGravityWait);
  EXPECT_FALSE(MJGravityState::IsValidBlob(blob)) << "a tile over a hole while waiting";
}

// A saved score at the top of its field stays there through another group and bonus.
TEST_F(GravityState, ASavedScoreAtTheTopOfItsFieldStaysThere) {
  s.Init();
  std::array<uint8_t, kGravitySaveSize> blob{};
  s.WriteBlob(blob.data());
  // Little-endian 0x7FFF, 32767, the largest signed 16-bit value.
  blob[974] = 0xFF, blob[975] = 0x7F; // the score
  ASSERT_TRUE(s.ReadBlob(blob));
  // Plain 16-bit addition would wrap 32767 + 25 to -32744, and a blob with a negative score is
  // refused on loading.
  s.AddScore(2);
  s.AddScore(1);
  EXPECT_EQ(s.GetScore(), INT16_MAX);
}
