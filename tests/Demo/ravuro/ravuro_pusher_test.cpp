// The ceiling and the dropped pieces: pushes down and up, a push that fills the dead zone,
// pushes that wait for an idle board, incoming pieces and their drop rows, the push timer.
#include "tests/Demo/ravuro/ravuro_fixture.h"
#include "Demo/ravuro/rules/PRPushTimer.h"

TEST(RavuroPusher, APushThatFillsRowElevenLosesAndAWaitingPushHappensWhenIdle) {
  RavuroBoard t;
  std::vector<std::string> rows(11, "--------");
  rows[10] = "12121212";
  t.Fill(rows);
  t.board.busy = true;
  t.board.pushPending = true;
  t.Ticks(3);
  EXPECT_TRUE(t.board.pushPending); // waits while busy
  t.board.busy = false;
  t.Ticks(1);
  EXPECT_FALSE(t.board.pushPending);
  EXPECT_EQ(t.Row(11), "12121212");
  EXPECT_EQ(t.host.deadZones, std::vector<int>{0});
  // A board with a piece in row 11 is not pushed again.
  t.board.PushDown(false);
  EXPECT_EQ(t.board.pusher.level, 1);
}

TEST(RavuroPusher, ARaceBoardGetsANewTopRowAndADrawWhenBothBoardsFill) {
  TestRavuroHost host;
  PRBoard a(&host, ""), b(&host, "");
  a.Init(-2, -3, 0, false);
  b.Init(321, -3, 1, false);
  a.Start(), b.Start();
  host.other = &b;
  for (PRBoard *p : {&a, &b})
    for (int c = 0; c < 8; c++)
      p->PlaceNew(10, c, c % 2, false);
  b.pushPending = true;
  a.PushDown(false);
  EXPECT_EQ(a.prRows[0]->pieceCount, 8);
  EXPECT_EQ(a.pusher.level, 0);
  EXPECT_EQ(a.playTop, -3 + 19);
  EXPECT_TRUE(b.BottomRowOccupied());
  EXPECT_EQ(host.draws, 1);
  EXPECT_TRUE(host.deadZones.empty());
}

TEST(RavuroPusher, IncomingPiecesDropBelowTheLowestPieceAndWaitForRoom) {
  RavuroBoard t(false, "", -2, -3, 0);
  std::vector<std::string> rows(11, "--------");
  rows[0] = "11111111";
  for (int r = 1; r <= 9; r++)
    rows[size_t(r)] = "22222222";
  rows[9] = "22222-22"; // column 5 ends at row 8: it takes two pieces
  rows[10] = "333---33";
  t.Fill(rows);
  EXPECT_EQ(t.board.GetDropRow(0), -1);
  EXPECT_EQ(t.board.GetDropRow(3), 10);
  EXPECT_EQ(t.board.GetDropRow(5), 9);
  t.board.AddIncoming(7);
  t.Ticks(1);
  // Four places before row 10 is full; three pieces stay counted for later.
  EXPECT_EQ(t.board.incoming, 3);
  EXPECT_TRUE(t.board.IsRowFull());
  EXPECT_EQ(t.board.GetGrid(9, 5)->Kind() >= 0, true);
  t.Settle();
  EXPECT_EQ(t.board.incoming, 3);
  RavuroBoard empty(false, "", -2, -3, 0);
  EXPECT_EQ(empty.board.GetDropRow(2), 0);
}

TEST(RavuroPusher, TheTimerCountsFiveLightsAndPushesOnTheTickAfterTheInterval) {
  PRPushTimer timer;
  timer.Reset(-1, 1, false);
  ASSERT_EQ(timer.pushInterval, 4500);
  std::vector<int> steps;
  int pushTick = 0;
  for (int tick = 1; tick <= 5000 && !pushTick; tick++) {
    const PRPushTimer::Result r = timer.Tick();
    if (r == PRPushTimer::kCountDown)
      steps.push_back(timer.pushTicks);
    if (r == PRPushTimer::kPush)
      pushTick = tick;
  }
  EXPECT_EQ(steps, (std::vector<int>{901, 1801, 2701, 3601, 4491}));
  EXPECT_EQ(pushTick, 4502);
  struct Case {
    int ceiling, round;
    bool two;
    int interval;
  } cases[] = {{-1, 2, false, 600}, {-1, 28, false, 900}, {40, 5, false, 2400}, {-1, 3, true, 1800},
               {-1, -4, false, 4500}};
  for (const Case &c : cases) {
    timer.Reset(c.ceiling, c.round, c.two);
    EXPECT_EQ(timer.pushInterval, c.interval) << c.round;
  }
}

TEST(RavuroPusher, RowCodesPlaceWipeOutPiecesOnlyAtTheirEdge) {
  struct Case {
    int row; // row 0 has shift flag 1, row 1 flag 0
    const char *code, *expect;
    bool rounds;
  } cases[] = {
      {0, "P1234567", "-1234567", true},  {0, "1234567P", "1234567P", true}, {1, "P1234567", "P1234567", true},
      {1, "1234567P", "1234567-", true},  {0, "P------P", "--------", true}, {0, "1234567P", "1234567-", false},
      {0, "12B", "12B-----", true},       {0, "9xy-4", "----4---", true},
  };
  for (const Case &c : cases) {
    RavuroBoard t(c.rounds);
    t.board.BuildRowCode(c.row, c.code);
    EXPECT_EQ(t.Row(c.row), c.expect) << c.code << " row " << c.row;
  }
}
