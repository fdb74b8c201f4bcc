// Flight: every aim on random boards comes to rest on an empty cell that touches a piece or
// the top row, within the step bound; the aim table against Python's tangent; the glide.
#include "tests/Demo/python_check.h"
#include "tests/Demo/ravuro/ravuro_fixture.h"

#include <sstream>

// Flights are checked at two levels. Some tests give a piece its start point, build a PRMoveTo
// from the shooter's aim point and the play area's edges, and call Init, which leaves the whole
// path's result in steps and preCalcGrid. Others shoot through the board and call Doit tick by
// tick until flyingPiece clears. The aim table and the spins are checked without a flight. In both
// levels the cell is known before the piece moves, so the landing can be compared with it.
TEST(RavuroFlight, EveryAimOnRandomBoardsRestsOnAnEmptyCellThatHolds) {
  Random random(4242);
  int checked = 0;
  for (int n = 0; n < 200; n++) {
    RavuroBoard t(n % 2 == 0);
    // At most 10 of the 12 rows are filled, so the last row stays empty even after the push below
    // moves everything down one.
    const int depth = 1 + int(random.Next(10));
    std::vector<std::string> rows;
    for (int r = 0; r < depth; r++) {
      std::string row;
      for (int c = 0; c < 8; c++)
        row += random.Next(100) < 60 ? char('0' + random.Next(8)) : '-';
      rows.push_back(row);
    }
    t.Fill(rows);
    // Every fifth board is pushed down. As 5 is odd, pushed boards come with both values of the
    // constructor's flag: 0 is even, 5 is odd.
    if (n % 5 == 0)
      t.board.PushDown(false);
    for (int aim = 0; aim < 71; aim++) {
      PRPiece piece(0, 0);
      // PRMoveTo is given only the target and the edges, so the start has to be in the piece
      // before Init runs.
      piece.x = t.board.GetX() + 129, piece.y = t.board.GetY() + 366;
      int tx, ty;
      t.board.shooter.cel = aim;
      t.board.shooter.GetAimPoint(tx, ty);
      PRMoveTo flight(tx, ty, t.board.playLeft, t.board.playTop, t.board.playRight, t.board.playBottom);
      flight.Init(&piece, &t.board, 10, 2);
      // Strictly less: a count equal to the bound means that no rule chose the cell, the case the
      // last test sets up on purpose.
      ASSERT_LT(flight.steps, PRMoveTo::kMaxPreCalcSteps) << n << " aim " << aim;
      PRGrid *g = flight.preCalcGrid;
      ASSERT_NE(g, nullptr) << n << " aim " << aim;
      EXPECT_TRUE(g->IsEmpty()) << n << " aim " << aim;
      // The top row is the pusher's level, not always row 0: after one push it is row 1.
      bool holds = g->rowIndex == t.board.pusher.level;
      for (int d = 0; d < 6; d++)
        if (PRGrid *nb = t.board.GetNeighbour(g, d); nb && nb->HasPiece())
          holds = true;
      EXPECT_TRUE(holds) << n << " aim " << aim << " row " << g->rowIndex;
      checked++;
    }
  }
  EXPECT_EQ(checked, 200 * 71);
}

TEST(RavuroFlight, TheAimTableFollowsTheTangentAndIsSymmetric) {
  RavuroBoard t(true, "", 160, -3);
  std::ostringstream mine;
  for (int i = 0; i < 71; i++)
    mine << t.board.shooter.aimTable[i] << '\n';
  // With left 173 and right 405 the middle is 289, and the height is 297. Aim 0 stands at 70
  // degrees: tan(70) * 297 cuts to 816, giving 289 - 816 = -527, and aim 70 gives 1105. Aim 35 is
  // straight up.
  const std::string py = R"(
import math
left, top, right, bottom = 173, 16, 405, 313
half, h = (right - left) // 2, bottom - top
t = [0] * 71
for i in range(35):
    d = int(math.tan((70 - 2 * i) * math.pi / 180) * h)
    t[i], t[70 - i] = left + half - d, left + half + d
t[35] = left + half
print('\n'.join(map(str, t)))
)";
  EXPECT_EQ(mine.str(), RunPython(py, testing::TempDir()));
  // The offset is cut to an integer once and used on both sides, so each pair adds up to exactly
  // twice the middle: -527 + 1105 = 578.
  for (int i = 0; i < 35; i++)
    EXPECT_EQ(t.board.shooter.aimTable[i] + t.board.shooter.aimTable[70 - i], 2 * t.board.shooter.aimTable[35]);
  EXPECT_NEAR(t.board.playLeft - t.board.shooter.aimTable[0], 700, 20);
}

TEST(RavuroFlight, AShotGlidesFiveStepsFromContactAndLandsOnItsCell) {
  RavuroBoard t;
  t.Fill({"11111111", "2222222"});
  t.SetCurrent(3);
  t.ShootAt(35);
  ASSERT_NE(t.board.GetFlight(), nullptr);
  // The cell belongs to its row, so this pointer stays usable after the flight is gone.
  PRGrid *target = t.board.GetFlight()->preCalcGrid;
  ASSERT_NE(target, nullptr);
  int glide = 0;
  for (int i = 0; i < 500 && t.board.flyingPiece; i++) {
    t.board.Doit();
    // Looked at after Doit, so a step that ends the flight is not counted. That is why 4 passes as
    // well as 5.
    if (t.board.GetFlight() && t.board.GetFlight()->snapping && t.board.Tick() % 2 == 0)
      glide++;
  }
  EXPECT_EQ(target->Kind(), 3);
  EXPECT_FALSE(t.board.busy);
  EXPECT_GE(glide, 4);
  EXPECT_LE(glide, 5);
  EXPECT_EQ(t.board.shotCount, 1);
}

TEST(RavuroFlight, WallBouncesSoundAndTurnTheSpin) {
  RavuroBoard t;
  t.SetCurrent(2);
  t.Fill({"-------4"});
  t.ShootAt(3); // far left: it meets the left wall first
  int bounces = 0, firstSpin = 0;
  for (int i = 0; i < 600 && t.board.flyingPiece; i++) {
    // Only sounds added by this one Doit are searched, so the spin is read right after the bounce
    // that made the sound.
    const size_t before = t.host.sounds.size();
    t.board.Doit();
    for (size_t s = before; s < t.host.sounds.size(); s++)
      if (t.host.sounds[s] == 3014423) {
        // Without a spin firstSpin stays 0 and the check at the end fails.
        if (bounces++ == 0 && t.board.flyingPiece && t.board.flyingPiece->spin)
          firstSpin = t.board.flyingPiece->spin->Direction();
      }
  }
  EXPECT_GE(bounces, 1);
  EXPECT_EQ(firstSpin, 1); // off the left wall it turns forward
}

TEST(RavuroFlight, SpinsWrapOverTheirRangeAndStartInsideIt) {
  struct Case {
    int direction, first, last, start, shownAtStart;
    std::vector<int> next;
  } cases[] = {
      {1, 24, 35, 34, 34, {35, 24, 25}},
      {-1, 24, 35, 25, 25, {24, 35, 34}},
      {1, 24, 35, 90, 24, {25, 26, 27}}, // a start outside the range begins at the first cel
  };
  for (const Case &c : cases) {
    PRPiece piece(1, 0);
    std::unique_ptr<PRSpin> spin = c.direction > 0
                                       ? std::unique_ptr<PRSpin>(new PRSpinForward(c.first, c.last, c.start))
                                       : std::unique_ptr<PRSpin>(new PRSpinReverse(c.first, c.last, c.start));
    spin->Init(piece, 0);
    EXPECT_EQ(piece.cel, c.shownAtStart);
    std::vector<int> seen;
    // With an interval of 2 the cel is sampled at ticks 2, 4 and 6, hence three expected values.
    // Forward from 34 they are 35, then 24 by wrapping, then 25.
    for (int tick = 1; tick <= 6; tick++) {
      spin->Doit(piece, tick, 2);
      if (tick % 2 == 0)
        seen.push_back(piece.cel);
    }
    EXPECT_EQ(seen, c.next) << c.start;
  }
}

TEST(RavuroFlight, TheDebugPreviewShowsWhereAShotWouldRestAndTheTraceFollowsTheFlight) {
  RavuroBoard t;
  t.Fill({"11111111"});
  t.SetCurrent(2);
  t.board.shooter.cel = 20;
  t.board.TogglePreview();
  ASSERT_TRUE(t.board.previewPiece.shown);
  int tx, ty;
  t.board.shooter.GetAimPoint(tx, ty);
  // The same kind, start and aim as the board's own shot, so this separate flight must end in the
  // cell where the preview stands.
  PRPiece probe(2, 0);
  probe.x = t.board.GetX() + 129, probe.y = t.board.GetY() + 366;
  PRMoveTo flight(tx, ty, t.board.playLeft, t.board.playTop, t.board.playRight, t.board.playBottom);
  flight.Init(&probe, &t.board, 10, 2);
  EXPECT_EQ(t.board.previewPiece.x, flight.preCalcGrid->Left());
  EXPECT_EQ(t.board.previewPiece.y, flight.preCalcGrid->Top());
  t.board.TogglePreview();
  EXPECT_FALSE(t.board.previewPiece.shown);
  // Outlines: the play area, then 96 cells; the stop trace remembers cells under the flight.
  int outlines = 0;
  t.board.TogglePlayOutline();
  t.board.ToggleGridOutlines();
  t.board.ForEachOutline([&](const PRBoard::Outline &) { outlines++; });
  EXPECT_EQ(outlines, 97);
  t.board.ToggleStopTrace();
  // Turning the stop trace on switches off the cell outlines that were turned on above.
  EXPECT_FALSE(t.board.debug[PRBoard::kCellOutlines]);
  t.ShootAt(20);
  t.Ticks(20);
  EXPECT_NE(t.board.stopCell, nullptr);
}

TEST(RavuroFlight, AFlightThatNeverSettlesStopsAtItsBoundInTheNearestEmptyCell) {
  RavuroBoard t;
  t.Fill({"1111111"});
  for (auto &row : t.board.prRows)
    row->Hide(); // no row takes the piece: no rule ever gives a cell
  PRPiece piece(0, 0);
  piece.x = t.board.GetX() + 129, piece.y = t.board.GetY() + 366;
  // The target has the piece's own x, so the flight goes straight up and meets no side wall.
  PRMoveTo flight(piece.x, t.board.playTop, t.board.playLeft, t.board.playTop, t.board.playRight, t.board.playBottom);
  flight.Init(&piece, &t.board, 10, 2);
  EXPECT_EQ(flight.steps, PRMoveTo::kMaxPreCalcSteps);
  ASSERT_NE(flight.preCalcGrid, nullptr);
  EXPECT_TRUE(flight.preCalcGrid->IsEmpty());
}
