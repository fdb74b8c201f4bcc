/*
 * Checks vokSpinBox, a value with an up and a down arrow, by clicking the arrows, calling Step and
 * setting values from code. Add puts a box on the fixture's plane and empties the report list, so
 * later TakeReports calls see just what the test caused. The tests tie three things together: the
 * stored value, the arrows that a bound switches off, and the report sent to the plane. The last
 * ones check that the box and its four parts are shown, layered and deleted together.
 */
#include "editspinscene.h"
#include "win32/debug.h"

#include <climits>
#include <string>
#include <vector>

namespace {
constexpr int kId = 9, kBody = 940, kDown = 941, kUp = 942;
constexpr int kBodyIndex = 40, kNormal = 100, kPressed = 110, kDisabled = 120, kHighlighted = 130;
// The 60 x 36 body at (300, 200); the 12 x 12 arrows at (44, 4) (up) and (44, 20) (down)
// on it; the value text 34 x 16 at (4, 10).
constexpr int kX = 300, kY = 200;
// Each point lies 6 pixels into its 12 x 12 arrow, the middle, and serves both for clicking and
// for reading the arrow's colour.
constexpr int kUpX = kX + 50, kUpY = kY + 10, kDownX = kX + 50, kDownY = kY + 26;

class SpinBoxes : public EditSpinScene {
protected:
  void SetUp() override {
    EditSpinScene::SetUp();
    AddSprite(kBody, {{{60, 36, kBodyIndex}}});
    // The order of the cels matters, as a button picks its cel by state: normal, pressed,
    // disabled, highlighted. One colour for each lets a single pixel tell the state drawn.
    const std::vector<FlatCel> arrow = {{12, 12, kNormal}, {12, 12, kPressed}, {12, 12, kDisabled}, {12, 12, kHighlighted}};
    AddSprite(kDown, {arrow});
    AddSprite(kUp, {arrow});
  }
  // Points 20 to 50 in steps of 5.
  vokSpinBox *Add(int lower = 20, int upper = 50, int step = 5, int id = kId) {
    // The text uses font 31 while the box is enabled and font 5 while it is disabled.
    vokSpinBox *box = plane->AddSpinBox(nullptr, id, kBody, kX, kY, 2, kDown, 44, 20, kUp, 44, 4, "", 31, 5, 34, 16, 4,
                                        10, lower, upper, step, kAlignLeft | kAlignTop);
    TakeReports();
    return box;
  }
  // Carries the id kId, so it does not match reports of a box added under another id.
  ControlReport Changed(int value) { return {'S', kId, std::to_string(value)}; }
  void ClickUp() { Click(kUpX, kUpY); }
  void ClickDown() { Click(kDownX, kDownY); }
  // The arrows' cels as drawn.
  std::pair<uint32_t, uint32_t> ArrowColours() {
    // The tick draws the current state before the pixels are read; the pair is up first, then
    // down.
    Ticks(1);
    return {At(kUpX, kUpY), At(kDownX, kDownY)};
  }
  // One pixel of text colour is enough, so the test does not depend on the shapes of the digits.
  // Right and bottom lie outside the rectangle.
  bool InkIn(const RECT &r) {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (At(x, y) == kSheetInk)
          return true;
    return false;
  }
};

TEST_F(SpinBoxes, InitPlacesThePartsAndStartsAtTheLowerBoundWithoutTelling) {
  vokSpinBox *box = Add();
  EXPECT_EQ(plane->GetSpinBox(kId), box);
  EXPECT_EQ(plane->GetSpinBox(kId + 1), nullptr);
  EXPECT_EQ(box->GetValue(), 20);
  EXPECT_STREQ(box->GetValueText()->GetText(), "") << "the text waits for SetValue";
  EXPECT_TRUE(TakeReports().empty());
  struct {
    const char *name;
    vokFeature *part;
    int left, top, priority;
  } parts[] = {{"background", box->GetBackground(), kX, kY, 2},
               {"increment", box->GetIncrementButton(), kX + 44, kY + 4, 3},
               {"decrement", box->GetDecrementButton(), kX + 44, kY + 20, 3},
               {"text", box->GetValueText(), kX + 4, kY + 10, 3}};
  for (const auto &p : parts) {
    ASSERT_NE(p.part, nullptr) << p.name;
    EXPECT_EQ(p.part->GetLeft(), p.left) << p.name;
    EXPECT_EQ(p.part->GetTop(), p.top) << p.name;
    EXPECT_EQ(p.part->GetPriority(), p.priority) << p.name;
    // The parts carry no control id of their own; the plane finds the box alone by number.
    EXPECT_EQ(p.part->GetID(), -1) << p.name;
    EXPECT_TRUE(p.part->IsShown()) << p.name;
  }
  // The same numbers are what Step takes: 0 goes up, 1 goes down.
  EXPECT_EQ(box->GetIncrementButton()->GetDecrement(), 0);
  EXPECT_EQ(box->GetDecrementButton()->GetDecrement(), 1);
  EXPECT_TRUE(box->Contains(kX + 1, kY + 1)) << "the background is the hit area";
  EXPECT_FALSE(box->Contains(kX + 61, kY + 1));
  Ticks(1);
  EXPECT_EQ(At(kX + 2, kY + 2), Colour(kBodyIndex));
}

TEST_F(SpinBoxes, IncrementsFromTheLowerBoundStopAtTheUpperBound) {
  vokSpinBox *box = Add();
  box->SetValue(20);
  // An arrow is switched off when the value equals its bound, so at 20 the way down is closed.
  EXPECT_FALSE(box->GetDecrementButton()->IsEnabled());
  EXPECT_EQ(ArrowColours(), std::make_pair(Colour(kNormal), Colour(kDisabled)));
  EXPECT_TRUE(InkIn(box->GetValueText()->GetRect())) << "20 is shown";
  TakeReports();
  // From 20 to 50 in steps of 5 takes exactly six clicks, each with its own report.
  for (int i = 0; i < 6; ++i)
    ClickUp();
  EXPECT_EQ(box->GetValue(), 50);
  EXPECT_EQ(TakeReports(), (std::vector<ControlReport>{Changed(25), Changed(30), Changed(35), Changed(40),
                                                       Changed(45), Changed(50)}));
  EXPECT_STREQ(box->GetValueText()->GetText(), "50");
  EXPECT_FALSE(box->GetIncrementButton()->IsEnabled());
  EXPECT_TRUE(box->GetDecrementButton()->IsEnabled());
  Mouse(kEventMouseMoved, 10, 10); // off the arrows
  EXPECT_EQ(ArrowColours(), std::make_pair(Colour(kDisabled), Colour(kNormal)));
  ClickUp();
  EXPECT_EQ(box->GetValue(), 50);
  EXPECT_TRUE(TakeReports().empty()) << "a disabled button gives no click";
  ClickDown();
  EXPECT_EQ(TakeReports(), std::vector<ControlReport>{Changed(45)});
}

TEST_F(SpinBoxes, AStepThatWouldPassABoundIsRefused) {
  vokSpinBox *box = Add();
  // 22 is off the grid of 5. A step that would pass a bound is dropped whole and not shortened to
  // reach it, so 22 - 5 = 17 leaves 22 and reports nothing.
  box->SetValue(22);
  TakeReports();
  ClickDown();
  EXPECT_EQ(box->GetValue(), 22) << "17 is below 20";
  EXPECT_TRUE(TakeReports().empty());
  std::vector<int> seen;
  for (int i = 0; i < 6; ++i) {
    box->Step(0);
    seen.push_back(box->GetValue());
  }
  EXPECT_EQ(seen, (std::vector<int>{27, 32, 37, 42, 47, 47})) << "52 is above 50";
  EXPECT_TRUE(box->GetIncrementButton()->IsEnabled()) << "47 is not the bound itself";

  vokSpinBox *wide = Add(INT_MIN, INT_MAX, 5, kId + 1);
  // A further 5 would overflow an int, which is undefined for signed numbers, so the bound has to
  // be tested without forming that sum in an int.
  wide->SetValue(INT_MAX - 2);
  wide->Step(0);
  EXPECT_EQ(wide->GetValue(), INT_MAX - 2) << "no wrap past the int range";
  wide->SetValue(INT_MIN + 2);
  wide->Step(1);
  EXPECT_EQ(wide->GetValue(), INT_MIN + 2);
}

TEST_F(SpinBoxes, SetValueStoresAnyValueAndAlwaysTells) {
  vokSpinBox *box = Add();
  // Unlike a step, SetValue neither holds the number to the range nor compares it with the old
  // one: 60 and 5 lie outside 20 to 50, and the second 5 is reported again. Both arrows stay
  // enabled because neither number equals a bound.
  for (int value : {60, 5, 5}) {
    box->SetValue(value);
    EXPECT_STREQ(box->GetValueText()->GetText(), std::to_string(value).c_str());
    EXPECT_TRUE(box->GetIncrementButton()->IsEnabled()) << value;
    EXPECT_TRUE(box->GetDecrementButton()->IsEnabled()) << value;
  }
  EXPECT_EQ(TakeReports(), (std::vector<ControlReport>{Changed(60), Changed(5), Changed(5)}));
  box->SetLowerBound(5);
  box->SetValue(5);
  EXPECT_FALSE(box->GetDecrementButton()->IsEnabled());
}

TEST_F(SpinBoxes, DisablingGreysBothButtonsAndTheTextUntilValuesEnableTheButtons) {
  vokSpinBox *box = Add();
  box->SetValue(30);
  box->Disable();
  EXPECT_FALSE(box->GetIncrementButton()->IsEnabled());
  EXPECT_FALSE(box->GetDecrementButton()->IsEnabled());
  EXPECT_EQ(box->GetValueText()->GetFont(), 5);
  EXPECT_EQ(ArrowColours(), std::make_pair(Colour(kDisabled), Colour(kDisabled)));
  TakeReports();
  ClickUp();
  EXPECT_TRUE(TakeReports().empty());

  // SetValue sets each arrow from the value and the bounds alone, so it undoes that part of
  // Disable; only Enable brings back the font.
  box->SetValue(35);
  EXPECT_TRUE(box->GetIncrementButton()->IsEnabled());
  EXPECT_TRUE(box->GetDecrementButton()->IsEnabled());
  EXPECT_EQ(box->GetValueText()->GetFont(), 5) << "the text keeps the disabled font";

  box->SetValue(50);
  box->Disable();
  // Enable does not simply switch both arrows on; it goes by the value, and 50 is the upper bound.
  box->Enable();
  EXPECT_FALSE(box->GetIncrementButton()->IsEnabled()) << "at the upper bound";
  EXPECT_TRUE(box->GetDecrementButton()->IsEnabled());
  EXPECT_EQ(box->GetValueText()->GetFont(), 31);
}

TEST_F(SpinBoxes, PriorityShowAndHideReachEveryPart) {
  vokSpinBox *box = Add();
  // The body takes the priority itself and the other parts one more, which keeps them drawn over
  // it.
  box->SetPriority(10);
  EXPECT_EQ(box->GetPriority(), 10);
  EXPECT_EQ(box->GetBackground()->GetPriority(), 10);
  EXPECT_EQ(box->GetIncrementButton()->GetPriority(), 11);
  EXPECT_EQ(box->GetDecrementButton()->GetPriority(), 11);
  EXPECT_EQ(box->GetValueText()->GetPriority(), 11);
  box->Hide();
  for (vokFeature *part : {static_cast<vokFeature *>(box), static_cast<vokFeature *>(box->GetBackground()),
                           static_cast<vokFeature *>(box->GetIncrementButton()),
                           static_cast<vokFeature *>(box->GetDecrementButton()),
                           static_cast<vokFeature *>(box->GetValueText())})
    EXPECT_TRUE(part->IsHidden());
  EXPECT_FALSE(box->Contains(kX + 1, kY + 1));
  Ticks(1);
  EXPECT_EQ(At(kX + 2, kY + 2), kPaper);
  box->Show();
  Ticks(1);
  EXPECT_EQ(At(kX + 2, kY + 2), Colour(kBodyIndex));
}

TEST_F(SpinBoxes, RemovingAndTearingDownDeleteEveryPartOnce) {
  Add();
  plane->RemoveSpinBox(nullptr, kId);
  EXPECT_EQ(plane->GetSpinBox(kId), nullptr);
  EXPECT_EQ(plane->GetCastSize(), 0);

  auto *child = new vokPlane(false, plane, 300, 100);
  auto *stray = new vokSpinBox; // in the cast only, not in the plane's list
  stray->SetPlane(child);
  stray->Init(kBody, 0, 0, 1, kDown, 44, 20, kUp, 44, 4, "", 31, 5, 34, 16, 4, 10, 1, 9, 1, 0, 3);
  stray->Show();
  // The box itself and its four parts each have a place in the cast.
  EXPECT_EQ(child->GetCastSize(), 5);
  // Swallows the text written while the plane goes down; the hook stays on until the delete is
  // done.
  compat::SetDebugOutput([](const char *) {});
  delete child; // reports the stray cast and deletes it, parts in any order
  compat::SetDebugOutput({});
}
} // namespace
