/*
 * Drives the gallery's list box with events sent straight to the main plane and checks which names
 * its six rows show, what is selected and how the rows are coloured. The room records each
 * reported selection, so the test can tell scrolling from choosing. Its steps build on each other:
 * each expected top index follows from the scrolling before it.
 */
#include "gallery_listbox.h"
#include "viewscene.h"
#include "voklib/voklistbox.h"
#include "voklib/voklistboxtext.h"
#include "voklib/vokprop.h"
#include "voklib/vokscrollboxparts.h"

#include <string>
#include <vector>

namespace {
constexpr int kX = 40, kY = 60;

class ListBoxGallery : public ViewScene {
protected:
  void SetUp() override {
    ViewScene::SetUp();
    UseDataSetPackage();
    room()->SetBackgroundColor(90, 110, 140);
    main()->InvalidateAll();
    list = AddListBoxToGallery(main(), kX, kY);
    Ticks(1);
  }
  static vokPlane *main() { return gShell->GetMainPlane(); }
  void Send(int type, int x, int y, int modifiers = kModLeftButton, int wheelDelta = 0) {
    vokEvent e = MouseEvent(type, x, y, modifiers);
    e.wheelDelta = wheelDelta;
    main()->HandleEvent(&e);
  }
  void Click(int x, int y) {
    Send(kEventMousePressed, x, y);
    Send(kEventMouseReleased, x, y);
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    // A hidden row gives "-", so a list too short for its window would show in the comparison.
    for (int i = 0; i < list->GetVisibleRowCount(); ++i)
      rows.push_back(list->GetRow(i)->IsShown() ? list->GetRow(i)->GetText() : "-");
    return rows;
  }
  // Rows start 24 below the list's corner and are 16 high: row 5 has its centre at 60 + 24 + 80 +
  // 8 = 172.
  int RowCentreY(int row) const { return kY + 24 + 16 * row + 8; }
  vokListBox *list = nullptr;
};

TEST_F(ListBoxGallery, ASortedListScrollsAndSelectsByThePointer) {
  ASSERT_NE(list->GetBackground()->GetSprite(), nullptr) << "the views come from the data set";
  ASSERT_NE(list->GetThumb()->GetSprite(), nullptr);
  ASSERT_NE(list->GetForwardArrow()->GetSprite(), nullptr);
  EXPECT_EQ(list->GetItemCount(), 11);
  EXPECT_EQ(std::string(list->GetItemTextAt(0)), "backgammon");
  EXPECT_EQ(std::string(list->GetItemTextAt(10)), "yacht");
  EXPECT_EQ(list->GetSelection(), 6) << "Mancala";
  // Six rows are visible, so item 6 in the last row puts item 1 at the top.
  EXPECT_EQ(list->GetTopIndex(), 1) << "brought to the last row";
  EXPECT_EQ(Rows(), (std::vector<std::string>{"bumper", "Checkers", "Chess", "Dominoes", "Dominoes", "Mancala"}));
  // Building the list already reported one selection, hence two after the click further down.
  EXPECT_EQ(room()->listSelections, (std::vector<int>{kGalleryListBoxId}));

  const uint32_t markerColour = At(kX + 180, RowCentreY(5));
  EXPECT_NE(markerColour, At(kX + 180, RowCentreY(4))) << "the marker lies under the selected row";
  const int thumbY = list->GetThumb()->GetY();

  Click(kX + 218, kY + 115); // the forward arrow
  EXPECT_EQ(list->GetTopIndex(), 2);
  Send(kEventWheel, kX + 50, kY + 50, 0, -120);
  EXPECT_EQ(list->GetTopIndex(), 3);
  EXPECT_GT(list->GetThumb()->GetY(), thumbY);
  Send(kEventWheel, kX + 50, kY + 50, 0, 120);
  EXPECT_EQ(list->GetTopIndex(), 2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Checkers", "Chess", "Dominoes", "Dominoes", "Mancala", "Pachisi"}));

  Click(kX + 60, RowCentreY(5));
  // Row 5 with top index 2 is item 7. The scrolling before it moved the rows but left the
  // selection alone.
  EXPECT_EQ(std::string(list->GetItemTextAt(list->GetSelection())), "Pachisi");
  EXPECT_EQ(list->GetRow(5)->GetFont(), 69);
  EXPECT_EQ(list->GetRow(4)->GetFont(), 31);
  EXPECT_EQ(room()->listSelections.size(), 2u);
  // Pixels change only when a tick redraws, so the colours are read after one.
  Ticks(1);
  EXPECT_EQ(At(kX + 180, RowCentreY(5)), markerColour);
  EXPECT_NE(At(kX + 180, RowCentreY(4)), markerColour);

  // The thumb dragged to the end of its travel shows the last window.
  const int thumbX = list->GetThumb()->GetX() + 8;
  Send(kEventMousePressed, thumbX, list->GetThumb()->GetY() + 5);
  // Far below the track on purpose: the thumb has to stop at its lowest place, 88 below the
  // corner.
  Send(kEventMouseMoved, thumbX, kY + 400);
  Send(kEventMouseReleased, thumbX, kY + 400);
  // Eleven items less six rows make 5 the last top index.
  EXPECT_EQ(list->GetTopIndex(), 5);
  EXPECT_EQ(list->GetThumb()->GetY(), kY + 88);
  EXPECT_EQ(Rows().back(), "yacht");
  Ticks(1);
  program.SavePicture("gallery_listbox");
}
} // namespace
