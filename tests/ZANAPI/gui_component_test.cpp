// Components and containers: geometry, invalidation, order, focus, Tab, timers, events.
#include "GuiTestDevice.h"
#include "win32/time.h"

#include <gtest/gtest.h>

using namespace gui_test;

namespace {
// Checks the component tree without real windows: small subclasses record the calls and events
// they get, and the tests compare those records with the expected order. Calls travel both ways
// through the tree, with invalidation and component events going up through the parents, and
// painting, timer calls and Tab moves going down to the children. Tests that need key events or
// modal levels open a memory window under a window manager; the others build a bare container or a
// root without a window.
class Counting : public Component {
public:
  void Moved() override { ++moves; }
  void SizeChanged() override { ++sizes; }
  int moves = 0, sizes = 0;
};

// Counts the reports and passes them on, so the container still records its own paint state.
class InvalidationCounter : public Container {
public:
  bool ChildInvalidated(Component *child) override {
    ++calls;
    return Container::ChildInvalidated(child);
  }
  int calls = 0;
};

// Does not call the base class, so an event stops here and the parents above do not see it.
class Catcher : public Container {
public:
  void HandleComponentEvent(ComponentEvent *event) override { kinds.push_back(event->GetKind()); }
  std::vector<int> kinds;
};

// Records the event and then lets the root handle it as usual. The null argument gives a root with
// no window, enough for tests that call the tree directly.
class RootSpy : public RootContainer {
public:
  RootSpy() : RootContainer(nullptr) {}
  void HandleComponentEvent(ComponentEvent *event) override {
    kinds.push_back(event->GetKind());
    RootContainer::HandleComponentEvent(event);
  }
  std::vector<int> kinds;
};

// Lists the children in stored order, where the last is the front one: BringChildToFront moves a
// child to the end.
std::vector<Component *> Order(const Container &c) {
  std::vector<Component *> out;
  for (auto &child : c.GetChildren())
    out.push_back(child.Get());
  return out;
}

struct Focusable : Box {
  Focusable() { SetFlag(TabStop, true); }
};
} // namespace

TEST(GuiComponent, SizesAreNeverNegativeAndAnUnchangedSizeIsNoChange) {
  SmartPtr<Counting> c = new Counting;
  c->SetSize(-5, 10);
  EXPECT_EQ(c->GetWidth(), 0);
  EXPECT_EQ(c->sizes, 1);
  // The width stored above is the corrected 0, not -5, so this equals the present size and
  // SizeChanged is not called again.
  c->SetSize(0, 10);
  EXPECT_EQ(c->sizes, 1);
  c->SetPos(0, 0);
  c->SetPos(0, 0);
  EXPECT_EQ(c->moves, 2); // no comparison with the old position
}

TEST(GuiComponent, InvalidatingTwiceBeforeAPaintReachesTheParentOnce) {
  SmartPtr<InvalidationCounter> parent = new InvalidationCounter;
  SmartPtr<Box> child = new Box;
  parent->AddChild(child.Get());
  // Adding the child may have been reported as an invalidation too, so the count starts over here.
  parent->calls = 0;
  SmartPtr<MemoryImage> surface = new MemoryImage(10, 10);
  // The paint makes the tree valid again. Without it the child could still be invalid from its
  // creation, and the first Invalidate below would have nothing new to report.
  parent->Paint(*surface->GetGraphics());
  child->Invalidate();
  child->Invalidate();
  // The second call finds the child already wholly invalid and stops there. The parent is marked
  // only as having an invalid child, not as invalid itself.
  EXPECT_EQ(parent->calls, 1);
  EXPECT_EQ(child->GetPaintState(), Component::WhollyInvalid);
  EXPECT_EQ(parent->GetPaintState(), Component::ChildInvalid);
}

TEST(GuiComponent, HiddenOrDisabledComponentsAreNotHitAndCannotFocus) {
  SmartPtr<Container> parent = new Container;
  parent->SetSize(100, 100);
  SmartPtr<Focusable> child = new Focusable;
  child->SetPosSize(10, 10, 20, 20);
  parent->AddChild(child.Get());
  EXPECT_EQ(parent->FindChildAt(15, 15), child.Get());
  EXPECT_TRUE(child->CanFocus());
  child->SetVisible(false);
  EXPECT_EQ(parent->FindChildAt(15, 15), nullptr);
  EXPECT_FALSE(child->CanFocus());
  // Shown again, so that the refusals below come from the disabled state alone.
  child->SetVisible(true);
  child->SetEnabled(false);
  EXPECT_FALSE(child->CanFocus());
  EXPECT_FALSE(child->RequestFocus());
}

TEST(GuiComponent, EventsBubbleToTheRootUnlessAContainerTakesThem) {
  SmartPtr<RootSpy> root = new RootSpy;
  SmartPtr<Container> middle = new Container;
  SmartPtr<Box> leaf = new Box;
  root->AddChild(middle.Get());
  middle->AddChild(leaf.Get());
  leaf->FireEvent(15, true);
  EXPECT_EQ(root->kinds, std::vector<int>{15});

  SmartPtr<Catcher> catcher = new Catcher;
  root->AddChild(catcher.Get());
  // middle changes parent here, from the root to catcher, so the way up from leaf now passes
  // through catcher.
  catcher->AddChild(middle.Get());
  leaf->FireEvent(16, true);
  EXPECT_EQ(catcher->kinds, std::vector<int>{16});
  // Still only the 15 from before: the 16 ended at catcher.
  EXPECT_EQ(root->kinds, std::vector<int>{15});
}

TEST(GuiContainer, StayOnTopChildrenStayAboveLaterChildren) {
  SmartPtr<Container> c = new Container;
  SmartPtr<Box> a = new Box, top = new Box, b = new Box, top2 = new Box;
  top->SetFlag(Component::StayOnTop, true);
  top2->SetFlag(Component::StayOnTop, true);
  c->AddChild(a.Get());
  c->AddChild(top.Get());
  // b goes in below top, giving a, b, top; top2 then lands between b and top.
  c->AddChild(b.Get());
  c->AddChild(top2.Get()); // placed below the run too: its own flag does not matter
  EXPECT_EQ(Order(*c), (std::vector<Component *>{a.Get(), b.Get(), top2.Get(), top.Get()}));
}

TEST(GuiContainer, InsertAtIndexGoesRightAfterThatChild) {
  SmartPtr<Container> c = new Container;
  SmartPtr<Box> a = new Box, b = new Box, x = new Box, y = new Box;
  c->AddChild(a.Get());
  c->AddChild(b.Get());
  c->InsertChild(x.Get(), 0);
  EXPECT_EQ(Order(*c), (std::vector<Component *>{a.Get(), x.Get(), b.Get()}));
  // An index past the end is no error; the child is appended.
  c->InsertChild(y.Get(), 9);
  EXPECT_EQ(Order(*c).back(), y.Get());
  c->BringChildToFront(a.Get());
  EXPECT_EQ(Order(*c).back(), a.Get());
  // The order is now x, b, y, a. With a at the end, its next sibling wraps round to the first
  // child, x.
  EXPECT_EQ(a->GetSibling(true, true), a->GetParent()->GetChildren().front().Get());
}

TEST(GuiContainer, RemovingTheFocusChildCallsNoLostFocus) {
  std::vector<std::string> log;
  SmartPtr<Probe> parent = new Probe(log, "p");
  SmartPtr<Probe> child = new Probe(log, "c");
  parent->AddChild(child.Get());
  EXPECT_TRUE(child->RequestFocus());
  EXPECT_EQ(parent->GetFocusChild(), child.Get());
  // Taking the focus may have been logged; only calls made by the removal should count below.
  log.clear();
  parent->RemoveChild(child.Get());
  EXPECT_EQ(parent->GetFocusChild(), nullptr);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(child->GetParent(), nullptr);
}

TEST(GuiContainer, FindByIdIsBreadthFirst) {
  SmartPtr<Container> root = new Container, deep = new Container;
  SmartPtr<Box> nested = new Box, shallow = new Box;
  nested->SetId(7), shallow->SetId(7), root->SetId(1);
  // The nested match is added first, so a depth-first search would return it. Breadth-first, the
  // direct child shallow is met before it.
  root->AddChild(deep.Get());
  deep->AddChild(nested.Get());
  root->AddChild(shallow.Get());
  EXPECT_EQ(root->FindChildById(7), shallow.Get());
  // The search includes the container it starts from.
  EXPECT_EQ(root->FindChildById(1), root.Get());
  EXPECT_EQ(root->FindChildById(99), nullptr);
}

TEST(GuiContainer, TabWrapsForwardAndShiftTabGoesBack) {
  compat::FakeClock clock(1000);
  SmartPtr<WindowManager> manager = new WindowManager;
  SmartPtr<MemoryWindow> window = new MemoryWindow;
  window->Open(Rect(0, 0, 100, 100));
  RootContainer *root = window->GetRootContainer();
  root->SetTabCycles(true);
  SmartPtr<Focusable> a = new Focusable, b = new Focusable, c = new Focusable;
  // Placed between a and b, so Tab must skip it going from a to b, and Shift+Tab must skip it
  // going back.
  SmartPtr<Box> plain = new Box; // not a Tab stop
  root->AddChild(a.Get());
  root->AddChild(plain.Get());
  root->AddChild(b.Get());
  root->AddChild(c.Get());
  c->RequestFocus();
  Post(*manager, *window, new KeyEvent(WindowEventBase::KeyDown, 9, 0));
  EXPECT_EQ(root->GetFocusChild(), a.Get());
  Post(*manager, *window, new KeyEvent(WindowEventBase::KeyDown, 9, 0));
  EXPECT_EQ(root->GetFocusChild(), b.Get());
  EXPECT_FALSE(a->HasFlag(Component::HasFocus));
  Post(*manager, *window, new KeyEvent(WindowEventBase::KeyDown, 9, WindowEventBase::Shift));
  EXPECT_EQ(root->GetFocusChild(), a.Get());
  EXPECT_TRUE(root->KeyboardUsed());
}

// A box's modal level takes the focus from the window below; once it goes, the keys reach
// the component that had the focus before, unless that one went meanwhile.
TEST(GuiContainer, ClearedModalLevelsGiveTheFocusBackToTheChildThatHadIt) {
  compat::FakeClock clock(1000);
  SmartPtr<WindowManager> manager = new WindowManager;
  SmartPtr<MemoryWindow> window = new MemoryWindow;
  window->Open(Rect(0, 0, 100, 100));
  RootContainer *root = window->GetRootContainer();
  SmartPtr<Focusable> a = new Focusable, b = new Focusable;
  root->AddChild(a.Get());
  root->AddChild(b.Get());
  b->RequestFocus();
  // The level clears the focus child and its HasFocus flag, but the root remembers b for the time
  // the level goes.
  root->AddModalLevel();
  EXPECT_EQ(root->GetFocusChild(), nullptr);
  EXPECT_FALSE(b->HasFlag(Component::HasFocus));
  root->ClearModalLevels();
  EXPECT_EQ(root->GetFocusChild(), b.Get());
  EXPECT_TRUE(b->HasFlag(Component::HasFocus));
  root->AddModalLevel();
  // b leaves while the level is up, so there is no one to give the focus back to; a does not get
  // it instead.
  root->RemoveChild(b.Get());
  root->ClearModalLevels();
  EXPECT_EQ(root->GetFocusChild(), nullptr);
}

TEST(GuiContainer, TabEntersANestedCyclingContainerAndLeavesItAtItsEnd) {
  SmartPtr<RootSpy> root = new RootSpy;
  root->SetTabCycles(true);
  SmartPtr<Focusable> first = new Focusable, inner1 = new Focusable, inner2 = new Focusable;
  SmartPtr<Container> group = new Container;
  group->SetTabCycles(true);
  root->AddChild(first.Get());
  root->AddChild(group.Get());
  group->AddChild(inner1.Get());
  group->AddChild(inner2.Get());
  first->RequestFocus();
  // Although group cycles too, Tab does not go from inner2 back to inner1. It leaves the group,
  // and the wrap happens in the root, which brings it to first.
  const Component *expected[] = {inner1.Get(), inner2.Get(), first.Get()};
  for (const Component *c : expected) {
    EXPECT_TRUE(root->TabFocus(true, true));
    EXPECT_TRUE(c->HasFlag(Component::HasFocus));
  }
}

TEST(GuiContainer, ChildStopsGettingTimerCallsWhenItAnswersFalse) {
  std::vector<std::string> log;
  SmartPtr<Container> parent = new Container;
  SmartPtr<Probe> keeps = new Probe(log, "k"), stops = new Probe(log, "s");
  stops->keepTimer = false;
  parent->AddChild(keeps.Get());
  parent->AddChild(stops.Get());
  keeps->SetWantTimer(true);
  stops->SetWantTimer(true);
  EXPECT_TRUE(parent->WantsTimer());
  // Both children get this call. stops answers false and loses its timer, while keeps still wants
  // it, so the parent answers true.
  EXPECT_TRUE(parent->TimerEvent(50));
  EXPECT_FALSE(stops->WantsTimer());
  log.clear();
  parent->TimerEvent(50);
  EXPECT_EQ(log, std::vector<std::string>{"k:timer 50"});
  keeps->keepTimer = false;
  // With the last interested child gone the parent answers false as well and no longer wants the
  // timer.
  EXPECT_FALSE(parent->TimerEvent(50));
  EXPECT_FALSE(parent->WantsTimer());
}
