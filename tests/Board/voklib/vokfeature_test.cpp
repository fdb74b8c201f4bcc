/*
 * Runs features through mouse events, scaling, dragging, parking and room changes, with a Spy that
 * records the name of each handler called. NewSpy places a shown spy in the scene; a test then
 * hands events to the spy itself, or to the main plane where the order between two spies matters.
 * Results are read from the recorded calls, the position or the window's dirty rectangles. The
 * last test uses no fixture, because it needs gShell to be null while a feature is attached.
 */
#include "scene.h"
#include "platform/VWindow.h"
#include "voklib/vokevent.h"
#include "voklib/vokfeature.h"
#include "voklib/vokplane.h"

namespace {
struct Spy : vokFeature {
  // Presses and releases are recorded and then passed to the base handler, so the feature's own
  // press behaviour stays in play. Moves, wheel turns and keys are recorded and go no further.
  void OnLeftDown(vokEvent *e) override {
    calls.push_back("left down");
    vokFeature::OnLeftDown(e);
    if (claims)
      e->claimed = true;
  }
  void OnRightDown(vokEvent *e) override {
    calls.push_back("right down");
    vokFeature::OnRightDown(e);
  }
  void OnLeftUp(vokEvent *e) override {
    calls.push_back("left up");
    vokFeature::OnLeftUp(e);
  }
  void OnMouseMove(vokEvent *) override { calls.push_back("move"); }
  void OnWheel(vokEvent *) override { calls.push_back("wheel"); }
  void OnKey(vokEvent *) override { calls.push_back("key"); }
  void MakeDraggable() { draggable_ = true; }
  std::vector<std::string> calls;
  bool claims = false;
};


class Features : public Scene {
protected:
  Spy *NewSpy(int x, int y, int w, int h, int priority = 0) {
    auto *f = new Spy;
    f->SetSize(w, h);
    f->Init(x, y, priority, -1);
    f->Show();
    return f;
  }
};
} // namespace

TEST_F(Features, ANewFeatureIsHiddenAndTakesNothing) {
  Spy f;
  f.SetSize(10, 10);
  EXPECT_FALSE(f.Contains(0, 0));
  // The point (5, 5) lies within the 10 by 10 size, so only the hidden state can explain why no
  // handler runs.
  vokEvent press = MouseEvent(kEventMousePressed, 5, 5);
  f.HandleEvent(&press);
  EXPECT_TRUE(f.calls.empty());
}

TEST_F(Features, EdgesAreInsideAndReleasesFollowThePress) {
  Spy *f = NewSpy(10, 10, 10, 10);
  // The right and bottom edges count as inside: 10 + 10 = 20 is taken and 21 is not.
  EXPECT_TRUE(f->Contains(20, 20));
  EXPECT_FALSE(f->Contains(21, 20));
  vokEvent press = MouseEvent(kEventMousePressed, 15, 15), again = press, away = MouseEvent(kEventMouseReleased, 200, 200);
  f->HandleEvent(&press);
  f->HandleEvent(&again); // already down: refused
  f->HandleEvent(&away);  // outside, but the press began here
  EXPECT_EQ(f->calls, (std::vector<std::string>{"left down", "left up"}));
  EXPECT_FALSE(f->IsPressed());
  // One event carrying both buttons calls both press handlers.
  vokEvent both = MouseEvent(kEventMousePressed, 15, 15, kModLeftButton | kModRightButton);
  f->HandleEvent(&both);
  EXPECT_EQ(f->calls.back(), "right down");
  EXPECT_EQ(f->calls[f->calls.size() - 2], "left down") << "left first";
}

TEST_F(Features, ClaimedPressesStopButMovesAndWheelsGoOn) {
  vokPlane *main = gShell->GetMainPlane();
  Spy *front = NewSpy(0, 0, 50, 50, 10), *back = NewSpy(0, 0, 50, 50, 5);
  front->claims = true;
  // Spy reads claims only in OnLeftDown, so the move and the wheel turn leave front unclaimed and
  // reach back, the spy with the lower priority.
  for (int type : {kEventMousePressed, kEventMouseMoved, kEventWheel}) {
    vokEvent e = MouseEvent(type, 5, 5);
    main->HandleEvent(&e);
  }
  EXPECT_EQ(front->calls, (std::vector<std::string>{"left down", "move", "wheel"}));
  EXPECT_EQ(back->calls, (std::vector<std::string>{"move", "wheel"}));
}

TEST_F(Features, ScaleEnlargesTheDirtyRectangle) {
  program.window()->ClearDirtyRects();
  Spy *f = NewSpy(5, 5, 10, 10);
  // Drops the rectangles that placing the spy asked for, so the single one counted below comes
  // from SetScale. Its right edge is 5 + 10 * 2 = 25.
  program.window()->ClearDirtyRects();
  f->SetScale(2);
  ASSERT_EQ(program.window()->GetDirtyRectCount(), 1);
  RECT r = program.window()->GetDirtyRect(0);
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.right, 25);
  EXPECT_EQ(r.bottom, 25);
}

TEST_F(Features, DraggingMovesByTheGrabPoint) {
  Spy *f = NewSpy(10, 5, 20, 20);
  f->MakeDraggable();
  // The press grabs the spy 2 pixels right of and 3 below its corner at (10, 5). The release
  // alone, with no move between, puts that point at (100, 50), so the corner lands on 100 - 2 = 98
  // and 50 - 3 = 47.
  vokEvent press = MouseEvent(kEventMousePressed, 12, 8), release = MouseEvent(kEventMouseReleased, 100, 50);
  f->HandleEvent(&press);
  f->HandleEvent(&release);
  EXPECT_EQ(f->GetLeft(), 98);
  EXPECT_EQ(f->GetTop(), 47);
}

TEST_F(Features, OffScreenParkingAndPriorityChanges) {
  Spy *f = NewSpy(5, 0, 1, 1);
  f->MoveOffScreen();
  // A second call must not add the offset again: 5 + 10000 stays 10005.
  f->MoveOffScreen();
  EXPECT_EQ(f->GetLeft(), 10005);
  f->MoveOnScreen();
  // 9999 is below the parking offset, so it counts as on screen and MoveOnScreen leaves it alone.
  f->SetX(9999);
  f->MoveOnScreen();
  EXPECT_EQ(f->GetLeft(), 9999);
  program.window()->ClearDirtyRects();
  f->SetPriority(0);
  EXPECT_EQ(program.window()->GetDirtyRectCount(), 0) << "the same priority neither re-sorts nor redraws";
}

TEST_F(Features, AFeatureNeverAttachedGoesAtTheNextRoomChange) {
  new Spy;
  EXPECT_EQ(UnplacedFeatures().Size(), 1);
  gShell->NewRoom(2);
  Ticks(1);
  EXPECT_EQ(UnplacedFeatures().Size(), 0);
}

// Attached before any shell has a main plane, a feature stays pending until it is deleted
// or a plane takes it, so the next room change never deletes it a second time.
TEST(PendingFeatures, AFeatureAttachedWithoutAPlaneLeavesThePendingListWhenDeleted) {
  ASSERT_EQ(gShell, nullptr);
  // Counts are compared with this starting number, so features left pending by earlier tests do
  // not upset them.
  const int pending = UnplacedFeatures().Size();
  auto *feature = new Spy;
  feature->Attach();
  EXPECT_EQ(UnplacedFeatures().Size(), pending + 1) << "no plane took it";
  delete feature;
  EXPECT_EQ(UnplacedFeatures().Size(), pending);
  vokPlane plane(false, nullptr, 100, 100);
  auto *placed = new Spy; // the plane's cast deletes it with the plane
  placed->Attach();
  placed->SetPlane(&plane);
  EXPECT_EQ(UnplacedFeatures().Size(), pending) << "a plane took it later";
}
