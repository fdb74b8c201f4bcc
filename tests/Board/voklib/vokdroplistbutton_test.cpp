/*
 * Drives a drop list button with real clicks at screen positions and checks what its plane is
 * told. The fixture fills the menu room with one list of three entries, and a plane standing in
 * for a dialog records button presses and list changes in two vectors. A test adds the button,
 * which brings its hidden list into being, opens it with a click and picks an entry by item id.
 * The results are then read from the button, the list and those two records, so a test that looks
 * only at later events has to clear them first.
 */
#include "menuscene.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenuitem.h"
#include "voklib/voktext.h"

namespace {
constexpr int kList = 50, kButtonId = 9;
// The button's corner is at screen (120, 110), and the list is expected 20 pixels below it, at
// (120, 130).
constexpr int kDialogLeft = 100, kDialogTop = 80, kButtonX = 20, kButtonY = 30;

// A dialog-like plane that records what its controls report.
struct ReportingPlane : vokPlane {
  ReportingPlane() : vokPlane(true, gShell->GetMainPlane(), 300, 200) {
    MoveTo(kDialogLeft, kDialogTop);
    SetBackgroundColor(200, 200, 200);
    Show();
  }
  void ButtonPressed(int id) override { pressed.push_back(id); }
  // The entry recorded is the item's id, not its position: choosing the third entry gives 7, not
  // 2.
  void DropListChanged(int entry, int id) override { changes.push_back({entry, id}); }
  std::vector<int> pressed;
  std::vector<std::pair<int, int>> changes;
};

class DropLists : public MenuScene {
protected:
  void SetUp() override {
    MenuScene::SetUp();
    // The data has to be in place before Add, since the list already exists when Add returns.
    menuRoom->menus = {{kList, {5, 6, 7}}};
    menuRoom->items = {{5, {"Five"}}, {6, {"Six"}}, {7, {"Seven"}}};
    dialog = new ReportingPlane;
  }
  vokDropListButton *Add(bool showsSelection) {
    return dialog->AddDropListButton(nullptr, kButtonId, kDropView, kButtonX, kButtonY, 3, kList, showsSelection,
                                     "Pick", 2, -1, -1, -1);
  }
  // Looked up afresh on each call, so it gives null once the button has taken its list with it.
  vokMenu *List() { return menuRoom->FindMenu(kList); }
  void ClickButton() { Click(kDialogLeft + kButtonX + 50, kDialogTop + kButtonY + 10); }
  // Takes an item id that must be in the list, as the item is used unchecked. The list has to be
  // open, because the click goes to the middle of the entry's row on the screen.
  void Choose(int entry) {
    vokMenu *list = List();
    vokMenuItem *item = list->GetItem(entry);
    Click(list->GetLeft() + 5, list->GetTop() + item->GetTop() + item->GetHeight() / 2);
  }
  ReportingPlane *dialog = nullptr;
};
} // namespace

TEST_F(DropLists, TheListExistsHiddenAndOpensBelowTheButtonsFaceInTheDropListFrame) {
  vokDropListButton *button = Add(true);
  EXPECT_EQ(dialog->GetDropListButton(kButtonId), button);
  ASSERT_NE(List(), nullptr);
  EXPECT_TRUE(List()->IsDropList());
  EXPECT_FALSE(List()->IsShown());
  EXPECT_EQ(List()->GetDropListButton(), button);
  EXPECT_EQ(button->GetSelectedIndex(), -1) << "nothing chosen yet";
  EXPECT_EQ(button->GetDirection(), 2);

  ClickButton();
  vokMenu *list = List();
  ASSERT_TRUE(list->IsShown());
  EXPECT_EQ(gShell->GetModalPlane(), list);
  EXPECT_EQ(list->GetLeft(), kDialogLeft + kButtonX);
  EXPECT_EQ(list->GetTop(), kDialogTop + kButtonY + 20) << "right below the face";
  EXPECT_EQ(list->GetItemAt(0)->GetView(), kDropFrame);
  // A point 3 pixels in from the right edge and 5 below the top edge piece, where the frame's base
  // colour should show beside the entries.
  const int x = list->GetLeft() + list->GetWidth() - 3;
  EXPECT_EQ(Screen(x, list->GetTop() + kEdgeHeight + 5), Colour(kDropBase));
  button->DoClick(); // as its key does while the list is open
  EXPECT_FALSE(list->IsShown());
  EXPECT_EQ(dialog->pressed, (std::vector<int>{kButtonId, kButtonId})) << "opening and closing both report";
  EXPECT_EQ(gShell->GetModalPlane(), dialog);
}

TEST_F(DropLists, AButtonThatShowsTheChoiceReportsOnlyAChange) {
  vokDropListButton *button = Add(true);
  ClickButton();
  Choose(7);
  EXPECT_STREQ(button->GetLabelText(), "Seven");
  EXPECT_FALSE(List()->IsShown());
  EXPECT_EQ(dialog->changes, (std::vector<std::pair<int, int>>{{7, kButtonId}}));
  EXPECT_EQ(button->GetSelectedIndex(), 2);
  // The second round picks the entry already shown. Its click closes the list, but the record
  // still holds the single change from the first round.
  ClickButton();
  Choose(7);
  EXPECT_FALSE(List()->IsShown());
  EXPECT_EQ(dialog->changes.size(), 1u) << "the same choice again only closes the list";
  EXPECT_TRUE(menuRoom->commands.empty()) << "choices are no menu commands";
}

TEST_F(DropLists, AButtonThatKeepsItsLabelReportsEveryChoice) {
  vokDropListButton *button = Add(false);
  // The label never takes on the choice here, so picking 7 twice counts as two reports instead of
  // one.
  for (int i = 0; i < 2; ++i) {
    ClickButton();
    Choose(7);
  }
  EXPECT_STREQ(button->GetLabelText(), "Pick");
  EXPECT_EQ(dialog->changes, (std::vector<std::pair<int, int>>{{7, kButtonId}, {7, kButtonId}}));
}

TEST_F(DropLists, SelectingByIndexAndReadingBack) {
  vokDropListButton *button = Add(true);
  // The second argument decides whether the plane hears of it: false changes index and label
  // silently, while true below reports item 5.
  button->SelectIndex(2, false);
  EXPECT_EQ(button->GetSelectedIndex(), 2);
  EXPECT_EQ(button->GetSelectedItemId(), 7);
  EXPECT_STREQ(button->GetLabelText(), "Seven");
  EXPECT_TRUE(dialog->changes.empty());
  button->SelectIndex(0, true);
  EXPECT_EQ(dialog->changes, (std::vector<std::pair<int, int>>{{5, kButtonId}}));
  EXPECT_EQ(button->GetItemIdAt(1), 6);
  EXPECT_EQ(button->GetItemIdAt(3), -1);
  button->SelectIndex(3, true); // outside the list: nothing happens
  EXPECT_EQ(button->GetSelectedIndex(), 0);
  // Unlike an index outside the list, which leaves the selection alone, an unknown item id clears
  // it to -1.
  button->SelectItem(42, false);
  EXPECT_EQ(button->GetSelectedIndex(), -1) << "an id in no entry";
}

TEST_F(DropLists, APressOutsideTheOpenListClosesItAndGoesNowhereElse) {
  Add(true);
  vokButton *other = dialog->AddButton(nullptr, 12, kBarView, 200, 120, 3, "", -1, -1, -1, -1, 0);
  ClickButton();
  // The click that opened the list was itself reported, so the record is emptied before the press
  // that should reach nobody. That press lands 10 pixels inside the other button's corner.
  dialog->pressed.clear();
  Click(kDialogLeft + 210, kDialogTop + 130);
  EXPECT_FALSE(List()->IsShown());
  EXPECT_FALSE(other->IsPressed());
  EXPECT_TRUE(dialog->pressed.empty());
}

// An entry wider than the only frame stays on its one line, cut at the item's edge, rather
// than wrap onto a second line that the item has no room to show.
TEST_F(DropLists, AnEntryWiderThanTheFrameStaysOnOneLine) {
  menuRoom->items[6] = {"Open Sesame"};
  Add(true);
  ClickButton();
  vokMenu *list = List();
  ASSERT_TRUE(list->IsShown());
  vokMenuItem *item = list->GetItem(6);
  // Fatal, because the test proves nothing if the text fits. The label starts 10 pixels into the
  // item, which is also why 10 is added to find the second word.
  ASSERT_GT(TextWidth("Open Sesame"), item->GetWidth() - 10) << "wider than the label's room";
  EXPECT_EQ(item->GetLabel()->CountLines(), 1);
  const int start = list->GetLeft() + item->GetLeft() + 10 + TextWidth("Open ");
  const int top = list->GetTop() + item->GetTop();
  Ticks(1);
  EXPECT_GT(CountPixels({start, top, list->GetLeft() + item->GetLeft() + item->GetWidth(), top + item->GetHeight()},
                        kRectInk),
            0)
      << "the second word in the entry's row";
}

TEST_F(DropLists, TheListGoesWithItsButton) {
  vokDropListButton *button = Add(true);
  ASSERT_NE(List(), nullptr);
  // The button pointer is dead after this, so the checks go through lookups by id.
  dialog->RemoveDropListButton(button, -1);
  EXPECT_EQ(List(), nullptr);
  EXPECT_EQ(dialog->GetDropListButton(kButtonId), nullptr);
}
