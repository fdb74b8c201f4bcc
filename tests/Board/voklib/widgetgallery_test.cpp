// Every widget of the framework on one screen in the data set's looks, driven by events
// as the window delivers them: menu bar with a submenu, drop list, check boxes, radio
// buttons, two rows of tabs, group boxes, a sorted scrolling list box, an edit box with its
// caret and a spin box.
#include "platform/WinOS/Window.h"
#include "gallery_choices.h"
#include "gallery_editspin.h"
#include "gallery_listbox.h"
#include "gallery_menus.h"
#include "viewscene.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokeditbox.h"
#include "voklib/voklistbox.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenudelayscript.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/vokspinbox.h"
#include "voklib/voktab.h"
#include "voklib/voktabgroup.h"
#include "win32/input.h"
#include "win32/window.h"

#include <filesystem>

namespace {
constexpr int kBarY = 456, kListX = 330, kListY = 140;

// The gallery's own plane, a child of the main plane (so the edit box's caret shows) that
// leaves the bottom strip to the menu bar.
class GalleryPlane : public vokPlane {
public:
  GalleryPlane() : vokPlane(false, gShell->GetMainPlane(), 640, 440) {}
  void EditTextChanged(int) override { ++editReports; }
  void SpinBoxChanged(int) override { ++spinReports; }
  int editReports = 0, spinReports = 0;
};

class WidgetGallery : public ViewScene {
protected:
  void SetUp() override {
    UseGalleryMenuLook(program.options());
    ViewScene::SetUp();
    UseDataSetPackage();
    testRoom = room();
    gallery = NewGalleryRoom(kBarY);
    plane = new GalleryPlane;
    plane->SetBackgroundColor(224, 220, 208);
    plane->Show();
    AddChoicesToGallery(plane, 10, 10);
    AddEditAndSpinBoxesToGallery(plane, 330, 20);
    dropList = AddMenusToGallery(plane, 330, 90);
    list = AddListBoxToGallery(plane, kListX, kListY);
    gShell->GetMainPlane()->InvalidateAll();
    Ticks(1);
    plane->editReports = plane->spinReports = 0; // adding the boxes told the plane once each
  }
  // Input goes in through the window, as the platform delivers it; it is handled with the
  // next tick and shows at the one after.
  void Move(int x, int y) {
    compat::InjectMouseMove(Handle(), x, y);
    Ticks(1);
  }
  void Click(int x, int y) {
    compat::InjectMouseMove(Handle(), x, y);
    compat::InjectMouseButton(Handle(), x, y, 0, true);
    compat::InjectMouseButton(Handle(), x, y, 0, false);
    Ticks(1);
    Ticks(1);
  }
  void Click(const vokFeature *f) {
    const RECT r = f->GetRect();
    Click(r.left + 4, r.top + 6);
  }
  static void Centre(const vokMenu *menu, int itemId, int &x, int &y) {
    const vokMenuItem *item = menu->GetItem(itemId);
    x = menu->GetLeft() + menu->GetWidth() / 2;
    y = menu->GetTop() + item->GetTop() + item->GetHeight() / 2;
  }
  HWND Handle() { return dynamic_cast<Window *>(program.window())->GetHandle(); }
  MenuTableRoom *gallery = nullptr;
  GalleryPlane *plane = nullptr;
  vokDropListButton *dropList = nullptr;
  vokListBox *list = nullptr;
};

TEST_F(WidgetGallery, EveryWidgetAnswersOnOneScreen) {
  using namespace gallery;
  // Choices: a check box, a radio button and a tab of the back row.
  vokCheckBox *music = plane->GetCheckBox(kMusicBox);
  ASSERT_NE(music, nullptr);
  Click(music);
  EXPECT_TRUE(music->IsChecked());
  Click(plane->GetRadioButton(kHard, kLevelGroup));
  EXPECT_EQ(plane->GetRadioButtonGroup(kLevelGroup)->GetSelectedId(), kHard);
  vokTab *rules = plane->GetTab(kRulesTab, kTabGroup);
  const int frontY = plane->GetTab(kPlayersTab, kTabGroup)->GetY();
  Click(rules);
  EXPECT_EQ(plane->GetTabGroup(kTabGroup)->GetSelectedId(), kRulesTab);
  EXPECT_EQ(rules->GetY(), frontY) << "its row comes to the front";

  // Typing into the edit box, stepping the spin box.
  vokEditBox *edit = plane->GetEditBox(kGalleryEditBoxId);
  vokSpinBox *spin = plane->GetSpinBox(kGallerySpinBoxId);
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(spin, nullptr);
  compat::InjectText(Handle(), "Widgets");
  Ticks(1);
  compat::InjectKey(Handle(), VK_LEFT, true);
  compat::InjectKey(Handle(), VK_LEFT, false);
  Ticks(1);
  EXPECT_STREQ(edit->GetText(), "Widgets");
  EXPECT_EQ(edit->GetCaretIndex(), 6);
  EXPECT_EQ(plane->editReports, 7);
  while (!edit->IsCaretVisible())
    Ticks(1);
  Ticks(1);
  EXPECT_GE(CountPixels(edit->GetRect(), 0), 8) << "the caret shows";
  Click(spin->GetIncrementButton());
  EXPECT_EQ(spin->GetValue(), 6);
  EXPECT_EQ(plane->spinReports, 1);

  // The drop list chooses a colour.
  Click(dropList->GetLeft() + 20, dropList->GetTop() + 10);
  vokMenu *colours = gallery->FindMenu(kGalleryColourList);
  ASSERT_TRUE(colours && colours->IsShown());
  int x = 0, y = 0;
  Centre(colours, 503, x, y);
  Click(x, y);
  EXPECT_STREQ(dropList->GetLabelText(), "Blue");

  // The list box: sorted, scrolled by its forward arrow, a row chosen by the pointer.
  EXPECT_EQ(std::string(list->GetItemTextAt(0)), "backgammon");
  const int top = list->GetTopIndex();
  Click(kListX + 218, kListY + 115);
  EXPECT_EQ(list->GetTopIndex(), top + 1);
  Click(kListX + 60, kListY + 24 + 8);
  EXPECT_EQ(list->GetSelection(), top + 1);

  // The bar's File menu, its submenu after the delay, held open for the picture.
  Click(15, kBarY + 4);
  vokMenu *file = gallery->FindMenu(kGalleryFileMenu);
  ASSERT_TRUE(file && file->IsShown());
  Centre(file, 103, x, y);
  Move(x, y);
  Ticks(vokMenuDelayScript::kDelayTicks + 1);
  vokMenu *recent = gallery->FindMenu(kGalleryRecentMenu);
  ASSERT_TRUE(recent && recent->IsShown());
  int sx = 0, sy = 0;
  Centre(recent, 302, sx, sy);
  Move(sx, sy);
  const std::string path = program.SavePicture("widget-gallery");
  EXPECT_TRUE(std::filesystem::exists(path));

  // The command reaches the room and the menus close.
  Click(sx, sy);
  EXPECT_EQ(gallery->commands, (std::vector<std::pair<int, int>>{{302, kGalleryRecentMenu}}));
  EXPECT_FALSE(file->IsShown());
  EXPECT_FALSE(recent->IsShown());
}
} // namespace
