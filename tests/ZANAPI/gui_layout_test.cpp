// Layout rules re-run on every resize of their container.
#include "GuiTestDevice.h"
#include "ZANAPI/GUI/LayoutManager.h"

#include <gtest/gtest.h>

using namespace gui_test;

namespace {
using Flags = ChildLayoutInstruction::Flags;

// Checks where layout rules put a container's children, by comparing bounds once when a rule is
// added and again after the container is resized. Boxes start at hand-picked positions, so each
// expected number follows from the start position, the rule and its offsets. Rules run in the
// order they were added, which lets a later one build on an earlier one. The tests keep their own
// smart pointer to each box, so a box can still be read after its parent has dropped it.
SmartPtr<Box> Child(Container &parent, int x, int y, int w, int h) {
  SmartPtr<Box> b = new Box;
  b->SetPosSize(x, y, w, h);
  parent.AddChild(b.Get());
  return b;
}
} // namespace

TEST(GuiLayout, InstructionTableFollowsTheReferenceOnResize) {
  const struct {
    const char *name;
    uint32_t flags;
    bool parentReference;
    // dx and dy shift the position, dw and dh the size or the stretched edge. For the inset row
    // the left edge is 20 + 5 = 25 and the right edge 20 + 50 - 5 = 65, which leaves a width of
    // 40. For the bottom-right row x is 200 - 10 - 10 = 180.
    int dx, dy, dw, dh;
    Rect afterAdd, afterResize; // container 200x100, then 300x150; sibling at (20, 10, 50, 30)
  } cases[] = {
      {"fill parent", Flags::SameWidth | Flags::SameHeight, true, 0, 0, 0, 0, {1, 2, 200, 100}, {1, 2, 300, 150}},
      {"inside bottom-right", Flags::AlignRight | Flags::AlignBottom, true, -10, -10, 0, 0, {180, 85, 10, 5},
       {280, 135, 10, 5}},
      {"inset from sibling sides", Flags::AlignLeft | Flags::StretchToRight, false, 5, 0, -5, 0, {25, 2, 40, 5},
       {25, 2, 40, 5}},
      {"below sibling", Flags::Below, false, 0, 4, 0, 0, {1, 44, 10, 5}, {1, 44, 10, 5}},
      {"left of sibling", Flags::LeftOf | Flags::AlignTop, false, -2, 0, 0, 0, {8, 10, 10, 5}, {8, 10, 10, 5}},
      {"parent width less margins", Flags::SameWidth | Flags::AlignLeft, true, 8, 0, -16, 0, {8, 2, 184, 5},
       {8, 2, 284, 5}},
      {"stretch to parent bottom", Flags::StretchToBottom, true, 0, 0, 0, -2, {1, 2, 10, 96}, {1, 2, 10, 146}},
  };
  for (const auto &c : cases) {
    SmartPtr<Container> parent = new Container;
    parent->SetSize(200, 100);
    SmartPtr<Box> sibling = Child(*parent, 20, 10, 50, 30);
    SmartPtr<Box> target = Child(*parent, 1, 2, 10, 5);
    // The cast gives both arms of the conditional a common type, as a container pointer and a box
    // pointer do not convert to each other.
    Component *reference = c.parentReference ? static_cast<Component *>(parent.Get()) : sibling.Get();
    // Adding a rule also applies it, which is why the bounds are checked before any resize.
    parent->AddChildLayout(target.Get(), c.flags, reference, c.dx, c.dy, c.dw, c.dh);
    EXPECT_EQ(target->GetBounds(), c.afterAdd) << c.name;
    parent->SetSize(300, 150);
    EXPECT_EQ(target->GetBounds(), c.afterResize) << c.name;
  }
}

TEST(GuiLayout, RulesRunInTheOrderAddedAndRemovingAChildDropsItsRules) {
  SmartPtr<Container> parent = new Container;
  parent->SetSize(200, 100);
  SmartPtr<Box> a = Child(*parent, 0, 0, 10, 10), b = Child(*parent, 0, 0, 10, 10);
  parent->AddChildLayout(a.Get(), Flags::SameWidth, parent.Get(), 0, 0, -100, 0);
  parent->AddChildLayout(b.Get(), Flags::RightOf, a.Get(), 3, 0, 0, 0); // uses a's new width
  parent->SetSize(300, 100);
  // a is now 300 - 100 = 200 wide and b sits 3 beyond it. Had b's rule run first, it would have
  // used the older width of a.
  EXPECT_EQ(b->GetX(), 203);
  parent->RemoveChild(b.Get());
  parent->SetSize(250, 100);
  EXPECT_EQ(a->GetWidth(), 150);
  // With its rule still active b would have moved to 150 + 3 = 153.
  EXPECT_EQ(b->GetX(), 203);
}

TEST(GuiLayout, CenterLayoutMovesTheGroupAsABlockOnlyWhenNeeded) {
  SmartPtr<Container> parent = new Container;
  parent->SetSize(200, 100);
  SmartPtr<Box> ok = Child(*parent, 10, 80, 40, 10), cancel = Child(*parent, 60, 80, 40, 10);
  SmartPtr<CenterLayout> centre = new CenterLayout(true, false);
  centre->Add(ok.Get());
  centre->Add(cancel.Get());
  // The pair spans 10 to 100, so it is 90 wide and its left edge goes to (200 - 90) / 2 = 55. Both
  // boxes move by the same 45, which keeps the gap between them.
  parent->AddLayoutRule(centre.Get());
  EXPECT_EQ(ok->GetX(), 55);
  EXPECT_EQ(cancel->GetX(), 105);
  parent->SetSize(301, 100);
  EXPECT_EQ(ok->GetX(), 105); // (301 - 90) / 2 truncates
  EXPECT_EQ(cancel->GetY(), 80);
}

TEST(GuiLayout, SameSizeAndClearRight) {
  SmartPtr<Container> parent = new Container;
  parent->SetSize(200, 100);
  SmartPtr<Box> a = Child(*parent, 0, 0, 30, 12), b = Child(*parent, 40, 0, 50, 20), c = Child(*parent, 0, 50, 5, 5);
  // Only heights are matched here: both boxes take the larger one, 20, and keep their own widths.
  SmartPtr<SameSizeLayout> tall = new SameSizeLayout(false, true);
  tall->Add(a.Get());
  tall->Add(b.Get());
  parent->AddLayoutRule(tall.Get());
  EXPECT_EQ(a->GetBounds(), Rect(0, 0, 30, 20));
  EXPECT_EQ(b->GetBounds(), Rect(40, 0, 50, 20));
  SmartPtr<ClearRightLayout> clear = new ClearRightLayout(c.Get(), 6);
  clear->Add(a.Get());
  clear->Add(b.Get());
  parent->AddLayoutRule(clear.Get());
  // The furthest right edge in the group is b's, 40 + 50 = 90, and the gap of 6 is added to it.
  EXPECT_EQ(c->GetBounds(), Rect(96, 50, 5, 5));
  SmartPtr<ClearRightLayout> alone = new ClearRightLayout(c.Get(), 6);
  parent->AddLayoutRule(alone.Get());
  // A group without members counts as ending at 0, so only the gap remains.
  EXPECT_EQ(c->GetX(), 6);
}

TEST(GuiLayout, PercentageManagerSharesTheGrowthSinceTheRecord) {
  SmartPtr<Container> parent = new Container;
  parent->SetSize(200, 100);
  SmartPtr<Box> b = Child(*parent, 10, 10, 40, 20);
  // Half of any growth in width goes to the box's x and half to its own width; the height has no
  // share.
  b->SetLayoutManager(new LayoutManager(50, 0, 50, 0));
  parent->SetSize(251, 100); // grows by 51: 25 each way
  EXPECT_EQ(b->GetBounds(), Rect(35, 10, 65, 20));
  parent->SetSize(200, 100);
  // Back at the recorded size there is no growth to share, so the halves rounded down before leave
  // no trace.
  EXPECT_EQ(b->GetBounds(), Rect(10, 10, 40, 20));
}

TEST(GuiLayout, LayoutPointsAnchorRulesWithoutBeingChildren) {
  SmartPtr<Container> parent = new Container;
  parent->SetSize(200, 100);
  SmartPtr<LayoutPoint> middle = new LayoutPoint;
  parent->AddLayoutComponent(middle.Get());
  EXPECT_EQ(parent->GetChildCount(), 0u);
  parent->AddChildLayout(middle.Get(), Flags::SameWidth, parent.Get(), 0, 0, 0, 0);
  SmartPtr<Box> b = Child(*parent, 0, 0, 10, 10);
  // The point's width rule was added first, so it is up to date when this one reads it. In the
  // other order b would still be at 190 after the parent shrinks to 100.
  parent->AddChildLayout(b.Get(), Flags::AlignRight, middle.Get(), 0, 0, 0, 0);
  EXPECT_EQ(b->GetX(), 190);
  parent->SetSize(100, 100);
  EXPECT_EQ(b->GetX(), 90);
}
