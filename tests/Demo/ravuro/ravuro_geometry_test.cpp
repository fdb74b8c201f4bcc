// Cells and rows against an independent Python sketch of the honeycomb: places and the six
// neighbours of every cell for both shift flags; hit tests at the edges; links and counts.
#include "tests/Demo/python_check.h"
#include "tests/Demo/ravuro/ravuro_fixture.h"

#include <filesystem>
#include <sstream>

namespace {
// Writes one line for each cell: row, column, centre, priority, then the six neighbours as row * 8
// + column, or -1 where there is none. Cell (1, 0) is 8. The order and spacing must match the
// Python sketch exactly, since the two texts are compared whole.
std::string Describe(PRBoard &b) {
  std::ostringstream out;
  for (int r = 0; r < 12; r++)
    for (int c = 0; c < 8; c++) {
      PRGrid *g = b.GetGrid(r, c);
      out << r << ' ' << c << ' ' << g->Left() + 15 << ' ' << g->Top() + 15 << ' ' << g->priority;
      for (int d = 0; d < 6; d++) {
        PRGrid *n = b.GetNeighbour(g, d);
        out << ' ' << (n ? n->rowIndex * 8 + n->column : -1);
      }
      out << '\n';
    }
  return out.str();
}

// Even rows are the shifted ones unless flip is 1. Unflipped, cell (0, 0) starts at 160 + 28 = 188
// and cell (1, 0) at 173; flipped, they change places. A shifted row touches columns c and c + 1
// above and below, the other rows c - 1 and c.
const char *kSketch = R"(
import sys
x, y, flip = 160, -3, int(sys.argv[1]) if len(sys.argv) > 1 else 0
def shift(r): return (1 if r % 2 == 0 else 0) ^ flip
out = []
for r in range(12):
    for c in range(8):
        left = x + 28 - (0 if r % 2 == 0 else 15) + (15 if flip and shift(r) == 1 else -15 if flip else 0) + 31 * c
        top = y + 19 + 27 * r
        s = shift(r)
        dirs = [(-1, c if s else c - 1), (-1, c + 1 if s else c), (0, c - 1), (0, c + 1), (1, c if s else c - 1), (1, c + 1 if s else c)]
        ns = [(r + dr) * 8 + cc if 0 <= r + dr < 12 and 0 <= cc < 8 else -1 for dr, cc in dirs]
        out.append(' '.join(map(str, [r, c, left + 15, top + 15, 3007 + 10 * r - c] + ns)))
print('\n'.join(out))
)";
} // namespace

TEST(RavuroGeometry, CellsAndNeighboursMatchAnIndependentSketchForBothShifts) {
  const std::string folder = testing::TempDir();
  RavuroBoard t;
  std::string script = kSketch;
  EXPECT_EQ(Describe(t.board), RunPython(script, folder));
  t.board.ToggleRowShifts();
  // The first match is the default at the end of the flip line. The other "else 0" texts are not
  // followed by a line end, so only flip changes.
  script.replace(script.find("else 0\n"), 7, "else 1\n");
  EXPECT_EQ(Describe(t.board), RunPython(script, folder));
}

TEST(RavuroGeometry, HitTestsIncludeEdgesAndIgnoreHiddenRows) {
  RavuroBoard t;
  PRRow &row0 = *t.board.prRows[0], &row1 = *t.board.prRows[1];
  PRGrid &cell = row0.cells[2];
  // A cell takes in offsets 0 to 31 on both axes, while columns are 31 apart, so neighbours share
  // one pixel column.
  struct Case {
    int dx, dy;
    bool on;
  } cases[] = {{0, 0, true}, {31, 31, true}, {32, 0, false}, {0, 32, false}, {-1, 5, false}};
  for (const Case &c : cases)
    EXPECT_EQ(cell.Contains(cell.Left() + c.dx, cell.Top() + c.dy), c.on) << c.dx << "," << c.dy;
  // The right edge is on this cell and the next; the lower column comes first.
  EXPECT_EQ(row0.GetGridAt(cell.Left() + 31, cell.Top()), &cell);
  // Adjacent rows overlap by four pixels.
  const int overlapY = row1.Top() + 2;
  // Row tops are 27 apart, so this y is 29 into row 0 and 2 into row 1.
  EXPECT_TRUE(row0.ContainsY(overlapY));
  EXPECT_TRUE(row1.ContainsY(overlapY));
  row1.Hide();
  EXPECT_FALSE(row1.ContainsY(overlapY));
  EXPECT_EQ(row1.GetGridAt(row1.cells[0].Left(), row1.Top()), nullptr);
  // Edge cells lack the neighbours the honeycomb puts outside.
  EXPECT_EQ(t.board.GetNeighbour(&row1.cells[0], ravuro::kUpperLeft), nullptr);
  EXPECT_EQ(t.board.GetNeighbour(&row1.cells[0], ravuro::kLowerLeft), nullptr);
  EXPECT_EQ(t.board.GetNeighbour(&row0.cells[7], ravuro::kLowerRight), nullptr);
}

TEST(RavuroGeometry, LinksFollowPiecesAndAnOccupiedCellRefusesANewPiece) {
  RavuroBoard t;
  t.Fill({"11", "1"});
  PRGrid *a = t.board.GetGrid(0, 0), *b = t.board.GetGrid(0, 1), *below = t.board.GetGrid(1, 0);
  EXPECT_TRUE(a->links[ravuro::kRight] && b->links[ravuro::kLeft]);
  // Which of the two lower links joins the piece below depends on the row's shift, so either one
  // is accepted.
  EXPECT_TRUE(a->links[ravuro::kLowerLeft] || a->links[ravuro::kLowerRight]);
  t.board.PlaceNew(0, 2, 4, false);
  // Links join pieces of the same kind: a 4 beside a 1 gets none.
  EXPECT_FALSE(b->links[ravuro::kRight]);
  b->RemovePiece();
  EXPECT_FALSE(a->links[ravuro::kRight]);
  // Three from Fill, one placed, one removed.
  EXPECT_EQ(t.board.pieceTotal, 3);
  // A second piece into a taken cell: reported, the old piece stays, counts unchanged.
  std::unique_ptr<PRPiece> refused = below->SetPiece(t.board.NewPiece(5, false));
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(below->Kind(), 1);
  EXPECT_EQ(t.board.pieceTotal, 3);
  EXPECT_EQ(t.board.prRows[1]->pieceCount, 1);
  EXPECT_EQ(t.host.asserts.size(), 1u);
}

TEST(RavuroGeometry, AShiftMovesEveryPieceDownAndKeepsItsX) {
  RavuroBoard t;
  t.Fill({"01234567"});
  std::vector<int> xs;
  for (int c = 0; c < 8; c++)
    xs.push_back(t.board.GetGrid(0, c)->GetPiece()->x);
  // A row moved down keeps its x only if the shifts swap as well: by the sketch's sums column 0 is
  // at 188 in row 0 unflipped and in row 1 flipped.
  t.board.PushDown(false);
  for (int c = 0; c < 8; c++) {
    ASSERT_TRUE(t.board.GetGrid(1, c)->HasPiece());
    EXPECT_EQ(t.board.GetGrid(1, c)->GetPiece()->x, xs[size_t(c)]);
  }
  EXPECT_EQ(t.board.pusher.level, 1);
  // The top edge follows the level by one row height of 27, from 16 to 43.
  EXPECT_EQ(t.board.playTop, -3 + 19 + 27);
  t.board.PushUp();
  EXPECT_EQ(t.board.playTop, -3 + 19);
  EXPECT_EQ(t.board.pusher.level, 0);
  EXPECT_EQ(t.Row(0), "01234567");
}
