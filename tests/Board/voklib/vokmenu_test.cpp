/*
 * Drives a table-filled menu room through simulated mouse events and clock ticks, then checks
 * geometry, screen pixels, open state and the commands the room receives. The tables in menuRoom
 * are the input: a test edits them first and then builds menus through Bar, OpenFile, PrepareMenu
 * or OpenMenu. Mouse positions are taken from the live menu objects, so a menu must be open before
 * its item coordinates mean anything. Debug output and the framework's edition flag are global,
 * and a test that changes them sets them back at its end.
 */
#include "menuscene.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenubutton.h"
#include "voklib/vokmenudelayscript.h"
#include "voklib/vokmenuitem.h"
#include "platform/globals.h"
#include "win32/debug.h"

namespace {
constexpr int kFile = 10, kOther = 20, kSub = 30;

// SetUp only fills the tables and builds no menu, so a test can still change entries before it
// calls Bar or OpenFile.
class Menus : public MenuScene {
protected:
  // Bar at (20, 450): menu 10 {101 Open, 102 Save, -2, 103 More -> 30}, menu 20 {201}, submenu 30 {301, 302}.
  void SetUp() override {
    MenuScene::SetUp();
    menuRoom->barX = 20;
    menuRoom->barY = 450;
    menuRoom->bar = {{kFile, kBarView, 60}, {kOther, kBarView, 60}};
    // The id -2 stands for a separator. It has a record in the item table like the other ids, with
    // an empty text.
    menuRoom->menus = {{kFile, {101, 102, -2, 103}}, {kOther, {201}}, {kSub, {301, 302}}};
    // A record holds the text, the submenu id and the shortcut character. Save passes -1, no
    // submenu, only to reach the shortcut field.
    menuRoom->items = {{101, {"Open"}},        {102, {"Save", -1, 'S'}}, {-2, {""}},
                       {103, {"More", kSub}},  {201, {"Other"}},         {301, {"First"}},
                       {302, {"Second"}}};
  }
  // Builds the bar and its menus from the current tables and returns the first menu while it is
  // still closed.
  vokMenu *Bar() {
    menuRoom->SetUpMenuBar();
    return menuRoom->FindMenu(kFile);
  }
  // The click lands 5 pixels right of and below the bar's origin (20, 450), which is inside the
  // first button.
  vokMenu *OpenFile() {
    vokMenu *menu = Bar();
    Click(25, 455);
    return menu;
  }
  // An item's top is relative to its menu, so the menu's own top is added to get a screen
  // position: menu top 300, item top 20 and height 18 give 329. The item must exist in the menu,
  // since the pointer is used unchecked.
  static int CentreY(const vokMenu *menu, int itemId) {
    vokMenuItem *item = menu->GetItem(itemId);
    return menu->GetTop() + item->GetTop() + item->GetHeight() / 2;
  }
  static int CentreX(const vokMenu *menu) { return menu->GetLeft() + menu->GetWidth() / 2; }
};
} // namespace

TEST_F(Menus, TheFrameViewIsTheNarrowestThatFitsTheWidestTextElseTheWidest) {
  struct Case {
    std::vector<const char *> labels;
    int view;
  };
  const Case cases[] = {{{}, kNarrow}, {{"Open"}, kMiddle}, {{"Open", "OpenOpenOpen"}, kWide}};
  // Guards the third case: if the long label fitted the widest frame, kWide would be chosen
  // because it fits and the fallback would go untested.
  ASSERT_GT(TextWidth("OpenOpenOpen") + 28, openNeeds + 27) << "the long label fits no frame";
  int id = 900;
  for (const Case &c : cases) {
    std::vector<int> ids;
    for (const char *label : c.labels) {
      menuRoom->items[++id] = {label};
      ids.push_back(id);
    }
    // The last item id doubles as the menu id, as menus and items are separate tables. The three
    // passes give menu 900 with no items, 901 with {901} and 903 with {902, 903}.
    menuRoom->menus[id] = ids;
    vokMenu *menu = menuRoom->PrepareMenu(id, false, true);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->ChooseFrameView(), c.view) << c.labels.size() << " labels";
    for (int i = 0; i < menu->GetItemCount(); ++i)
      EXPECT_EQ(menu->GetItemAt(i)->GetView(), c.view) << "every item has the menu's frame";
  }
}

// Only the sampler writes its alert when no frame view is wide enough, and only then.
TEST_F(Menus, TheSamplerWritesItsAlertWhenNoFrameFitsTheWidestText) {
  const char kAlert[] =
      "ALERT! ALERT! A menu item button view that assures every text will fit on the button was not found.\n";
  std::string log;
  // The callback appends to the local log by reference, so it must be taken out again before the
  // test returns.
  compat::SetDebugOutput([&](const char *text) { log += text; });
  struct Case {
    bool sampler;
    const char *label;
    bool alert;
  } cases[] = {{true, "OpenOpenOpen", true}, {true, "Open", false}, {false, "OpenOpenOpen", false}};
  int id = 950;
  for (const Case &c : cases) {
    gFramework.sampleEdition = c.sampler;
    // Without this, the alert from the first case would still be in the log and fail the two cases
    // that expect none.
    log.clear();
    menuRoom->items[++id] = {c.label};
    menuRoom->menus[id] = {id};
    vokMenu *menu = menuRoom->PrepareMenu(id, false, true);
    ASSERT_NE(menu, nullptr);
    // The frame choice is the same in both editions: the long label gives kWide with or without
    // the sampler flag, and only the alert differs.
    EXPECT_EQ(menu->ChooseFrameView() == kWide, std::string(c.label) != "Open");
    EXPECT_EQ(log.find(kAlert) != std::string::npos, c.alert) << c.label << (c.sampler ? " in the sampler" : "");
  }
  gFramework.sampleEdition = false;
  compat::SetDebugOutput({});
}

TEST_F(Menus, ABarMenuOpensUpwardsSoItsBottomMeetsTheButtonAndDrawsItsFrames) {
  // Leaves out the separator, so the height is just three items and two edges.
  menuRoom->menus[kFile] = {101, 102, 103};
  vokMenu *menu = OpenFile();
  ASSERT_TRUE(menuRoom->IsMenuOpen(kFile));
  EXPECT_EQ(gShell->GetModalPlane(), menu);
  // 450 is the top of the bar, so the menu ends exactly where its button begins.
  EXPECT_EQ(menu->GetTop() + menu->GetHeight(), 450);
  EXPECT_EQ(menu->GetTop(), 450 - 3 * kItemHeight - 2 * kEdgeHeight);
  EXPECT_EQ(menu->GetLeft(), 20);
  EXPECT_EQ(menuRoom->FindMenuButton(kFile)->GetState(), vokButton::kHighlighted);
  const int x = CentreX(menu) - 20; // clear of the label
  // Each cel of the frame view has its own colour, kMiddleBase plus the cel number, so a single
  // pixel shows which cel was drawn: 0 for a plain item, 2 disabled, 3 highlighted, 4 top edge, 5
  // bottom edge, 6 separator.
  EXPECT_EQ(Screen(x, menu->GetTop() + 1), Colour(kMiddleBase + 4)) << "top edge";
  EXPECT_EQ(Screen(x, CentreY(menu, 102)), Colour(kMiddleBase + 0)) << "item";
  EXPECT_EQ(Screen(x, 448), Colour(kMiddleBase + 5)) << "bottom edge";
  Move(x, CentreY(menu, 102));
  EXPECT_EQ(menu->GetItem(102)->GetState(), vokButton::kHighlighted);
  EXPECT_EQ(Screen(x, CentreY(menu, 102)), Colour(kMiddleBase + 3));
  EXPECT_EQ(menuRoom->FindMenuButton(kFile)->GetState(), vokButton::kHighlighted) << "the bar button stays lit";
}

TEST_F(Menus, AMenuIsMovedInsideTheMainPlaneOnTheRightAndAtTheBottom) {
  Bar();
  struct Case {
    int x, y, direction, left, top;
  };
  // Menu 10 has three text items and one separator, and the two edges are added once for the whole
  // menu.
  const int h = 3 * kItemHeight + kSeparatorHeight + 2 * kEdgeHeight;
  const int w = openNeeds + 7;
  // Direction 0 puts the menu's top at y, direction 1 its bottom. At x 630 the menu would pass the
  // right side, so its left becomes 640 - w; at y 470 downwards its top becomes 480 - h. The last
  // case shows that nothing is corrected on the left or at the top: -10 and 10 - h stay as they
  // are.
  const Case cases[] = {{100, 100, 0, 100, 100}, {630, 100, 0, 640 - w, 100}, {100, 470, 0, 100, 480 - h},
                        {100, 470, 1, 100, 470 - h}, {-10, 10, 1, -10, 10 - h}};
  for (const Case &c : cases) {
    vokMenu *menu = menuRoom->OpenMenu(kFile, c.x, c.y, c.direction, nullptr, false);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetLeft(), c.left) << c.x << "," << c.y;
    EXPECT_EQ(menu->GetTop(), c.top) << c.x << "," << c.y;
    menuRoom->CloseAllMenus();
  }
}

TEST_F(Menus, RestingOnAnItemOpensItsSubmenuAfterTheDelayAndLeavingCancelsIt) {
  vokMenu *menu = OpenFile();
  vokMenuItem *more = menu->GetItem(103);
  const int x = CentreX(menu), y = CentreY(menu, 103);
  Move(x, y);
  // The delay runs as a script on the item itself, so the item's script pointer tells whether an
  // opening is pending.
  ASSERT_NE(dynamic_cast<vokMenuDelayScript *>(more->GetScript()), nullptr);
  Move(x, CentreY(menu, 101));
  EXPECT_EQ(more->GetScript(), nullptr) << "leaving cancels";
  // Waits longer than the delay, so a script that had survived the move would have opened the
  // submenu by now.
  Ticks(40);
  EXPECT_FALSE(menuRoom->IsMenuOpen(kSub));

  Move(x, y);
  const int start = gShell->GetTicks();
  // Stepping one tick at a time finds the tick on which the submenu opens. The limit of 40 ends
  // the loop if it never does.
  while (!menuRoom->IsMenuOpen(kSub) && gShell->GetTicks() < start + 40)
    Ticks(1);
  EXPECT_GE(gShell->GetTicks() - start, vokMenuDelayScript::kDelayTicks);
  EXPECT_LE(gShell->GetTicks() - start, vokMenuDelayScript::kDelayTicks + 1);
  vokMenu *sub = menuRoom->FindMenu(kSub);
  ASSERT_TRUE(menuRoom->IsMenuOpen(kSub));
  // The submenu overlaps its parent item by 5 pixels in both directions. The item's rectangle is
  // relative to the menu: with the menu at 20 and the item's right edge at 100, the submenu starts
  // at 115.
  EXPECT_EQ(sub->GetLeft(), menu->GetLeft() + more->GetRect().right - 5);
  EXPECT_EQ(sub->GetTop(), menu->GetTop() + more->GetTop() - 5);
  EXPECT_EQ(sub->GetParentMenu(), menu);
  // The deepest open menu is modal, yet pointer moves over its parent must still have an effect,
  // as the move back to item 101 below requires.
  EXPECT_EQ(gShell->GetModalPlane(), sub);
  EXPECT_TRUE(menuRoom->IsMenuOpen(kFile)) << "the parent stays open";

  // Into the submenu: its parent item stays lit.
  Move(CentreX(sub), CentreY(sub, 302));
  EXPECT_EQ(sub->GetItem(302)->GetState(), vokButton::kHighlighted);
  EXPECT_EQ(more->GetState(), vokButton::kHighlighted);
  // Back over a plain item of the parent: the submenu closes.
  Move(x, CentreY(menu, 101));
  EXPECT_FALSE(menuRoom->IsMenuOpen(kSub));
  EXPECT_EQ(menu->GetItem(101)->GetState(), vokButton::kHighlighted);
}

TEST_F(Menus, ChoosingAnItemClosesEveryMenuAndReachesTheRoomWithItsMenu) {
  vokMenu *menu = OpenFile();
  Click(CentreX(menu), CentreY(menu, 103)); // a click opens the submenu at once
  vokMenu *sub = menuRoom->FindMenu(kSub);
  ASSERT_TRUE(menuRoom->IsMenuOpen(kSub));
  // Opening a submenu is not a choice, so the room hears nothing yet.
  EXPECT_TRUE(menuRoom->commands.empty());
  Click(CentreX(sub), CentreY(sub, 301));
  EXPECT_EQ(menuRoom->commands, (Commands{{301, kSub}}));
  EXPECT_EQ(menuRoom->dirtyAtCommand, std::vector<int>{0}) << "the closed menus are off the screen as the command runs";
  EXPECT_FALSE(menuRoom->IsMenuOpen(kSub));
  EXPECT_FALSE(menuRoom->IsMenuOpen(kFile));
  EXPECT_EQ(gShell->GetModalPlane(), nullptr);

  // Closing a menu hides it and keeps the object, so the pointer from the first opening is used
  // again here.
  Click(25, 455);
  Click(CentreX(menu), CentreY(menu, 101));
  EXPECT_EQ(menuRoom->commands.back(), (std::pair<int, int>{101, kFile}));
  // A command sent without a menu arrives with -1 as its menu id.
  vokRoom::SendMenuCommand(77);
  EXPECT_EQ(menuRoom->commands.back(), (std::pair<int, int>{77, -1}));
}

// Three levels, as a games menu -> a game's machines -> a machine's values.
TEST_F(Menus, ASubmenusOwnSubmenuReachesTheRoomWithItsIdAndAPlainItemAboveClosesTheChain) {
  const int kDeep = 40;
  // The new level has to be in the tables before OpenFile, because setting up the bar also builds
  // the submenus its items lead to.
  menuRoom->menus[kDeep] = {401, 402};
  menuRoom->items[302] = {"Second", kDeep};
  menuRoom->items[401] = {"Deep"};
  menuRoom->items[402] = {"Deeper"};
  vokMenu *menu = OpenFile();
  ASSERT_NE(menuRoom->FindMenu(kDeep), nullptr) << "built with the menus above it";
  Click(CentreX(menu), CentreY(menu, 103));
  vokMenu *sub = menuRoom->FindMenu(kSub);
  Click(CentreX(sub), CentreY(sub, 302));
  vokMenu *deep = menuRoom->FindMenu(kDeep);
  ASSERT_TRUE(menuRoom->IsMenuOpen(kDeep));
  EXPECT_EQ(deep->GetParentMenu(), sub);
  EXPECT_EQ(deep->GetLeft(), sub->GetLeft() + sub->GetItem(302)->GetRect().right - 5);
  EXPECT_EQ(gShell->GetModalPlane(), deep);

  // The pointer goes back to a plain item of the top menu: both submenus close.
  Move(CentreX(menu), CentreY(menu, 101));
  // One pointer move unwinds two levels at once, while the menu that holds the item under the
  // pointer stays open.
  EXPECT_FALSE(menuRoom->IsMenuOpen(kSub));
  EXPECT_FALSE(menuRoom->IsMenuOpen(kDeep));
  EXPECT_TRUE(menuRoom->IsMenuOpen(kFile));

  Click(CentreX(menu), CentreY(menu, 103));
  Click(CentreX(sub), CentreY(sub, 302));
  Click(CentreX(deep), CentreY(deep, 402));
  // The room gets the id of the menu that held the item, 40, and not that of the bar menu where
  // the chain began.
  EXPECT_EQ(menuRoom->commands, (Commands{{402, kDeep}}));
  for (int id : {kFile, kSub, kDeep})
    EXPECT_FALSE(menuRoom->IsMenuOpen(id)) << id;
  EXPECT_EQ(gShell->GetModalPlane(), nullptr);
}

TEST_F(Menus, ASeparatorTakesNoClickAndKeepsItsCel) {
  vokMenu *menu = OpenFile();
  // Fetched by position, because several separators in a menu would share the id -2.
  vokMenuItem *separator = menu->GetItemAt(2);
  ASSERT_TRUE(separator->IsSeparator());
  EXPECT_EQ(separator->GetHeight(), kSeparatorHeight);
  const int y = menu->GetTop() + separator->GetTop() + 2, x = CentreX(menu);
  Move(x, y);
  Click(x, y);
  EXPECT_TRUE(menuRoom->IsMenuOpen(kFile));
  EXPECT_TRUE(menuRoom->commands.empty());
  // Cel 6 must survive both the hover and the click; a normal item would have turned to its
  // highlighted cel.
  EXPECT_EQ(separator->GetCel(), 6);
  EXPECT_EQ(Screen(x, y), Colour(kMiddleBase + 6));
}

TEST_F(Menus, TheBarSwitchesMenusOnReleaseClosesItsOwnAndAPressElsewhereGoesNowhere) {
  // The first bar button spans 60 pixels from x 20, so the x of 85 used below lies past it, on the
  // second button.
  vokMenu *file = OpenFile();
  // Another bar button: open during the press, switched on the release.
  Send(kEventMousePressed, 85, 455);
  EXPECT_TRUE(menuRoom->IsMenuOpen(kFile));
  Send(kEventMouseReleased, 85, 455);
  EXPECT_FALSE(menuRoom->IsMenuOpen(kFile));
  EXPECT_TRUE(menuRoom->IsMenuOpen(kOther));
  // Its own bar button closes it when the button comes up.
  Send(kEventMousePressed, 85, 455);
  EXPECT_TRUE(menuRoom->IsMenuOpen(kOther));
  Send(kEventMouseReleased, 85, 455);
  EXPECT_FALSE(menuRoom->IsMenuOpen(kOther));

  // A press outside every menu and bar button closes them and reaches nothing else.
  vokButton *under = gShell->GetMainPlane()->AddButton(nullptr, 55, kBarView, 300, 100, 3, "", -1, -1, -1, -1, 0);
  Click(25, 455);
  ASSERT_TRUE(menuRoom->IsMenuOpen(kFile));
  // The press is sent inside the check. It fails only if the event was taken and the button went
  // down; the next line then tests the button alone.
  EXPECT_FALSE(Send(kEventMousePressed, 310, 110) && under->IsPressed());
  EXPECT_FALSE(under->IsPressed());
  EXPECT_FALSE(file->IsShown());
  // Completes the click, so a button that had wrongly taken the press would now report itself to
  // the room.
  Send(kEventMouseReleased, 310, 110);
  EXPECT_TRUE(menuRoom->buttonsPressed.empty());
  EXPECT_TRUE(menuRoom->commands.empty());
}

TEST_F(Menus, ItemsAreAddedAtTheirPositionAndRemovedByOccurrence) {
  vokMenu *menu = Bar(); // 101, 102, -2, 103
  menuRoom->items[150] = {"Extra"};
  menuRoom->items[151] = {"Later"};
  auto ids = [menu] {
    std::vector<int> v;
    for (int i = 0; i < menu->GetItemCount(); ++i)
      v.push_back(menu->GetItemAt(i)->GetItemId());
    return v;
  };
  EXPECT_TRUE(menu->AddItemById(150, -1, -102, false));
  EXPECT_EQ(ids(), (std::vector<int>{101, 150, 102, -2, 103})) << "-n: right above n";
  EXPECT_TRUE(menu->AddItemById(-2, -1, 102, false));
  EXPECT_EQ(ids(), (std::vector<int>{101, 150, 102, -2, -2, 103})) << "n: right after n";
  EXPECT_TRUE(menu->AddItemById(151, -1, -1, false));
  EXPECT_EQ(ids().front(), 151) << "-1: at the top";
  // A position naming an item that is not in the menu adds nothing, even though item 151 has a
  // record.
  EXPECT_FALSE(menu->AddItemById(151, -1, 999, false)) << "no anchor";
  EXPECT_FALSE(menu->AddItemById(4242, -1, -2, false)) << "no record";
  // Four original items and three successful additions; the two refused calls left nothing behind.
  EXPECT_EQ(menu->GetItemCount(), 7);

  // The second argument picks the occurrence, counted from 1. Afterwards a single -2 is left, so
  // asking for the second one again fails.
  EXPECT_TRUE(menu->RemoveItem(-2, 2));
  EXPECT_EQ(ids(), (std::vector<int>{151, 101, 150, 102, -2, 103}));
  EXPECT_FALSE(menu->RemoveItem(-2, 2));
  EXPECT_TRUE(menu->RemoveItem(150, 0));
  EXPECT_FALSE(menu->RemoveItem(150, 0));
  // Left are the items 151, 101, 102 and 103 and one separator.
  EXPECT_EQ(menu->GetHeight(), 4 * kItemHeight + kSeparatorHeight + 2 * kEdgeHeight) << "laid out again";

  // The id -1 ends the array. The new items keep their order behind the anchor 101, so 160 comes
  // before 161.
  const vokMenuItemRecord records[] = {{160, "A", -1, 0}, {161, "B", -1, 0}, {-1, nullptr, -1, 0}};
  EXPECT_TRUE(menu->AddItems(records, -1, 101, false));
  EXPECT_EQ(ids(), (std::vector<int>{151, 101, 160, 161, 102, -2, 103}));
  EXPECT_FALSE(menu->AddItems(nullptr, -1, -2, false));
}

// What the tables and the rooms' changes leave, opened upwards from (100, 400): the
// separators at either end and the second of two in a row are gone before the menu is placed.
TEST_F(Menus, AnOpenedMenuNeitherBeginsNorEndsWithASeparatorNorShowsTwoInARow) {
  struct Case {
    std::vector<int> items, shown;
  };
  // In the fourth case both leading and both trailing separators go and the three in the middle
  // shrink to one. The last case leaves an empty menu, whose height is its two edges.
  const Case cases[] = {
      {{-2, 101, 102}, {101, 102}},
      {{101, 102, -2}, {101, 102}},
      {{101, -2, -2, 102}, {101, -2, 102}},
      {{-2, -2, 101, -2, -2, -2, 102, -2, -2}, {101, -2, 102}},
      {{101, -2, 102, -2, 103}, {101, -2, 102, -2, 103}},
      {{-2}, {}},
  };
  int id = 800;
  for (const Case &c : cases) {
    menuRoom->menus[++id] = c.items;
    vokMenu *menu = menuRoom->OpenMenu(id, 100, 400, 1, nullptr, false);
    ASSERT_NE(menu, nullptr);
    std::vector<int> shown;
    int separators = 0;
    for (int i = 0; i < menu->GetItemCount(); ++i) {
      shown.push_back(menu->GetItemAt(i)->GetItemId());
      separators += menu->GetItemAt(i)->IsSeparator() ? 1 : 0;
    }
    EXPECT_EQ(shown, c.shown) << "menu " << id;
    const int items = static_cast<int>(c.shown.size()) - separators;
    // Opening upwards derives the top from the height, so separators removed after placing would
    // leave the bottom short of 400.
    EXPECT_EQ(menu->GetTop(), 400 - items * kItemHeight - separators * kSeparatorHeight - 2 * kEdgeHeight)
        << "placed by the height it shows, menu " << id;
    menuRoom->CloseAllMenus();
  }
}

TEST_F(Menus, ShortcutsChecksAndEnabledStatesShowOnTheItem) {
  char text[32];
  // 0 means no shortcut and 1 is a code for Alt+Enter; the letter and the digit stand for
  // themselves.
  const std::pair<signed char, std::string> shortcuts[] = {{0, ""}, {1, "Alt+Enter"}, {'S', "S"}, {'7', "7"}};
  for (const auto &[c, shown] : shortcuts)
    EXPECT_EQ(vokMenu::GetShortcutText(c, text, sizeof text), shown) << int(c);

  // Set before the menu opens, since the room is asked for the state at the moment the item is
  // shown.
  menuRoom->enabledOverride[103] = false;
  vokMenu *menu = OpenFile();
  vokMenuItem *save = menu->GetItem(102), *more = menu->GetItem(103);
  ASSERT_NE(save->GetShortcutText(), nullptr);
  EXPECT_STREQ(save->GetShortcutText()->GetText(), "S");
  // Shown, a shortcut text keeps its label's size and stands as the arrow does: its right
  // edge 10 pixels left of the item's right edge, a pixel above the item's top. One set on
  // the shown item by the room stands there too.
  vokMenuItem *open = menu->GetItem(101);
  open->SetShortcutText("Ctrl+O");
  for (vokMenuItem *item : {save, open}) {
    SCOPED_TRACE(item->GetLabelText());
    const RECT shortcut = item->GetShortcutText()->GetRect(), label = item->GetLabel()->GetRect();
    const RECT box = item->GetRect();
    EXPECT_EQ(shortcut.right - shortcut.left, label.right - label.left);
    EXPECT_EQ(shortcut.bottom - shortcut.top, label.bottom - label.top);
    EXPECT_EQ(shortcut.right, box.right - 10);
    EXPECT_EQ(shortcut.top, box.top - 1);
  }
  EXPECT_EQ(more->GetArrow()->GetRect().right, more->GetRect().right - 10);
  EXPECT_FALSE(menu->UsesBackgroundColor()) << "the menu is its items and frame views alone";
  EXPECT_FALSE(more->IsEnabled()) << "the room decides when the item shows";
  EXPECT_EQ(more->GetArrow()->GetCel(), 2);
  const int x = CentreX(menu);
  // Samples 3 pixels from the right edge, beyond the arrow that ends 10 pixels from it, so the
  // disabled frame itself is seen.
  EXPECT_EQ(Screen(menu->GetLeft() + menu->GetWidth() - 3, CentreY(menu, 103)), Colour(kMiddleBase + 2));
  Move(x, CentreY(menu, 103));
  EXPECT_EQ(more->GetScript(), nullptr) << "a disabled item opens no submenu";

  menuRoom->CheckMenuItem(101);
  ASSERT_TRUE(open->IsChecked());
  const RECT mark = open->GetCheckMark()->GetRect();
  // The mark's rectangle is relative to the menu, so the menu's position is added, and 2 more
  // pixels to land inside the mark.
  EXPECT_EQ(Screen(menu->GetLeft() + mark.left + 2, menu->GetTop() + mark.top + 2), Colour(70));
  // Takes a menu id and clears the whole menu, while CheckMenuItem takes an item id.
  menuRoom->UncheckMenuItems(kFile);
  EXPECT_FALSE(open->IsChecked());
  menuRoom->DisableMenuItem(101);
  EXPECT_FALSE(menuRoom->IsMenuItemEnabled(101));
  // An item that does not exist counts as disabled.
  EXPECT_FALSE(menuRoom->IsMenuItemEnabled(4242));
}

TEST_F(Menus, UpdatingAnItemTakesTheNewRecord) {
  vokMenu *menu = Bar();
  menuRoom->items[170] = {"Renamed", kSub, 'R'};
  // The first id names the new record, the second the item that takes it. The item keeps its place
  // at the top but answers to 170 from now on.
  menuRoom->UpdateMenuItem(170, 101);
  vokMenuItem *item = menuRoom->FindMenuItem(170);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(menu->GetItemAt(0), item);
  EXPECT_EQ(item->GetID(), 170);
  EXPECT_STREQ(item->GetLabelText(), "Renamed");
  EXPECT_EQ(item->GetSubmenuId(), kSub);
  EXPECT_NE(item->GetArrow(), nullptr);
  EXPECT_STREQ(item->GetShortcutText()->GetText(), "R");
  menuRoom->UpdateMenuItem(4242, 170); // no record: the item stays
  EXPECT_EQ(menuRoom->FindMenuItem(170), item);
}

// A full list without its -1 end, and submenus that lead back to their own menus.
TEST_F(Menus, BadTablesAreReadWithinTheirBoundsAndNeverLoop) {
  std::vector<int> full;
  // 120 ids are more than the slots can hold, so no room is left for an end mark and reading has
  // to stop at the slot count.
  for (int id = 1000; id < 1120; ++id) {
    full.push_back(id);
    menuRoom->items[id] = {"Entry"};
  }
  menuRoom->menus[500] = full;
  vokMenu *big = menuRoom->PrepareMenu(500, false, true);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->GetItemCount(), kMenuItemSlots);
  EXPECT_EQ(big->GetItemAt(kMenuItemSlots - 1)->GetItemId(), 1000 + kMenuItemSlots - 1);

  // Menu 600 leads straight back to itself, while 700 and 710 lead to each other, which covers a
  // loop of one step and one of two.
  menuRoom->menus[600] = {601};
  menuRoom->items[601] = {"Self", 600};
  menuRoom->menus[700] = {701};
  menuRoom->items[701] = {"There", 710};
  menuRoom->menus[710] = {711};
  menuRoom->items[711] = {"Back", 700};
  for (int id : {600, 700}) {
    vokMenu *menu = menuRoom->OpenMenu(id, 100, 100, 0, nullptr, false);
    ASSERT_NE(menu, nullptr);
    const int x = CentreX(menu), y = CentreY(menu, menu->GetItemAt(0)->GetItemId());
    Click(x, y);
    // Menu 710 is shown only in the second pass; in the first there is nothing to click here.
    if (vokMenu *sub = menuRoom->FindMenu(710); sub && sub->IsShown())
      Click(CentreX(sub), CentreY(sub, 711));
    Move(x, y);
    // Also lets the hover delay run out, so both ways of opening a submenu meet the loop.
    Ticks(40);
    menuRoom->CloseAllMenus();
    EXPECT_FALSE(menu->IsShown());
  }
  EXPECT_EQ(menuRoom->FindMenu(710)->GetParentMenu(), menuRoom->FindMenu(700));
  // Walking up from 710 gives 700 and then null. If 700 had taken 710 as its parent, such a walk
  // would never end.
  EXPECT_EQ(menuRoom->FindMenu(700)->GetParentMenu(), nullptr) << "no parent leads back";
  EXPECT_EQ(gShell->GetModalPlane(), nullptr);
}

TEST_F(Menus, TheFirstBarButtonAddedToAnEmptyBarStandsAtTheBarsOrigin) {
  // Bar is not called here, so the room has its table but no buttons on the bar yet.
  menuRoom->bar = {{7, kBarView, 60}};
  for (int position : {-1, -2}) {
    ASSERT_TRUE(menuRoom->AddMenuButton(7, 60, position));
    EXPECT_EQ(menuRoom->FindMenuButton(7)->GetLeft(), 20);
    EXPECT_EQ(menuRoom->FindMenuButton(7)->GetTop(), 450);
    // Empties the bar again, so the second position is also tried on an empty one.
    ASSERT_TRUE(menuRoom->RemoveMenuButton(7));
  }
}

TEST_F(Menus, AMenuGoneWithTheRoomsCommandIsNotTouchedAgain) {
  // Deletes the menus inside the command handler, while the click that chose the item is still
  // being handled.
  struct RebuildingRoom : MenuTableRoom {
    void HandleMenuCommand(int itemId, int menuId) override {
      MenuTableRoom::HandleMenuCommand(itemId, menuId);
      DeleteAllMenus();
    }
  };
  delete gCurrentRoom;
  auto *rebuilding = new RebuildingRoom;
  rebuilding->barX = 20;
  rebuilding->barY = 450;
  rebuilding->bar = {{kFile, kBarView, 60}};
  rebuilding->menus = {{kFile, {101}}};
  rebuilding->items = {{101, {"Open"}}};
  // Bar, Click targets and the other helpers go through menuRoom, so it must point at the new room
  // before OpenFile.
  menuRoom = rebuilding;
  vokMenu *menu = OpenFile();
  // From here on menu points at a deleted object, so only the room is examined.
  Click(CentreX(menu), CentreY(menu, 101));
  EXPECT_EQ(rebuilding->commands, (Commands{{101, kFile}}));
  EXPECT_EQ(rebuilding->GetMenuCount(), 0);
}
