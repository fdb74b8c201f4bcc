// The menu widgets of the gallery on the data set's looks, driven by events; one picture.
#include "gallery_menus.h"
#include "viewscene.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenudelayscript.h"
#include "voklib/vokmenuitem.h"

namespace {
class MenuGallery : public ViewScene {
protected:
  void SetUp() override {
    UseGalleryMenuLook(program.options());
    ViewScene::SetUp();
    UseDataSetPackage();
    testRoom = room();
    gallery = NewGalleryRoom(456);
    dropList = AddMenusToGallery(gShell->GetMainPlane(), 400, 60);
    gShell->GetMainPlane()->InvalidateAll();
  }
  // An item's top is measured from its menu's top, so both are added: a menu at 400 with an 18
  // high item at 22 gives y 431. The item must exist in the menu, since the pointer is used
  // unchecked.
  static void Centre(const vokMenu *menu, int itemId, int &x, int &y) {
    const vokMenuItem *item = menu->GetItem(itemId);
    x = menu->GetLeft() + menu->GetWidth() / 2;
    y = menu->GetTop() + item->GetTop() + item->GetHeight() / 2;
  }
  MenuTableRoom *gallery = nullptr;
  vokDropListButton *dropList = nullptr;
};
} // namespace

TEST_F(MenuGallery, BarMenuSubmenuAndDropListOnTheDataSetLooks) {
  // Sampled while no menu is open, for comparison with the drawn widgets further down.
  const uint32_t background = At(300, 300);
  EXPECT_STREQ(dropList->GetLabelText(), "Red");
  Click(15, 460);
  vokMenu *file = gallery->FindMenu(kGalleryFileMenu);
  ASSERT_TRUE(file->IsShown());
  // The menu opens upwards, its bottom edge on the bar's top at 456.
  EXPECT_EQ(file->GetTop() + file->GetHeight(), 456);
  int x = 0, y = 0;
  Centre(file, 103, x, y);
  Send(kEventMouseMoved, x, y, 0);
  // The submenu appears once the pointer has rested on its item for the delay, so the wait goes
  // one tick beyond it.
  Ticks(vokMenuDelayScript::kDelayTicks + 1);
  vokMenu *recent = gallery->FindMenu(kGalleryRecentMenu);
  ASSERT_TRUE(recent->IsShown());
  int sx = 0, sy = 0;
  Centre(recent, 302, sx, sy);
  Send(kEventMouseMoved, sx, sy, 0);
  Ticks(1);
  EXPECT_EQ(recent->GetItem(302)->GetState(), vokButton::kHighlighted);
  // The parent item stays highlighted while the pointer is in its submenu.
  EXPECT_EQ(file->GetItem(103)->GetState(), vokButton::kHighlighted);
  for (auto [px, py] : {std::pair{x, y}, std::pair{sx, sy}, std::pair{dropList->GetLeft() + 5, dropList->GetTop() + 5}})
    EXPECT_NE(At(px, py), background) << px << "," << py;
  program.SavePicture("menus-gallery");

  Click(sx, sy);
  // One click gives exactly one command, an item and menu pair, and closes the whole chain of
  // menus.
  EXPECT_EQ(gallery->commands, (std::vector<std::pair<int, int>>{{302, kGalleryRecentMenu}}));
  EXPECT_FALSE(file->IsShown());
  EXPECT_FALSE(recent->IsShown());

  Click(dropList->GetLeft() + 20, dropList->GetTop() + 10);
  vokMenu *colours = gallery->FindMenu(kGalleryColourList);
  ASSERT_TRUE(colours->IsShown());
  Centre(colours, 503, x, y);
  Click(x, y);
  EXPECT_STREQ(dropList->GetLabelText(), "Blue");
  // Indices count from 0, so the third colour has index 2.
  EXPECT_EQ(dropList->GetSelectedIndex(), 2);
  EXPECT_FALSE(colours->IsShown());
  EXPECT_TRUE(gallery->FindMenuItem(201)->IsChecked());
}
