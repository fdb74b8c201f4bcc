/*
 * Drives list boxes through filling, selecting, scrolling, sorting, removing and disabling, and
 * checks both their state and the pixels they draw. Each test adds a list to a RecordingPlane,
 * which notes the selection at every change reported to it. Mouse and wheel events are sent to
 * that plane rather than to the list, so they take the plane's own route to the rows. Rows reads
 * what the visible rows hold, and TakeTold hands over the reports and empties the record, so a
 * test must take unwanted ones before it checks the next step.
 */
#include "testfonts.h"
#include "viewscene.h"
#include "voklib/voklistbox.h"
#include "voklib/voklistboxitem.h"
#include "voklib/voklistboxtext.h"
#include "voklib/vokprop.h"
#include "voklib/vokscrollboxparts.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr int kBackground = 940, kMarker = 941, kArrow = 942, kThumb = 943, kId = 21;
// Every part is drawn in its own colour index, so a single pixel tells which part lies on top. The
// marker's second cel uses kMarkerIndex + 1.
constexpr int kBackgroundIndex = 20, kMarkerIndex = 70, kThumbIndex = 90;
constexpr int kNormalFont = 31, kSelectedFont = 5, kDisabledFont = 2;
// An upright list at (50, 50): a 160 x 80 background, four rows of 130 x 16 from (55, 55),
// arrows at its right edge and a thumb travelling 40 pixels between them.
constexpr int kX = 50, kY = 50, kRowLeft = kX + 5, kRowTop = kY + 5, kRowHeight = 16;
// These repeat the thumb offsets 140 and 12 that Add passes, so the two places must agree.
constexpr int kThumbX = kX + 140, kTravelStart = kY + 12;

// Notes the selection while the report is being made, then calls the base so that the report still
// travels on to the room. The list must already be registered under its id, as GetListBox is used
// without a check.
class RecordingPlane : public vokPlane {
public:
  RecordingPlane() : vokPlane(false, gShell->GetMainPlane(), 640, 480) {}
  void ListSelectionChanged(int id) override {
    told.push_back(GetListBox(id)->GetSelection());
    vokPlane::ListSelectionChanged(id);
  }
  std::vector<int> told; // the selection at each report
};

class ListBoxes : public ViewScene {
protected:
  void SetUp() override {
    // Has to run first: the plane built below takes gShell's main plane as its parent.
    ViewScene::SetUp();
    InstallTestFonts();
    AddSprite(kBackground, {{{160, 80, kBackgroundIndex}}});
    AddSprite(kMarker, {{{130, 16, kMarkerIndex}, {130, 16, kMarkerIndex + 1}}});
    AddSprite(kArrow, {{{12, 12, 40}, {12, 12, 41}, {12, 12, 42}, {12, 12, 43}}});
    AddSprite(kThumb, {{{12, 10, kThumbIndex}}});
    plane = new RecordingPlane;
    // With a black plane, a spot where nothing of the list is drawn reads as 0.
    plane->SetBackgroundColor(0, 0, 0);
    plane->Show();
    Ticks(1);
  }
  // Passing 0 as marker gives rows without a marker. The selected colour fills the selected row
  // when it is set; the default black leaves the marker visible.
  vokListBox *Add(std::vector<const char *> texts = {}, int marker = kMarker, vokColor selected = {0, 0, 0}) {
    // The offsets are counted from the list's corner: the forward arrow at 68 down, the backward
    // one at 0, and four rows starting at 5, 5.
    vokListBox *list = plane->AddListBox(nullptr, kId, kBackground, kX, kY, 2, 0, kArrow, 140, 68, kArrow, 140, 0,
                                         kThumb, 140, 12, 52, 140, 12, 12, 56, 5, 5, 130, kRowHeight, 4, kNormalFont,
                                         kSelectedFont, kDisabledFont, selected.r, selected.g, selected.b, marker);
    for (const char *text : texts)
      list->AddItem(nullptr, text);
    return list;
  }
  // Returns whether something claimed the event, which is how the wheel tests learn that a list
  // took it.
  bool Send(int type, int x, int y, int modifiers = kModLeftButton, int wheelDelta = 0) {
    vokEvent e = MouseEvent(type, x, y, modifiers);
    e.wheelDelta = wheelDelta;
    plane->HandleEvent(&e);
    return e.claimed;
  }
  // Aims at the middle of the 16 pixel row. The release matters as much as the press, since a
  // feature that is still down refuses the next press.
  void PressRow(int row) {
    Send(kEventMousePressed, kRowLeft + 60, kRowTop + row * kRowHeight + 8);
    Send(kEventMouseReleased, kRowLeft + 60, kRowTop + row * kRowHeight + 8);
  }
  bool Wheel(int x, int y, int delta) { return Send(kEventWheel, x, y, 0, delta); }
  // The strings the shown rows hold, top down; a hidden row as "-".
  static std::vector<std::string> Rows(const vokListBox *list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list->GetVisibleRowCount(); ++i)
      rows.push_back(list->GetRow(i)->IsShown() ? list->GetRow(i)->GetText() : "-");
    return rows;
  }
  // True as soon as one pixel of the row has the colour; it does not say that the whole row does.
  bool RowShows(int row, uint32_t colour) {
    for (int y = kRowTop + row * kRowHeight; y < kRowTop + (row + 1) * kRowHeight; ++y)
      for (int x = kRowLeft; x < kRowLeft + 130; ++x)
        if (At(x, y) == colour)
          return true;
    return false;
  }
  std::vector<int> TakeTold() { return std::exchange(plane->told, {}); }
  using Strings = std::vector<std::string>;
  RecordingPlane *plane = nullptr;
};

TEST_F(ListBoxes, ItemsFillTheRowsOneByOneAndTheArrowsAndThumbComeWithTheFifth) {
  vokListBox *list = Add();
  EXPECT_EQ(plane->GetListBox(kId), list);
  EXPECT_EQ(plane->GetScrollBox(kId), nullptr) << "list boxes have their own list";
  const RECT row = list->GetRow(2)->GetRect();
  // Row 2 starts two heights down: 55 + 2 * 16 = 87, and ends at 103.
  EXPECT_EQ((std::vector<LONG>{row.left, row.top, row.right, row.bottom}),
            (std::vector<LONG>{kRowLeft, kRowTop + 32, kRowLeft + 130, kRowTop + 48}));
  EXPECT_EQ(list->GetRow(0)->GetPriority(), 4);
  EXPECT_EQ(list->GetRow(0)->GetAlignment(), kAlignLeft | kAlignMiddle);
  EXPECT_EQ(Rows(list), (Strings{"-", "-", "-", "-"}));
  const char *texts[] = {"one", "two", "three", "four", "five"};
  for (const char *text : texts) {
    auto *item = new vokListBoxItem;
    // An item belongs to no list until it is added.
    EXPECT_EQ(item->GetListId(), -1);
    list->AddItem(item, text);
    EXPECT_EQ(item->GetListId(), kId);
    // Four rows hold four items, so the fifth is the first that needs scrolling.
    EXPECT_EQ(list->GetForwardArrow()->IsEnabled(), list->GetItemCount() > 4) << text;
    EXPECT_EQ(list->GetThumb()->IsShown(), list->GetItemCount() > 4) << text;
  }
  EXPECT_EQ(Rows(list), (Strings{"one", "two", "three", "four"}));
  EXPECT_EQ(list->GetSelection(), -1);
  EXPECT_FALSE(list->IsItemSelected(0));
  Ticks(1);
  EXPECT_TRUE(RowShows(3, kSheetInk)) << "rows draw in the normal font";
  // With the first item on top, the thumb rests at the start of its travel.
  EXPECT_EQ(At(kThumbX + 5, kTravelStart + 5), Colour(kThumbIndex));
  EXPECT_EQ(At(kX + 100, kY + 75), Colour(kBackgroundIndex));
  EXPECT_TRUE(TakeTold().empty());
}

TEST_F(ListBoxes, APressOnARowSelectsTheFirstEntryOfItsTextAndTellsThePlaneAndTheRoom) {
  vokListBox *list = Add({"alpha", "beta", "alpha", "gamma"});
  PressRow(1);
  EXPECT_EQ(list->GetSelection(), 1);
  EXPECT_TRUE(list->IsItemSelected(1));
  EXPECT_EQ(TakeTold(), (std::vector<int>{1}));
  EXPECT_EQ(room()->listSelections, (std::vector<int>{kId}));
  EXPECT_EQ(list->GetRow(1)->GetFont(), kSelectedFont);
  EXPECT_EQ(list->GetRow(0)->GetFont(), kNormalFont);
  vokProp *marker = list->GetRow(1)->GetMarker();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetX(), kRowLeft);
  EXPECT_EQ(marker->GetY(), kRowTop + kRowHeight);
  // The marker's 3 lies below the row's 4, so the text is drawn over it.
  EXPECT_EQ(marker->GetPriority(), 3);
  Ticks(1);
  EXPECT_TRUE(RowShows(1, Colour(kMarkerIndex)));
  EXPECT_TRUE(RowShows(1, kRectInk)) << "the selected font over the marker";
  EXPECT_FALSE(RowShows(0, Colour(kMarkerIndex)));

  // A press looks the row's text up in the items, so "alpha" in row 2 leads to index 0. The marker
  // of row 1 is hidden and kept, not deleted.
  PressRow(2);
  EXPECT_EQ(list->GetSelection(), 0) << "the first alpha, whichever row was pressed";
  EXPECT_TRUE(list->GetRow(1)->GetMarker()->IsHidden());
  EXPECT_EQ(TakeTold(), (std::vector<int>{0}));
  PressRow(0);
  EXPECT_TRUE(TakeTold().empty()) << "the same entry again";
  list->SetSelectionMarkerCel(1);
  Ticks(1);
  EXPECT_TRUE(RowShows(0, Colour(kMarkerIndex + 1)));
}

TEST_F(ListBoxes, ASelectionOutsideTheWindowScrollsItToTheNearerEdge) {
  vokListBox *list = Add({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
  struct Step {
    int index, top;
    Strings rows;
  };
  // Each step starts from the window the one before it left. From 0 to 3, index 7 becomes the last
  // row, so the top is 7 - 3 = 4. Index 5 is already in view and moves nothing. Index 1 lies above
  // and becomes the first row, and index 9 becomes the last, with the top at 6.
  const Step steps[] = {{7, 4, {"e", "f", "g", "h"}},
                        {5, 4, {"e", "f", "g", "h"}},
                        {1, 1, {"b", "c", "d", "e"}},
                        {9, 6, {"g", "h", "i", "j"}}};
  for (const Step &s : steps) {
    list->SetSelection(s.index, true);
    EXPECT_EQ(list->GetTopIndex(), s.top) << s.index;
    EXPECT_EQ(Rows(list), s.rows) << s.index;
  }
  EXPECT_EQ(TakeTold(), (std::vector<int>{7, 5, 1, 9}));
  // The index is stored and reported as given, and the flag on item 9 is dropped. ClearSelection
  // then reports nothing, so 20 is the only entry taken below.
  list->SetSelection(20, true);
  EXPECT_FALSE(list->IsItemSelected(9)) << "no item carries an index past the end";
  list->ClearSelection();
  EXPECT_EQ(list->GetSelection(), -1);
  EXPECT_EQ(TakeTold(), (std::vector<int>{20}));
}

TEST_F(ListBoxes, RemovingTheSelectedEntrySelectsTheOneBeforeIt) {
  vokListBox *list = Add({"a", "b", "c", "d", "e"});
  list->SetSelection(2, false);
  TakeTold();
  // An index of -1 searches by text; further down, a null text removes by index.
  list->RemoveItem(-1, "c");
  EXPECT_EQ(list->GetSelection(), 1);
  EXPECT_TRUE(list->IsItemSelected(1));
  EXPECT_EQ(TakeTold(), (std::vector<int>{1}));
  EXPECT_EQ(Rows(list), (Strings{"a", "b", "d", "e"}));
  // Four items fit the four rows again, so the thumb goes.
  EXPECT_TRUE(list->GetThumb()->IsHidden());

  list->RemoveItem(-1, "zzz");
  list->RemoveItem(7, nullptr);
  EXPECT_EQ(list->GetItemCount(), 4) << "nothing matches";
  EXPECT_EQ(list->GetSelection(), 1);
  list->RemoveItem(0, nullptr);
  EXPECT_EQ(list->GetSelection(), 1) << "a selection after the removed entry keeps its index";
  EXPECT_TRUE(list->IsItemSelected(0)) << "while the flag stays on the moved item";
  EXPECT_TRUE(TakeTold().empty());

  // Selecting makes a report of its own, which is taken here so that the check below covers only
  // the removal.
  list->SetSelection(0, false);
  TakeTold();
  list->RemoveItem(0, nullptr);
  EXPECT_EQ(list->GetSelection(), -1) << "the first entry leaves no selection";
  EXPECT_TRUE(TakeTold().empty()) << "and tells nobody";

  // A second list under its own id, made without a marker, so removal is also tried on a list that
  // has none and holds a single item.
  vokListBox *single = plane->AddListBox(nullptr, kId + 1, kBackground, 300, 50, 2, 0, kArrow, 140, 68, kArrow, 140,
                                         0, kThumb, 140, 12, 52, 140, 12, 12, 56, 5, 5, 130, 16, 4, 31, 5, 2, 0, 0, 0, 0);
  single->AddItem(nullptr, "only");
  single->SetSelection(0, true);
  single->RemoveItem(0, nullptr);
  EXPECT_EQ(single->GetSelection(), -1);
  EXPECT_EQ(Rows(single), (Strings{"-", "-", "-", "-"}));
}

TEST_F(ListBoxes, SortingFoldsTheLettersAndCarriesTheSelectedFlag) {
  // "A" and "a" are equal once folded and keep the order in which they were added. The underscore
  // sorts before lower case letters but after capitals, so its first place shows that the folding
  // goes to lower case.
  vokListBox *list = Add({"b", "A", "a", "Zed", "_x"});
  list->SetSelection(0, false);
  list->SortItems();
  std::vector<std::string> order;
  for (int i = 0; i < list->GetItemCount(); ++i)
    order.push_back(list->GetItemTextAt(i));
  EXPECT_EQ(order, (Strings{"_x", "A", "a", "b", "Zed"})) << "folded, the letters come after the underscore";
  EXPECT_EQ(list->GetSelection(), 0) << "the stored index stays";
  EXPECT_TRUE(list->IsItemSelected(3));
  // A row takes its style from its item's flag, so "b" keeps the selected font in its new place.
  EXPECT_EQ(list->GetRow(3)->GetFont(), kSelectedFont);
  EXPECT_EQ(Rows(list), (Strings{"_x", "A", "a", "b"}));
}

TEST_F(ListBoxes, FindingIsExactWhileHasItemMayFoldTheCase) {
  vokListBox *list = Add({"abc", "Hello", "abc"});
  struct Case {
    const char *text;
    int found;
    bool has, hasFolded;
  };
  // Of two equal texts the first is found. A mere beginning such as "ab" does not match, and null
  // or empty text finds nothing while every item has text.
  const Case cases[] = {{"abc", 0, true, true},    {"ABC", -1, false, true}, {"hello", -1, false, true},
                        {"Hello", 1, true, true},  {"ab", -1, false, false}, {"", -1, false, false},
                        {nullptr, -1, false, false}};
  for (const Case &c : cases) {
    EXPECT_EQ(list->FindItem(c.text), c.found) << (c.text ? c.text : "null");
    EXPECT_EQ(list->HasItem(c.text, false), c.has) << (c.text ? c.text : "null");
    EXPECT_EQ(list->HasItem(c.text, true), c.hasFolded) << (c.text ? c.text : "null");
  }
  list->AddItem(nullptr, nullptr);
  EXPECT_EQ(list->FindItem(""), 3) << "an item without text reads as empty";
}

TEST_F(ListBoxes, ItemTextsAreCutToTheRowAndToTheCallersBuffer) {
  const std::string longText(300, 'x');
  vokListBox *list = Add({longText.c_str(), "short"});
  EXPECT_EQ(std::string(list->GetRow(0)->GetText()), std::string(251, 'x'));
  EXPECT_EQ(std::string(list->GetItemTextAt(0)), longText) << "the item keeps all of it";

  char buffer[8];
  // Fills the buffer with a known character, so a byte the call leaves alone can be recognised.
  std::memset(buffer, '#', sizeof buffer);
  // Size 6 leaves room for five letters and the terminator at index 5, so index 6 must stay
  // untouched.
  list->GetItemText(0, buffer, 6);
  EXPECT_EQ(std::string(buffer), "xxxxx");
  EXPECT_EQ(buffer[6], '#') << "nothing written past the size given";
  list->GetItemText(1, buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer), "short");
  // A bad index still writes an empty string, so the caller never reads the old "short".
  list->GetItemText(9, buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer), "") << "an index outside the items";
  EXPECT_EQ(std::string(list->GetItemTextAt(-1)), "");
  // The buffer was empty before this call and must still read as empty.
  list->GetItemText(0, buffer, 0);
  EXPECT_EQ(std::string(buffer), "");
}

TEST_F(ListBoxes, TheWheelScrollsOneEntryOverTheListOrAnywhereWhenAsked) {
  vokListBox *list = Add({"a", "b", "c", "d", "e", "f", "g"});
  EXPECT_TRUE(Wheel(kX + 20, kY + 20, -120));
  EXPECT_EQ(list->GetTopIndex(), 1) << "a negative turn goes toward the last";
  // A turn of 0 counts as backward; only a negative one goes forward.
  EXPECT_TRUE(Wheel(kX + 20, kY + 20, 0));
  EXPECT_EQ(list->GetTopIndex(), 0);
  EXPECT_FALSE(Wheel(400, 400, -120));
  EXPECT_EQ(list->GetTopIndex(), 0) << "off the list";
  // This widens the area in which the wheel is taken to the whole plane, and (400, 400) is well
  // off the list.
  list->SetWheelAnywhere(true);
  EXPECT_TRUE(Wheel(400, 400, -120));
  EXPECT_EQ(list->GetTopIndex(), 1);

  auto *modal = new vokPlane(true, gShell->GetMainPlane(), 100, 100);
  modal->Show();
  // The next two checks mean something only if the new plane really is the modal one.
  ASSERT_EQ(gShell->GetModalPlane(), modal);
  EXPECT_FALSE(Wheel(400, 400, -120)) << "another plane is modal";
  // The modal plane stops only the turns off the list; one over the list itself still scrolls it.
  EXPECT_TRUE(Wheel(kX + 20, kY + 20, -120));
  EXPECT_EQ(list->GetTopIndex(), 2);
  // Gone before the list is disabled, so the refusal below has only one possible cause.
  delete modal;

  list->Disable();
  EXPECT_FALSE(Wheel(kX + 20, kY + 20, -120));
  EXPECT_EQ(list->GetTopIndex(), 2);
  // Scrolling moves the window without touching the selection, so nobody is told.
  EXPECT_TRUE(TakeTold().empty());
}

TEST_F(ListBoxes, ADisabledListIgnoresRowPressesAndShowsTheDisabledFont) {
  vokListBox *list = Add({"a", "b"});
  list->SetSelection(0, false);
  TakeTold();
  list->Disable();
  // Row 0 is selected, and the disabled font wins over the selected one.
  for (int row : {0, 1})
    EXPECT_EQ(list->GetRow(row)->GetFont(), kDisabledFont);
  PressRow(1);
  EXPECT_EQ(list->GetSelection(), 0);
  EXPECT_TRUE(TakeTold().empty());
  Ticks(1);
  EXPECT_TRUE(RowShows(1, kRectInk));
  list->Enable();
  EXPECT_EQ(list->GetRow(0)->GetFont(), kNormalFont) << "until the next refresh";
  // Refresh styles the rows from their items again, which brings the selected font back to row 0.
  list->Refresh();
  EXPECT_EQ(list->GetRow(0)->GetFont(), kSelectedFont);
  PressRow(1);
  EXPECT_EQ(TakeTold(), (std::vector<int>{1}));
}

TEST_F(ListBoxes, AListShrunkToItsRowsWhileScrolledDownCanStillGoBack) {
  vokListBox *list = Add({"a", "b", "c", "d", "e", "f"});
  // The first argument is the direction, false toward the last item, so the top becomes 2.
  list->Scroll(false, 2);
  list->RemoveItem(0, nullptr);
  list->RemoveItem(0, nullptr);
  EXPECT_EQ(list->GetTopIndex(), 2) << "removal leaves the window";
  EXPECT_EQ(Rows(list), (Strings{"e", "f", "-", "-"}));
  // Items c to f would fit the four rows, but the top is still 2. CanScroll therefore has to look
  // at the top as well as the count, or c and d could not be reached.
  EXPECT_TRUE(list->CanScroll());
  list->Scroll(true, 1);
  list->Scroll(true, 1);
  EXPECT_EQ(Rows(list), (Strings{"c", "d", "e", "f"}));
  // With the top at 0 and four items in four rows there is nowhere left to go.
  EXPECT_FALSE(list->CanScroll());
}

TEST_F(ListBoxes, RemovingAllLeavesAnEmptyListAtItsStart) {
  vokListBox *list = Add({"a", "b", "c", "d", "e", "f"});
  // Selecting the last of six scrolls the top to 2, so the reset to 0 below has something to undo.
  list->SetSelection(5, true);
  TakeTold();
  list->RemoveAllItems();
  EXPECT_EQ(list->GetItemCount(), 0);
  EXPECT_EQ(list->GetSelection(), -1);
  EXPECT_EQ(list->GetTopIndex(), 0);
  EXPECT_TRUE(list->GetThumb()->IsHidden());
  EXPECT_EQ(list->GetThumb()->GetY(), kTravelStart);
  EXPECT_EQ(Rows(list), (Strings{"-", "-", "-", "-"}));
  EXPECT_TRUE(TakeTold().empty());
  list->AddItem(nullptr, "new");
  EXPECT_EQ(Rows(list), (Strings{"new", "-", "-", "-"}));
}

TEST_F(ListBoxes, AHiddenListFilledMeanwhileStaysHiddenUntilShown) {
  vokListBox *list = Add({"a"});
  list->SetSelection(0, false);
  list->Hide();
  EXPECT_TRUE(list->GetRow(0)->IsHidden());
  EXPECT_TRUE(list->GetRow(0)->GetMarker()->IsHidden());
  // Five more items make six, enough to bring up the thumb, yet adding must not show any part of a
  // hidden list.
  for (const char *text : {"b", "c", "d", "e", "f"})
    list->AddItem(nullptr, text);
  EXPECT_TRUE(list->GetRow(0)->IsHidden());
  EXPECT_TRUE(list->GetRow(0)->GetMarker()->IsHidden());
  EXPECT_TRUE(list->GetThumb()->IsHidden());
  Ticks(1);
  EXPECT_EQ(At(kX + 100, kY + 75), 0u);
  list->Show();
  // Show fills the rows from the items and brings up the thumb that became due while the list was
  // hidden.
  EXPECT_EQ(Rows(list), (Strings{"a", "b", "c", "d"}));
  EXPECT_TRUE(list->GetThumb()->IsShown());
  Ticks(1);
  EXPECT_TRUE(RowShows(0, Colour(kMarkerIndex)));
}

TEST_F(ListBoxes, ASelectedColourFillsTheSelectedRowAndNoMarkerViewMakesNoMarker) {
  vokListBox *list = Add({"a", "b"}, 0, {200, 10, 10});
  list->SetSelection(1, false);
  EXPECT_EQ(list->GetRow(1)->GetMarker(), nullptr);
  Ticks(1);
  // Column 120 is far to the right of a one-letter text, so the pixel shows the fill and not a
  // glyph: 200, 10, 10 is 0xC80A0A.
  EXPECT_EQ(At(kRowLeft + 120, kRowTop + kRowHeight + 8), 0xC80A0Au);
  EXPECT_EQ(At(kRowLeft + 120, kRowTop + 8), Colour(kBackgroundIndex));
  list->SetSelection(0, false);
  Ticks(1);
  EXPECT_EQ(At(kRowLeft + 120, kRowTop + kRowHeight + 8), Colour(kBackgroundIndex)) << "the fill goes with it";
}

TEST_F(ListBoxes, AppendedItemsKeepTheirTextAndARestyledRowFollowsItsItemsFlag) {
  vokListBox *list = Add({"a"});
  auto *filled = new vokListBoxItem;
  filled->SetText("kept");
  // AppendItem takes an item with the text it already has, whereas AddItem is given the text
  // separately. A null item is ignored, so the count stops at 2.
  list->AppendItem(filled);
  list->AppendItem(nullptr);
  EXPECT_EQ(list->GetItemCount(), 2);
  EXPECT_EQ(filled->GetListId(), kId);
  EXPECT_EQ(Rows(list), (Strings{"a", "kept", "-", "-"}));

  // This sets the flag on the item only; the row looks the same until it is restyled or refreshed.
  filled->SetSelected(true);
  EXPECT_EQ(list->GetRow(1)->GetFont(), kNormalFont) << "no refresh yet";
  list->RestyleRow(1);
  EXPECT_EQ(list->GetRow(1)->GetFont(), kSelectedFont);
  EXPECT_TRUE(list->GetRow(1)->GetMarker()->IsShown());
  EXPECT_STREQ(list->GetRow(1)->GetText(), "kept");
  list->RestyleRow(2);
  // Row 9 is beyond the four rows, and the call must do nothing.
  list->RestyleRow(9);
  EXPECT_TRUE(list->GetRow(2)->IsHidden()) << "a hidden row is left alone";
  EXPECT_TRUE(TakeTold().empty());
}

TEST_F(ListBoxes, ThePlaneRemovesAListAndTearsDownOneLeftInItsCast) {
  vokListBox *list = Add({"a", "b"});
  list->SetSelection(0, false);
  // With a null pointer the list is found by its id. The empty cast afterwards shows that its
  // parts left with it.
  plane->RemoveListBox(nullptr, kId);
  EXPECT_EQ(plane->GetListBox(kId), nullptr);
  EXPECT_EQ(plane->GetCastSize(), 0);
  Ticks(1);
  EXPECT_EQ(At(kX + 100, kY + 75), 0u);

  auto *other = new vokPlane(false, gShell->GetMainPlane(), 300, 300);
  auto *loose = new vokListBox;
  // This list is tied to the plane by hand and not through AddListBox, so the plane knows it only
  // as a member of its cast.
  loose->SetPlane(other);
  loose->Init(kBackground, 0, 0, 2, 0, kArrow, 140, 68, kArrow, 140, 0, kThumb, 140, 12, 52, 140, 12, 12, 56, 5, 5,
              130, 16, 4, 31, 5, 2, 0, 0, 0, kMarker, 3);
  loose->Show();
  loose->AddItem(nullptr, "x");
  loose->SetSelection(0, false);
  // Only one marker is counted for four rows, as a row gets one when it is first selected: 1 + 5 +
  // 4 + 1 = 11.
  EXPECT_EQ(other->GetCastSize(), 11) << "box, five parts, four rows and a marker";
  // The list and its parts all stand in the cast being cleared, so each must be deleted exactly
  // once, whichever comes first.
  other->Clear();
  EXPECT_EQ(other->GetCastSize(), 0);
  EXPECT_EQ(other->GetPropCount(), 0);
  delete other;
}
} // namespace
