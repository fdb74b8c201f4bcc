/*
 * Posts keys, mouse moves and button presses as the window would and checks the events that reach
 * a plane. The plane covers 200 x 100 pixels from (100, 50) and stores a copy of each event
 * instead of acting on it. Double clicks depend on the time between presses, so the tests move the
 * program's clock themselves.
 */
#include "eventpost.h"
#include "headless.h"
#include "vokevent.h"
#include "vokplane.h"
#include "win32/input.h"

#include <gtest/gtest.h>

namespace {
struct EventPlane : vokPlane {
  EventPlane() : vokPlane(false, gShell->GetMainPlane(), 200, 100) {
    MoveTo(100, 50);
    Show();
  }
  void HandleEvent(vokEvent *e) override { events.push_back(*e); }
  std::vector<vokEvent> events;
};

class EventPosting : public ::testing::Test {
protected:
  void SetUp() override {
    program.Start();
    program.RunFrames(1);
    // Posting remembers the last move and press; without the reset an earlier test could turn a
    // first press into a double click.
    ResetEventPosting();
    plane = new EventPlane;
  }
  // A test may leave Shift down, which would add its modifier to the events of the next one.
  void TearDown() override { compat::ReleaseAllKeys(); }
  HeadlessProgram program;
  EventPlane *plane = nullptr;
};
} // namespace

TEST_F(EventPosting, BackspaceTypedArrivesAsANavigationKey) {
  PostSpecialKeyEvent(nullptr, VK_BACK, false, false);
  PostSpecialKeyEvent(nullptr, VK_F1, false, false); // not a navigation key: nothing
  TestRoom *room = program.shell()->Room();
  ASSERT_EQ(room->eventPlanes.size(), 1u);
  EXPECT_EQ(room->eventPlanes[0], gShell->GetMainPlane()) << "keys are posted for the plane at (0, 0)";
  plane->events.clear();
  gShell->SetModalPlane(plane);
  PostSpecialKeyEvent(nullptr, VK_BACK, false, false);
  // The modal plane is taken back before the assertions, since a failed ASSERT leaves the test at
  // once.
  gShell->SetModalPlane(nullptr);
  ASSERT_EQ(plane->events.size(), 1u);
  EXPECT_EQ(plane->events[0].type, kEventKeyTyped);
  EXPECT_EQ(plane->events[0].key, kKeyBackspace);
  EXPECT_EQ(plane->events[0].modifiers, kModCtrl | kModNavigation);
}

TEST_F(EventPosting, MovesArePlaneRelativeAndRepeatsAreDropped) {
  compat::SetKeyDown(VK_SHIFT, true);
  PostMouseMoveEvent(110, 60);
  PostMouseMoveEvent(110, 60);
  PostMouseMoveEvent(111, 60);
  ASSERT_EQ(plane->events.size(), 2u);
  // Window (110, 60) less the plane's corner (100, 50).
  EXPECT_EQ(plane->events[0].x, 10);
  EXPECT_EQ(plane->events[0].y, 10);
  EXPECT_EQ(plane->events[0].modifiers, kModShift);
}

TEST_F(EventPosting, ASecondPressSoonAndNearIsADoubleClick) {
  struct Case {
    DWORD after;
    int dx;
    bool doubleClick;
  } cases[] = {{100, 3, true}, {600, 0, false}, {100, 6, false}};
  for (const auto &c : cases) {
    ResetEventPosting();
    plane->events.clear();
    PostMouseButtonEvent(nullptr, 150, 80, false, true);
    program.clock().Advance(c.after);
    PostMouseButtonEvent(nullptr, 150 + c.dx, 80, false, true);
    program.clock().Advance(2000);
    ASSERT_FALSE(plane->events.empty());
    bool sawDouble = plane->events[1].modifiers & kModDoubleClick;
    EXPECT_EQ(sawDouble, c.doubleClick) << c.after << " ms, " << c.dx << " px";
    if (c.doubleClick) {
      // The first press, the second marked as a double click, its release, then a right-button
      // double click and its release.
      ASSERT_EQ(plane->events.size(), 5u);
      EXPECT_EQ(plane->events[2].type, kEventMouseReleased);
      EXPECT_EQ(plane->events[3].modifiers, kModRightButton | kModDoubleClick);
      EXPECT_EQ(plane->events[4].type, kEventMouseReleased);
    }
  }
}
