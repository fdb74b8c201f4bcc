// Texts a person reads in Gamehall, whole: every text of the sign-in and of a game's table
// fits its box, and in the menus opened from the bar, on the main screen and in a game,
// every item's label and shortcut lie inside the item, the shortcut as far from the right
// edge as the label is from the left, and the two never meet; no menu begins or ends with a
// separator or shows two in a row.
#include "gamehall_sandbox.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "tests/testshell/png.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenubutton.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "shell/Room.h"
#include "voklib/vokroom.h"
#include "voklib/voktext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {
const int kLabelMargin = 10; // the label's left margin inside its item
const int kBackgammonRoom = 1;

// Every shown text on every plane: no wider than its box and no more lines than fit in it
// (one line always may: a box is sometimes a pixel lower than its font's line).
void ExpectTextsWhole(const std::string &where) {
  for (int p = 0; p < gShell->GetPlanes().Size(); ++p) {
    vokPlane *plane = gShell->GetPlaneAt(p);
    if (!plane || plane->IsHidden())
      continue;
    for (int i = 0; i < plane->GetCastSize(); ++i) {
      auto *text = dynamic_cast<vokText *>(plane->GetCastMember(i));
      if (!text || text->IsHidden() || !text->GetText() || !*text->GetText() || text->GetLineHeight() <= 0)
        continue;
      SCOPED_TRACE(where + ": " + text->GetText());
      EXPECT_LE(text->GetWrappedWidth(), text->GetTextWidth()) << "wider than its box";
      EXPECT_LE(text->CountLines(), std::max(1, text->GetTextHeight() / text->GetLineHeight()))
          << "more lines than its box holds";
    }
  }
}

HWND Handle() { return static_cast<Window *>(gApplication->GetWindow())->GetHandle(); }

void ExpectItemsWhole(vokMenu &menu, const std::string &where) {
  for (int i = 0; i < menu.GetItemCount(); ++i) {
    vokMenuItem *item = menu.GetItemAt(i);
    vokText *label = item->GetLabel();
    if (item->IsSeparator() || !label || !label->GetText() || !*label->GetText())
      continue;
    SCOPED_TRACE(where + ": " + label->GetText());
    const int right = label->GetLeft() + label->GetWidth();
    const int labelEnd = label->GetLeft() + kLabelMargin + label->GetSingleLineWidth();
    vokText *shortcut = item->GetShortcutText();
    if (shortcut && shortcut->GetText() && *shortcut->GetText()) {
      const int shortcutEnd = shortcut->GetLeft() + shortcut->GetWidth();
      const int shortcutStart = shortcutEnd - shortcut->GetSingleLineWidth();
      EXPECT_LE(shortcutEnd, right - kLabelMargin) << shortcut->GetText() << " touches the right edge";
      EXPECT_LT(labelEnd, shortcutStart) << "label and shortcut " << shortcut->GetText() << " meet";
    } else {
      EXPECT_LE(labelEnd, right) << "the label runs past its item";
    }
  }
}

// What the rooms and the shell leave of a menu never begins or ends with a separator nor
// shows two in a row.
void ExpectNoStraySeparators(vokMenu &menu, const std::string &where) {
  SCOPED_TRACE(where);
  const int count = menu.GetItemCount();
  ASSERT_GT(count, 0);
  EXPECT_FALSE(menu.GetItemAt(0)->IsSeparator()) << "begins with a separator";
  EXPECT_FALSE(menu.GetItemAt(count - 1)->IsSeparator()) << "ends with a separator";
  for (int i = 1; i < count; ++i)
    EXPECT_FALSE(menu.GetItemAt(i - 1)->IsSeparator() && menu.GetItemAt(i)->IsSeparator()) << "two in a row at " << i;
}

// Opens each menu of the room's bar with a click on its button, checks it and closes it again.
void CheckBar(GamehallSandbox &program, const std::string &room) {
  ASSERT_GT(gCurrentRoom->GetMenuBarSize(), 0) << room;
  for (int i = 0; i < gCurrentRoom->GetMenuBarSize(); ++i) {
    vokMenuButton *button = gCurrentRoom->GetMenuBarButton(i);
    const int menuId = button->GetMenuId();
    const int x = button->GetLeft() + button->GetWidth() / 2, y = button->GetTop() + button->GetHeight() / 2;
    InjectClick(Handle(), x, y);
    program.RunFrames(2);
    vokMenu *menu = gCurrentRoom->FindMenu(menuId);
    ASSERT_NE(menu, nullptr) << menuId;
    ExpectItemsWhole(*menu, room + " " + std::to_string(menuId));
    ExpectNoStraySeparators(*menu, room + " " + std::to_string(menuId));
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(),
                       TestPicturePath(("menu_" + room + "_" + std::to_string(menuId)).c_str()));
    InjectClick(Handle(), x, y);
    program.RunFrames(2);
  }
}
} // namespace

TEST(ScreenTexts, TheSignInATablesPlatesAndEveryMenuAreWhole) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.Start();
  program.RunFrames(2);
  ExpectTextsWhole("sign-in");
  gApplication->GetWindow()->RedrawAll();
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("screen_texts_sign_in"));
  program.SignInMainPlayer("Ann");
  gCurrentShellRoom->CloseLoginDialog(); // signed in without it
  program.RunFrames(2);
  CheckBar(program, "main");
  gCurrentRoom->ButtonPressed(kBackgammonRoom);
  program.RunFrames(3);
  ExpectTextsWhole("backgammon table");
  gApplication->GetWindow()->RedrawAll();
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath("screen_texts_table"));
  // Every game's own bar, its Game menu included.
  for (int game = 1; game <= 18; ++game) {
    program.shell()->NewRoom(game);
    program.RunFrames(3);
    if (program.shell()->GetCurrentRoomNum() != game || gShell->GetModalPlane())
      continue; // a game that asks first (a layout, a number of players) is reached by its own tests
    CheckBar(program, "game" + std::to_string(game));
  }
}
