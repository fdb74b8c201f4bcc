/*
 * Exercises vokRoom's menu bar and the way it shares out mouse events among planes. BarRoom
 * answers the room's menu queries from fixed records, so the tests can follow ids and positions
 * through adding and removing; Recorder planes log events in the coordinates they receive. An
 * event names the plane its coordinates belong to, and the room converts them for the planes it
 * passes it to.
 */
#include "scene.h"
#include "voklib/vokevent.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenubutton.h"
#include "voklib/vokplane.h"
#include "voklib/vokroom.h"

#include <algorithm>

namespace {
// The entry with id -1 ends the list. The 60 of the first record sets where the second button
// starts: 20 from GetMenuBarInfo plus 60 gives 80.
const vokMenuBarRecord kBar[] = {{5, 300, 60}, {6, 301, 60}, {-1, 0, 0}};

struct BarRoom : vokRoom {
  bool HasMenuBar() override { return true; }
  bool GetMenuBarInfo(int *x, int *y, const vokMenuBarRecord **records) override {
    *x = 20;
    *y = 2;
    *records = kBar;
    return true;
  }
  // Knows only ids 7 to 9, so AddMenuButton finds a record for 7, 8 and 9 and fails for 99.
  bool GetMenuInfo(int menuId, vokMenuBarRecord *record) override {
    if (menuId < 7 || menuId > 9)
      return false;
    *record = {menuId, 300 + menuId, 60};
    return true;
  }
  bool GetMenuItems(int menuId, vokMenuItemList *list) override { // every menu without items
    list->menuId = menuId;
    std::fill(std::begin(list->itemIds), std::end(list->itemIds), -1);
    return true;
  }
  void HandleMenuCommand(int itemId, int menuId) override { commands.push_back({itemId, menuId}); }
  std::vector<std::pair<int, int>> commands;
};

struct Recorder : vokPlane {
  Recorder(std::vector<std::string> *log, const char *name, int left, int top, int width, int height, bool modal)
      : vokPlane(modal, gShell->GetMainPlane(), width, height), log_(log), name_(name) {
    MoveTo(left, top);
    SetBackgroundColor(1, 1, 1);
    Show();
  }
  void HandleEvent(vokEvent *e) override {
    log_->push_back(name_ + " " + std::to_string(e->x) + "," + std::to_string(e->y));
    vokPlane::HandleEvent(e);
  }
  std::vector<std::string> *log_;
  std::string name_;
};

class Rooms : public Scene {
protected:
  BarRoom *Bar() {
    auto *r = new BarRoom; // replaces the test room as the current room
    testRoom = room();
    r->SetUpMenuBar();
    return r;
  }
  std::vector<int> Xs(vokRoom *r) {
    std::vector<int> xs;
    for (int i = 0; i < r->GetMenuBarSize(); ++i)
      xs.push_back(r->GetMenuBarButton(i)->GetLeft());
    return xs;
  }
  std::vector<int> Ids(vokRoom *r) {
    std::vector<int> ids;
    for (int i = 0; i < r->GetMenuBarSize(); ++i)
      ids.push_back(r->GetMenuBarButton(i)->GetMenuId());
    return ids;
  }
};
} // namespace

TEST_F(Rooms, ARoomWithoutAMenuBarSetsUpNothing) {
  testRoom = room();
  EXPECT_TRUE(room()->SetUpMenuBar());
  EXPECT_EQ(room()->GetMenuBarSize(), 0);
}

TEST_F(Rooms, TheMenuBarFollowsItsRecords) {
  BarRoom *r = Bar();
  EXPECT_EQ(Xs(r), (std::vector<int>{20, 80}));
  ASSERT_NE(r->FindMenu(5), nullptr);
  ASSERT_NE(r->FindMenu(6), nullptr);
  EXPECT_FALSE(r->IsMenuOpen(5)) << "hidden until opened";
  EXPECT_TRUE(r->FindMenu(5)->IsModalMenu());
  EXPECT_EQ(r->FindMenuButton(6)->GetPriority(), 10000);
}

TEST_F(Rooms, AddingAndRemovingBarButtonsShiftsTheOthers) {
  BarRoom *r = Bar();
  // An anchor of -1 puts the button first and -2, below, puts it last.
  ASSERT_TRUE(r->AddMenuButton(7, 60, -1));
  EXPECT_EQ(Ids(r), (std::vector<int>{7, 5, 6}));
  EXPECT_EQ(Xs(r), (std::vector<int>{20, 80, 140}));
  ASSERT_TRUE(r->AddMenuButton(8, 60, -2));
  EXPECT_EQ(Ids(r), (std::vector<int>{7, 5, 6, 8}));
  EXPECT_EQ(Xs(r).back(), 200);
  // An anchor of -6 puts 9 directly in front of menu 6.
  ASSERT_TRUE(r->AddMenuButton(9, 60, -6));
  EXPECT_EQ(Ids(r), (std::vector<int>{7, 5, 9, 6, 8}));
  EXPECT_FALSE(r->AddMenuButton(9, 60, 42)) << "no anchor";
  EXPECT_FALSE(r->AddMenuButton(99, 60, -1)) << "no record";
  // Four buttons remain and close the gap: 5 takes over position 20 from the removed 7, and the
  // rest follow at steps of 60.
  ASSERT_TRUE(r->RemoveMenuButton(7));
  EXPECT_EQ(Xs(r), (std::vector<int>{20, 80, 140, 200}));
  EXPECT_FALSE(r->RemoveMenuButton(7));
}

TEST_F(Rooms, AClickOutsideTheMenusClosesThemAndStillReachesThePlane) {
  BarRoom *r = Bar();
  r->OpenMenu(5, 20, 30, 0, nullptr, false);
  EXPECT_TRUE(r->IsMenuOpen(5));
  gShell->SetModalPlane(nullptr); // the menu's modality aside, the room routes the press
  vokEvent press;
  press.type = kEventMousePressed;
  press.modifiers = kModLeftButton;
  press.plane = gShell->GetMainPlane();
  press.x = 300;
  press.y = 300;
  r->HandleEvent(&press);
  EXPECT_FALSE(r->IsMenuOpen(5));
  EXPECT_EQ(gShell->GetMainPlane()->GetMouseX(), 0) << "presses don't move the pointer";
  // A static call, so it finds the current room by itself; with the menu closed by the press, the
  // command arrives with menu id -1.
  vokRoom::SendMenuCommand(-100);
  EXPECT_EQ(r->commands, (std::vector<std::pair<int, int>>{{-100, -1}}));
}

TEST_F(Rooms, EventRouting) {
  std::vector<std::string> log;
  auto *lower = new Recorder(&log, "lower", 100, 100, 100, 100, false);
  auto *upper = new Recorder(&log, "upper", 150, 150, 100, 100, false);
  vokEvent move;
  move.type = kEventMouseMoved;
  // upper starts at (150, 150), so the point is (160, 160) in the window and (60, 60) for lower,
  // which starts at (100, 100).
  move.plane = upper;
  move.x = 10;
  move.y = 10; // window (160, 160)
  room()->HandleEvent(&move);
  EXPECT_EQ(log, (std::vector<std::string>{"upper 10,10", "lower 60,60"})) << "top down, each in its coordinates";
  EXPECT_EQ(gShell->GetMainPlane()->GetMouseX(), 160);
  log.clear();
  auto *dialog = new Recorder(&log, "dialog", 300, 200, 100, 100, true);
  vokEvent click;
  click.type = kEventMousePressed;
  click.modifiers = kModLeftButton;
  click.plane = lower;
  click.x = 5;
  click.y = 5; // window (105, 105), outside the dialog
  room()->HandleEvent(&click);
  // 105 less the dialog's 300 and 200 gives -195, -95: the dialog gets the event though the point
  // lies outside it, and lower gets nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"dialog -195,-95"})) << "a modal dialog takes every event";
  dialog->Hide();
  log.clear();
  // Comes before SetDragPlane because letting go of a captured feature can also clear the shell's
  // drag plane.
  upper->SetDragging(nullptr);
  gShell->SetDragPlane(upper);
  vokEvent far;
  far.type = kEventMouseMoved;
  far.plane = lower;
  far.x = 0;
  far.y = 0;
  // lower's origin is (100, 100) in the window, which is 50 left of and 50 above upper's.
  room()->HandleEvent(&far);
  EXPECT_EQ(log.front(), "upper -50,-50") << "the dragged plane first";
}
