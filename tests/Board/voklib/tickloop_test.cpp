/*
 * Drives the shell's frame loop by hand and checks what a frame does to the room, the planes and
 * the event routing. Time comes from a settable clock: Frame moves it to the moment a given tick
 * begins and runs Doit once, so one call can yield no tick, one or several. The test room records
 * the ticks it sees, and the fixture clears that list after its first frame, so the tests start
 * from tick 100 with room 1 running.
 */
#include "platform/globals.h"
#include "tests/testshell/headless.h"
#include "voklib/vokevent.h"
#include "voklib/vokfeature.h"
#include "voklib/vokplane.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

namespace {
// The clock reading, in milliseconds, at which the timer reads the given tick.
DWORD AtTick(int tick) { return static_cast<DWORD>((tick * 50 + 2) / 3); }

class TickLoop : public ::testing::Test {
protected:
  void SetUp() override {
    program.Start();
    // The first frame jumps from 0 to the timer's value: one tick.
    Frame(100);
    room()->ticksSeen.clear();
  }
  void Frame(int tick) {
    // AtTick rounds up so that the timer, which rounds down, reads exactly this tick: 101 gives
    // 1684 ms, which is 101.04 ticks.
    program.clock().Set(AtTick(tick));
    gShell->vokShell::Doit();
  }
  TestRoom *room() { return program.shell()->Room(); }
  HeadlessProgram program;
};

// A shown plane over the main plane.
vokPlane *NewPlane(int left, int top, int width, int height) {
  auto *plane = new vokPlane(false, gShell->GetMainPlane(), width, height);
  plane->MoveTo(left, top);
  plane->Show();
  return plane;
}

struct FeatureSpy : vokFeature {
  void HandleEvent(vokEvent *e) override { types.push_back(e->type); }
  std::vector<int> types;
};
} // namespace

TEST_F(TickLoop, ElapsedTimerTicksBecomeFrameworkTicks) {
  // The rows are not independent: they share one shell, so 103 gives three ticks only because the
  // row before left the count at 100.
  struct Case {
    int reading;
    std::vector<int> ticks;
    int tickCountAfter;
  } cases[] = {
      {100, {}, 100},            // no time passed: messages only
      {103, {101, 102, 103}, 103},
      {203, {203}, 203},         // a stall of more than a second is one tick
      {140, {140}, 140},         // the clock went backwards
      {0, {}, 140},              // the timer wrapped: no tick in that frame
      {2, {1, 2}, 2},            // and the next frame counts from 0
  };
  for (const auto &c : cases) {
    room()->ticksSeen.clear();
    Frame(c.reading);
    EXPECT_EQ(room()->ticksSeen, c.ticks) << "reading " << c.reading;
    EXPECT_EQ(gShell->GetTicks(), c.tickCountAfter) << "reading " << c.reading;
  }
}

TEST_F(TickLoop, RunFullSpeedRunsATickEveryFrame) {
  gFramework.runFullSpeed = true;
  Frame(100);
  EXPECT_EQ(room()->ticksSeen, std::vector<int>{100});
}

TEST_F(TickLoop, AScriptWaitingForALaterTickRunsAfterAStall) {
  // From tick 100 this is a jump of 100 ticks, more than a second, so 101 to 199 are skipped and
  // no tick equals 150.
  Frame(200);
  EXPECT_EQ(room()->ticksSeen, std::vector<int>{200}) << "tick 150 is reached within that one tick";
}

TEST_F(TickLoop, RoomChangesHappenAtTheNextTickTakingTheLastRequest) {
  // Neither request starts a room here; 5 is overwritten by 7, so it never appears in
  // roomsStarted.
  gShell->NewRoom(5);
  gShell->NewRoom(7);
  Frame(101);
  EXPECT_EQ(program.shell()->roomsStarted, (std::vector<int>{1, 7}));
  EXPECT_EQ(gShell->GetCurrentRoomNum(), 7);
  EXPECT_EQ(gShell->GetPreviousRoom(), 1);
  EXPECT_EQ(room()->ticksSeen, std::vector<int>{101}) << "the new room runs in the tick that started it";
}

TEST_F(TickLoop, ADisposedPlaneIsDeletedAtTheEndOfItsTick) {
  auto *plane = NewPlane(10, 10, 100, 100);
  EXPECT_EQ(gShell->GetPlanes().Size(), 2);
  gShell->DisposePlane(plane);
  EXPECT_TRUE(plane->IsHidden());
  // Disposing only hides the plane until this tick ends; after it the pointer must not be used.
  Frame(101);
  EXPECT_EQ(gShell->GetPlanes().Size(), 1);
}

TEST_F(TickLoop, ModalPlanesRunInsteadOfTheRoom) {
  auto *dialog = NewPlane(100, 100, 200, 100);
  gShell->SetModalPlane(dialog);
  Frame(102);
  EXPECT_TRUE(room()->ticksSeen.empty());
  EXPECT_EQ(room()->modalDoits, 2);
  gShell->SetModalPlane(nullptr);
}

TEST_F(TickLoop, QuitRequestsAskAndAnswerNoChangesNothing) {
  compat::ScriptMessageBoxAnswers({IDNO, IDYES});
  EXPECT_FALSE(gShell->RequestQuit(false));
  EXPECT_FALSE(gShell->IsQuitting());
  EXPECT_TRUE(gShell->RequestQuit(false));
  EXPECT_EQ(gShell->GetNextRoom(), 1100) << "Yes goes to the exit screen";
  EXPECT_FALSE(gShell->IsQuitFlagSet());
  auto boxes = compat::ShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_YESNO));
  EXPECT_TRUE(gShell->RequestQuit(true));
  EXPECT_TRUE(gShell->IsQuitFlagSet());
}

TEST_F(TickLoop, QuitDuringTheDemonstrationEndsTheDemonstration) {
  gShell->SetSelfRunning(true);
  gShell->SetInterrupted(false);
  // While self-running, the request is accepted but sets the interrupted flag and leaves the quit
  // flag alone.
  EXPECT_TRUE(gShell->RequestQuit(true));
  EXPECT_FALSE(gShell->IsQuitFlagSet());
  EXPECT_TRUE(gShell->IsInterrupted());
}

TEST_F(TickLoop, KeyCaptureTakesKeysEvenWhileModal) {
  FeatureSpy spy;
  auto *dialog = NewPlane(0, 0, 10, 10);
  gShell->SetModalPlane(dialog);
  gShell->SetCaptureFeature(&spy);
  vokEvent key, press;
  key.type = kEventKeyTyped;
  press.type = kEventMousePressed;
  gShell->HandleEvent(&key);
  gShell->HandleEvent(&press);
  EXPECT_EQ(spy.types, std::vector<int>{kEventKeyTyped});
  // The press goes to the modal plane through the room's routing, not the room's own handling.
  EXPECT_TRUE(room()->eventTypes.empty());
  // The spy lives on this test's stack and the shell outlives it, so the capture must be dropped
  // here.
  gShell->SetCaptureFeature(nullptr);
  gShell->SetModalPlane(nullptr);
}

TEST_F(TickLoop, FindPlaneAtIncludesEdgesAndFallsBackToTheMainPlane) {
  auto *top = NewPlane(100, 100, 50, 50);
  EXPECT_EQ(gShell->FindPlaneAt(150, 150), top);
  EXPECT_EQ(gShell->FindPlaneAt(100, 100), top);
  // The plane starts at 100 and is 50 wide; 150 still hits it and 151 is the first miss.
  EXPECT_EQ(gShell->FindPlaneAt(151, 100), gShell->GetMainPlane());
  top->Hide();
  EXPECT_EQ(gShell->FindPlaneAt(120, 120), gShell->GetMainPlane());
  EXPECT_EQ(gShell->FindPlaneAt(-5, -5), gShell->GetMainPlane());
}

TEST(FrameStats, OverdrawWithoutRepaintedPixelsIsZero) {
  char text[64];
  vokShell::FormatFrameStats(text, sizeof text, 120, 120, false, 5000, 0);
  EXPECT_STREQ(text, "60 doits.   ODDR 0");
  // 300 against 100 prints as 300, a percentage, and the flag picks ODFS over ODDR; in the call
  // above, the 0 would be the divisor.
  vokShell::FormatFrameStats(text, sizeof text, 60, 61, true, 300, 100);
  EXPECT_STREQ(text, "60 doits.   ODFS 300");
}
