// The shooter's controls: key repeat by "KeyJoyDelay", one shot a press, the mouse's dead
// band, the ends of the aim and the fire flash.
#include "tests/Demo/ravuro/ravuro_fixture.h"

namespace {
struct Seat : RavuroBoard {
  Seat() {
    board.shooter.SetKeys(PRShooter::kVkLeft, PRShooter::kVkRight, ' ');
    board.shooter.SetInputMode(0);
    Fill({"12345670"});
    board.NewBoard(false);
  }
};
} // namespace

TEST(RavuroShooter, AHeldKeyTurnsOnceAtOnceThenEveryDelayPlusOneTicks) {
  Seat s;
  PRShooter &sh = s.board.shooter;
  ASSERT_EQ(sh.keyJoyDelay, 1);
  EXPECT_TRUE(sh.KeyDown(3)); // the Left arrow as key-down events carry it
  EXPECT_EQ(sh.cel, 34);
  EXPECT_FALSE(sh.KeyDown(3)); // the system's own repeat is not claimed
  std::vector<int> cels;
  for (int i = 0; i < 6; i++) {
    s.board.Doit();
    cels.push_back(sh.cel);
  }
  EXPECT_EQ(cels, (std::vector<int>{34, 33, 33, 32, 32, 31}));
  EXPECT_TRUE(sh.KeyUp(PRShooter::kVkLeft));
  s.Ticks(5);
  EXPECT_EQ(sh.cel, 31);
  sh.cel = 0;
  sh.KeyDown(3);
  EXPECT_EQ(sh.cel, 0);
  sh.KeyUp(PRShooter::kVkLeft);
  sh.cel = 70;
  sh.KeyDown(4);
  EXPECT_EQ(sh.cel, 70);
}

TEST(RavuroShooter, TheFireKeyShootsOncePerPressAndNotWhileBusy) {
  Seat s;
  PRShooter &sh = s.board.shooter;
  EXPECT_TRUE(sh.KeyDown(' '));
  EXPECT_EQ(s.board.shotCount, 1);
  EXPECT_TRUE(s.board.busy);
  EXPECT_FALSE(sh.KeyDown(' ')); // busy and not released
  s.Settle();
  EXPECT_FALSE(sh.KeyDown(' ')); // still held
  EXPECT_TRUE(sh.KeyUp(' '));
  EXPECT_TRUE(sh.KeyDown(' '));
  EXPECT_EQ(s.board.shotCount, 2);
  // The flash shows on the tick after the shot for three ticks; turns then leave the cel.
  s.Ticks(1);
  EXPECT_TRUE(sh.flashShown);
  const int cel = sh.cel;
  sh.AimLeft();
  EXPECT_EQ(sh.cel, cel);
  s.Ticks(3);
  EXPECT_FALSE(sh.flashShown);
  EXPECT_FALSE(sh.firing);
}

TEST(RavuroShooter, TheMouseTurnsOnlyBeyondItsSensitivityAndAnyButtonFires) {
  Seat s;
  PRShooter &sh = s.board.shooter;
  sh.SetInputMode(1);
  EXPECT_EQ(sh.ModeLabelView(), 3014005);
  struct Case {
    int dx, movement;
  } cases[] = {{5, 0}, {-5, 0}, {6, 2}, {-6, 1}, {0, 0}};
  for (const Case &c : cases) {
    sh.MouseOffset(c.dx);
    EXPECT_EQ(sh.aimMovement, c.movement) << c.dx;
  }
  EXPECT_FALSE(sh.KeyDown(' ')); // keys do nothing in mouse mode
  EXPECT_TRUE(sh.MouseDown());
  EXPECT_EQ(s.board.shotCount, 1);
  sh.SetInputMode(0);
  EXPECT_EQ(sh.ModeLabelView(), 3014004);
  sh.SetKeys('A', 'D', 'S');
  EXPECT_EQ(sh.ModeLabelView(), 3014003);
  EXPECT_EQ(s.board.GetFireKey(), 'S');
  s.board.SetInputMode(7); // outside -1 to 5: reported, no controls
  EXPECT_EQ(s.board.GetInputMode(), -1);
  EXPECT_EQ(s.board.GetFireKey(), 0);
  EXPECT_EQ(sh.ModeLabelView(), 0);
  EXPECT_FALSE(s.host.asserts.empty());
}
