// The root container: paint regions, saved backgrounds put back, window drags.
#include "GuiTestDevice.h"
#include "win32/time.h"

#include <gtest/gtest.h>

using namespace gui_test;

namespace {
// A see-through label: paints only a mark whose place changes with its text.
class Label : public Component {
public:
  Label() { SetFlag(SeeThrough, true); }
  void Paint(Graphics &g) override {
    Component::Paint(g);
    g.SetColor(0x000000);
    // The place is relative to the label: with the label at x 10, mark 2 paints pixel 12 of the
    // window.
    g.FillRect(mark, 0, 1, 1);
  }
  int mark = 0;
};

struct RootFixture : ::testing::Test {
  compat::FakeClock clock{1000};
  SmartPtr<WindowManager> manager = new WindowManager;
  SmartPtr<MemoryWindow> window = new MemoryWindow;
  // A plain pointer to the container that the window hands out; use it only while the window
  // lives.
  RootContainer *root = nullptr;
  RootFixture() {
    window->Open(Rect(50, 60, 40, 30));
    root = window->GetRootContainer();
  }
};
} // namespace

TEST_F(RootFixture, InvalidRectanglesGatherIntoOneRegionThatPaintingEmpties) {
  SmartPtr<Box> a = new Box, b = new Box;
  a->SetPosSize(2, 3, 4, 4);
  b->SetPosSize(20, 10, 5, 6);
  window->AddComponent(a.Get());
  window->AddComponent(b.Get());
  // Adding the boxes already made them invalid. This first paint empties the region, so what
  // follows comes from the two Invalidate calls alone.
  window->PaintNow();
  EXPECT_EQ(root->GetPaintRegion(), Rect());
  a->Invalidate();
  b->Invalidate();
  // The boxes reach from 2,3 to 6,7 and from 20,10 to 25,16. The region is the one rectangle
  // around both, 2,3 to 25,16, which is 23 wide and 13 high.
  EXPECT_EQ(root->GetPaintRegion(), Rect(2, 3, 23, 13));
  auto &log = static_cast<MemoryGraphics *>(window->GetBackBufferGraphics())->log;
  log.clear();
  window->PaintNow();
  EXPECT_EQ(log.front(), "noclip");
  // The old clip is lifted first, then the whole region is set as the new one before any child
  // paints.
  EXPECT_EQ(log[1], "clip 2,3,23,13");
  EXPECT_EQ(root->GetPaintRegion(), Rect());
  EXPECT_EQ(a->paints, 2);
}

TEST_F(RootFixture, AResizeRepaintsTheWholeRootAndKeepsTheOldPicture) {
  SmartPtr<Box> a = new Box(0x00FF00);
  a->SetPosSize(0, 0, 10, 10);
  window->AddComponent(a.Get());
  window->PaintNow();
  clock.Advance(5);
  Post(*manager, *window, new SizeEvent(-1, -1, 60, 50));
  EXPECT_EQ(root->GetPaintRegion(), Rect(0, 0, 60, 50));
  EXPECT_EQ(window->Back().GetWidth(), 60);
  // Checked before the next paint, so the green can only come from the old picture and not from
  // the box painting again.
  EXPECT_EQ(window->Back().At(5, 5), 0x00FF00u); // drawn into the new buffer's corner
  window->PaintNow();
  EXPECT_EQ(a->paints, 2);
}

TEST_F(RootFixture, ASeeThroughLabelShowsTheFirstBackgroundBehindNewText) {
  // Puts the background straight into the back buffer before the label exists, so the label's
  // first paint has something to save.
  for (int x = 0; x < 40; ++x)
    window->Back().Set(x, 5, 0x0000FF);
  SmartPtr<Label> label = new Label;
  label->SetPosSize(10, 5, 4, 1);
  window->AddComponent(label.Get());
  window->PaintNow();
  EXPECT_EQ(window->Back().At(10, 5), 0x000000u);
  label->mark = 2;
  label->Invalidate();
  window->PaintNow();
  EXPECT_EQ(window->Back().At(10, 5), 0x0000FFu); // the old mark is gone
  EXPECT_EQ(window->Back().At(12, 5), 0x000000u);
  // Painting puts back the saved pixels and then empties the queue, so nothing is restored twice.
  EXPECT_EQ(root->GetRestoreQueueLength(), 0u);

  // Removed, its background still comes back.
  root->RemoveChild(label.Get());
  // Removing the label changes no pixels by itself; its four pixels, the mark at 12 among them,
  // come back with this paint.
  window->PaintNow();
  for (int x = 10; x < 14; ++x)
    EXPECT_EQ(window->Back().At(x, 5), 0x0000FFu) << x;
}

TEST_F(RootFixture, DarkSeeThroughShowsTheBackgroundHalved) {
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      window->Back().Set(x, y, 0x80FF40);
  SmartPtr<Component> shade = new Component;
  shade->SetFlag(Component::SeeThroughDark, true);
  shade->SetPosSize(5, 5, 3, 3);
  window->AddComponent(shade.Get());
  window->PaintNow();
  // Each channel is halved and rounded down: 80 to 40, FF to 7F and 40 to 20. The shade covers 5
  // to 7 both ways, so 4,4 keeps its colour.
  EXPECT_EQ(window->Back().At(6, 6), 0x407F20u);
  EXPECT_EQ(window->Back().At(4, 4), 0x80FF40u);
}

TEST_F(RootFixture, OneShotChildrenLeaveAtTheNextRestorePass) {
  SmartPtr<Box> flash = new Box, stays = new Box;
  flash->SetFlag(Component::OneShot, true);
  window->AddComponent(stays.Get());
  window->AddComponent(flash.Get());
  window->PaintNow();
  EXPECT_EQ(flash->GetParent(), nullptr);
  // The child leaves before the children are painted, so it never paints at all. The smart pointer
  // here keeps it alive after its removal.
  EXPECT_EQ(flash->paints, 0);
  EXPECT_EQ(stays->GetParent(), root);
}

TEST_F(RootFixture, LeftDragOnAMarkedChildMovesTheWindow) {
  std::vector<std::string> log;
  SmartPtr<Probe> title = new Probe(log, "title"), body = new Probe(log, "body");
  title->SetPosSize(0, 0, 40, 10);
  title->SetFlag(Component::DragsWindow, true);
  body->SetPosSize(0, 10, 40, 20);
  window->AddComponent(title.Get());
  window->AddComponent(body.Get());
  // Only the first case moves the window: the second starts on the body, which lacks the flag, and
  // the third uses another button on the title.
  const struct {
    int startY, button;
    bool moves;
  } cases[] = {{5, 0, true}, {15, 0, false}, {5, 2, false}};
  for (const auto &c : cases) {
    // The first case moves the window, so each case starts again from the same place.
    window->nativeRect = Rect(50, 60, 40, 30);
    Post(*manager, *window, Mouse(WindowEventBase::MouseMove, 10, c.startY));
    Post(*manager, *window, Mouse(WindowEventBase::MouseDown, 10, c.startY, c.button));
    Post(*manager, *window, Mouse(WindowEventBase::MouseMove, 14, c.startY + 3));
    Post(*manager, *window, Mouse(WindowEventBase::MouseUp, 14, c.startY + 3, c.button));
    // The pointer goes from 10,5 to 14,8, so the window moves by 4 and 3, from 50,60 to 54,63. Its
    // size stays.
    EXPECT_EQ(window->nativeRect == Rect(54, 63, 40, 30), c.moves) << c.startY << " " << c.button;
    EXPECT_FALSE(root->IsDragging());
  }
}
