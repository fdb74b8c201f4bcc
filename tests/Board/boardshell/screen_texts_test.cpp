// Texts a person reads in Gamehall, whole: every text of the sign-in and of a game's table
// fits its box, and in the menus opened from the bar, on the main screen and in a game,
// every item's label and shortcut stand inside the item, clear of its frame's edge, and
// the two never meet; no menu begins or ends with a
// separator or shows two in a row; every entry of the dialogs' drop lists (the statistics'
// games, every game's seats and options) stands whole on one line; the longest character
// names stand whole on every table's plates and panels; every game's statistics page read
// from blocks at their limits shows every value whole, inside the dialog and possible.
#include "gamehall_sandbox.h"
#include "page_checks.h"
#include "tests/testshell/statisticspagecheck.h"
#include "platform/FrameBuffer.h"
#include "platform/VApplication.h"
#include "platform/VWindow.h"
#include "platform/WinOS/Window.h"
#include "shell/Character.h"
#include "shell/Plaque.h"
#include "tests/testshell/png.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenubutton.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokplane.h"
#include "voklib/vokshell.h"
#include "shell/GameSettings.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/SettingsDialog.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokroom.h"
#include "voklib/voktext.h"
#include "win32/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {
const int kLabelMargin = 10; // the label's left margin inside its item
const int kFrameEdge = 3;    // the menu frames' bevelled edge: a dark border and a shade
const int kBackgammonRoom = 1;
const int kSettleFrames = 30; // a game's room has asked its first question by then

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

// An item's label and shortcut as drawn, measured against the item's own rectangle: both
// stay clear of the frame's bevelled edge (its dark border and the shade inside it), the
// shortcut's line lies between the item's top and bottom, and the two never meet.
void ExpectItemsWhole(vokMenu &menu, const std::string &where) {
  for (int i = 0; i < menu.GetItemCount(); ++i) {
    vokMenuItem *item = menu.GetItemAt(i);
    vokText *label = item->GetLabel();
    if (item->IsSeparator() || !label || !label->GetText() || !*label->GetText())
      continue;
    SCOPED_TRACE(where + ": " + label->GetText());
    const RECT box = item->GetRect();
    const int labelStart = label->GetLeft() + kLabelMargin, labelEnd = labelStart + label->GetSingleLineWidth();
    EXPECT_GE(labelStart, box.left + kFrameEdge) << "the label starts on the frame's edge";
    vokText *shortcut = item->GetShortcutText();
    if (shortcut && shortcut->GetText() && *shortcut->GetText()) {
      const int shortcutEnd = shortcut->GetLeft() + shortcut->GetTextWidth();
      const int shortcutStart = shortcutEnd - shortcut->GetSingleLineWidth();
      EXPECT_LE(shortcutEnd, box.right - kFrameEdge) << shortcut->GetText() << " reaches the frame's edge";
      EXPECT_LT(labelEnd, shortcutStart) << "label and shortcut " << shortcut->GetText() << " meet";
      const int lineTop = shortcut->GetTop() + (shortcut->GetTextHeight() - shortcut->GetLineHeight()) / 2;
      EXPECT_GE(lineTop, box.top) << shortcut->GetText() << " stands above its item";
      EXPECT_LE(lineTop + shortcut->GetLineHeight(), box.bottom) << shortcut->GetText() << " falls below its item";
    } else {
      EXPECT_LE(labelEnd, box.right - kFrameEdge) << "the label reaches the frame's edge";
    }
  }
}

// Dark pixels (the menu font's ink on the light frames) in a rectangle of the window.
int InkIn(int left, int top, int right, int bottom) {
  const FrameBuffer &fb = *gApplication->GetWindow()->GetFrameBuffer();
  int ink = 0;
  for (int y = std::max(top, 0); y < std::min(bottom, fb.GetHeight()); ++y)
    for (int x = std::max(left, 0); x < std::min(right, fb.GetWidth()); ++x) {
      const uint32_t p = fb.GetPixel(x, y);
      ink += (p & 0xFF) < 0x60 && ((p >> 8) & 0xFF) < 0x60 && ((p >> 16) & 0xFF) < 0x60;
    }
  return ink;
}

// On the drawn menu, no text's ink lies in an item's right edge inside its dark border.
void ExpectRightEdgesClear(const vokMenu &menu, const std::string &where) {
  for (int i = 0; i < menu.GetItemCount(); ++i) {
    const vokMenuItem *item = menu.GetItemAt(i);
    if (item->IsSeparator())
      continue;
    const RECT box = item->GetRect();
    const int right = menu.GetLeft() + box.right - 1, top = menu.GetTop() + box.top;
    EXPECT_EQ(InkIn(right - (kFrameEdge - 1), top + kFrameEdge, right, top + item->GetHeight() - kFrameEdge), 0)
        << where << ": " << item->GetLabelText() << " has ink on its right edge";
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
    ASSERT_TRUE(menu->IsShown()) << room << " " << menuId << " did not open";
    ExpectItemsWhole(*menu, room + " " + std::to_string(menuId));
    ExpectNoStraySeparators(*menu, room + " " + std::to_string(menuId));
    gApplication->GetWindow()->RedrawAll();
    ExpectRightEdgesClear(*menu, room + " " + std::to_string(menuId));
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(),
                       TestPicturePath(("menu_" + room + "_" + std::to_string(menuId)).c_str()));
    InjectClick(Handle(), x, y);
    program.RunFrames(2);
  }
}
int SingleLineWidth(const vokText &like, const std::string &text) {
  vokText measure;
  measure.SetFont(like.GetFont(), -1, kDefaultTextColor);
  measure.SetText(text.c_str());
  return measure.GetSingleLineWidth();
}

// Opens a drop list with a click on its button: every entry lies inside its item on one
// line, and the longest one's last word is drawn in its own row. The list closes again.
void CheckDropList(GamehallSandbox &program, const vokPlane &dialog, vokDropListButton &button,
                   const std::string &where) {
  ClickControl(Handle(), dialog, button);
  program.RunFrames(2);
  vokMenu *list = gCurrentRoom->FindMenu(button.GetMenuId());
  ASSERT_TRUE(list && list->IsShown()) << where;
  ExpectItemsWhole(*list, where);
  vokMenuItem *longest = nullptr;
  for (int i = 0; i < list->GetItemCount(); ++i) {
    vokMenuItem *item = list->GetItemAt(i);
    if (!item->IsSeparator() && item->GetLabel() &&
        (!longest || item->GetLabel()->GetSingleLineWidth() > longest->GetLabel()->GetSingleLineWidth()))
      longest = item;
  }
  ASSERT_NE(longest, nullptr) << where;
  gApplication->GetWindow()->RedrawAll();
  SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(("droplist_" + where).c_str()));
  const vokText &label = *longest->GetLabel();
  const std::string text = label.GetText();
  SCOPED_TRACE(where + ": " + text);
  EXPECT_EQ(label.CountLines(), 1);
  const size_t blank = text.rfind(' ');
  if (blank != std::string::npos) {
    // Inside the item's frame, whose edges are dark too.
    const int inset = 3, start = list->GetLeft() + label.GetLeft() + kLabelMargin;
    const int top = list->GetTop() + longest->GetTop();
    const int itemRight = list->GetLeft() + longest->GetLeft() + longest->GetWidth() - inset;
    const int right = std::min(start + label.GetSingleLineWidth(), itemRight);
    EXPECT_GT(InkIn(start + SingleLineWidth(label, text.substr(0, blank + 1)), top + inset, right,
                    top + longest->GetHeight() - inset),
              0)
        << "the last word in the entry's row";
  }
  gCurrentRoom->CloseMenu(button.GetMenuId());
  // Past the double-click time: the next game's list may stand at the same place.
  program.RunFrames(GetDoubleClickTime() / 17 + 2);
}

// Every shown, enabled drop list of the dialog.
void CheckDropLists(GamehallSandbox &program, const vokPlane &dialog, const std::string &where) {
  const vokList &lists = dialog.GetControls(kControlDropLists);
  for (int i = 0; i < lists.Size(); ++i) {
    auto *button = dynamic_cast<vokDropListButton *>(lists.At(i));
    if (button && button->IsShown() && button->IsEnabled())
      CheckDropList(program, dialog, *button, where + "_" + std::to_string(button->GetID()));
  }
}
} // namespace

TEST(ScreenTexts, EveryEntryOfTheStatisticsAndTheGamesDropListsStandsWholeOnOneLine) {
  GamehallSandbox program;
  program.StartAtMainScreen("Ann");
  gCurrentShellRoom->OpenStatistics();
  program.RunFrames(2);
  ASSERT_NE(gStatisticsDialog, nullptr);
  CheckDropList(program, *gStatisticsDialog, *gStatisticsDialog->GetDropListButton(StatisticsDialog::kGameList),
                "statistics");
  gCurrentShellRoom->CloseStatistics();
  for (int game = 1; game <= 18; ++game) {
    program.shell()->NewRoom(game);
    program.RunFrames(3);
    if (program.shell()->GetCurrentRoomNum() != game)
      continue;
    for (int tab : {3, 4}) {
      gCurrentShellRoom->OpenSettingsDialog(tab);
      program.RunFrames(2);
      ASSERT_NE(gSettingsDialog, nullptr);
      CheckDropLists(program, *gSettingsDialog, "game" + std::to_string(game) + "_tab" + std::to_string(tab));
      gCurrentShellRoom->CloseSettingsDialog();
      program.RunFrames(1);
    }
  }
}

namespace {
// The computer characters by the length of their names, longest first.
std::vector<int> CharactersByNameLength(Shell &shell) {
  std::vector<int> ids;
  for (int i = 0; i < shell.GetNumAICharacters(); ++i)
    ids.push_back(shell.GetAICharacterId(i));
  std::stable_sort(ids.begin(), ids.end(), [&shell](int a, int b) {
    return std::strlen(shell.GetCharacterName(a)) > std::strlen(shell.GetCharacterName(b));
  });
  return ids;
}

// Every shown text that is a seated name cut short in the middle of a word, from its end or
// from its start (a right-aligned text is fitted from the start).
void ExpectNoCutNames(const std::vector<std::string> &names, const std::string &where) {
  for (int p = 0; p < gShell->GetPlanes().Size(); ++p) {
    vokPlane *plane = gShell->GetPlaneAt(p);
    if (!plane || plane->IsHidden())
      continue;
    for (int i = 0; i < plane->GetCastSize(); ++i) {
      auto *text = dynamic_cast<vokText *>(plane->GetCastMember(i));
      if (!text || text->IsHidden() || !text->GetText())
        continue;
      const std::string shown = text->GetText();
      for (const std::string &name : names) {
        const size_t n = shown.size(), rest = name.size() - n;
        const bool shorter = n >= 2 && n < name.size();
        const bool cutEnd = shorter && name.compare(0, n, shown) == 0 && name[n] != ' ';
        const bool cutStart = shorter && name.compare(rest, n, shown) == 0 && name[rest - 1] != ' ';
        EXPECT_FALSE(cutEnd || cutStart) << where << ": \"" << shown << "\" for " << name;
      }
    }
  }
}
} // namespace

namespace {
bool Overlap(const vokFeature &a, const vokFeature &b) {
  return a.GetLeft() < b.GetLeft() + b.GetWidth() && b.GetLeft() < a.GetLeft() + a.GetWidth() &&
         a.GetTop() < b.GetTop() + b.GetHeight() && b.GetTop() < a.GetTop() + a.GetHeight();
}

// Every shown revenge button lies whole inside its plane, on no other seat's plate and
// clear of its own plate's name.
void ExpectRevengeButtonsInsideAndClearOfPlates(Shell &shell, const std::string &where) {
  for (int seat = 0; seat < shell.GetNumSeats(); ++seat) {
    Character *character = shell.GetCharacter(seat);
    const vokFeature *button = character ? character->GetRevengeButton() : nullptr;
    if (!button || !button->IsShown() || !button->GetPlane())
      continue;
    SCOPED_TRACE(where + " seat " + std::to_string(seat) + " button at " + std::to_string(button->GetLeft()) + "," +
                 std::to_string(button->GetTop()));
    const vokPlane &plane = *button->GetPlane();
    EXPECT_GE(button->GetLeft(), 0);
    EXPECT_GE(button->GetTop(), 0);
    EXPECT_LE(button->GetLeft() + button->GetWidth(), plane.GetWidth());
    EXPECT_LE(button->GetTop() + button->GetHeight(), plane.GetHeight());
    if (const Plaque *own = character->GetPlaque(); own && own->IsShown() && !own->IsHidden())
      ExpectPlateNameClear(shell, seat);
    for (int other = 0; other < shell.GetNumSeats(); ++other) {
      Character *owner = other == seat ? nullptr : shell.GetCharacter(other);
      const Plaque *plate = owner ? owner->GetPlaque() : nullptr;
      if (plate && plate->IsShown() && !plate->IsHidden()) {
        EXPECT_FALSE(Overlap(*button, *plate)) << "on the plate of seat " << other;
      }
    }
  }
}
} // namespace

TEST(ScreenTexts, TheLongestCharacterNamesStandWholeOnEveryTable) {
  GamehallSandbox program;
  program.WriteSetting("SkipMovie", "1");
  program.WriteSetting("NoThinkTime", "1");
  program.Start();
  program.RunFrames(2);
  program.SignInMainPlayer("Ann");
  gCurrentShellRoom->CloseLoginDialog();
  program.RunFrames(2);
  Shell &shell = *program.shell();
  const std::vector<int> longest = CharactersByNameLength(shell);
  ASSERT_GE(longest.size(), 3u);
  // Every game seats its computer opponents from the preferred ones first.
  std::vector<std::string> names;
  for (size_t i = 0; i < longest.size(); ++i) {
    shell.GetMainPlayer()->SetPreferredCharacter(longest[i], i < 3);
    if (i < 3)
      names.push_back(shell.GetCharacterName(longest[i]));
  }
  for (int game = 1; game <= 18; ++game) {
    shell.GetMainPlayer()->GetSettings()->playersWanted[game] = 4;
    shell.StartGame(game, -1);
    program.RunFrames(30);
    if (shell.GetCurrentRoomNum() != game)
      continue;
    const std::string where = "game" + std::to_string(game);
    ExpectNoCutNames(names, where);
    for (int seat = 1; seat < 4; ++seat) {
      Player *player = shell.GetSeatPlayer(seat);
      if (player && player->GetSettings()->kind == kComputerPlayer) {
        EXPECT_NE(std::find(names.begin(), names.end(), player->GetSettings()->name), names.end())
            << where << " seats " << player->GetSettings()->name;
      }
      Character *character = shell.GetCharacter(seat);
      vokText *name = character && character->GetPlaque() ? character->GetPlaque()->GetNameText() : nullptr;
      if (name && name->IsShown() && !character->GetPlaque()->IsHidden()) {
        EXPECT_STREQ(name->GetText(), shell.GetSeatPlayer(seat)->GetSettings()->name) << where << " seat " << seat;
      }
    }
    ExpectRevengeButtonsInsideAndClearOfPlates(shell, where);
    gApplication->GetWindow()->RedrawAll();
    SaveFrameBufferPng(*gApplication->GetWindow()->GetFrameBuffer(), TestPicturePath(("names_" + where).c_str()));
  }
}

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
    program.RunFrames(kSettleFrames);
    if (program.shell()->GetCurrentRoomNum() != game)
      continue;
    if (gShell->GetModalPlane()) {
      // A game that asks first (a layout, a number of players): its menus, laid out, unopened.
      for (int i = 0; i < gCurrentRoom->GetMenuBarSize(); ++i)
        if (vokMenu *menu = gCurrentRoom->FindMenu(gCurrentRoom->GetMenuBarButton(i)->GetMenuId()))
          ExpectItemsWhole(*menu, "game" + std::to_string(game) + " unopened");
      continue;
    }
    CheckBar(program, "game" + std::to_string(game));
  }
}

TEST(ScreenTexts, EveryStatisticsPageReadFromBlocksAtTheirLimitsShowsEveryValueWhole) {
  GamehallSandbox program;
  program.StartAtMainScreen("Ann");
  EXPECT_EQ(CheckEveryStatisticsPage(program, *program.shell(), "game"), 18 * static_cast<int>(BlockFills().size()))
      << "every game's page";
}

// One field at a time at its top or bottom, the others small: one test a kind of field.
class ScreenTextsFieldByField : public ::testing::TestWithParam<FieldFill> {};

TEST_P(ScreenTextsFieldByField, EveryStatisticsPageShowsEveryValueWhole) {
  GamehallSandbox program;
  program.StartAtMainScreen("Ann");
  EXPECT_GE(CheckEveryStatisticsPageFieldByField(program, *program.shell(), GetParam(), "game"), 18)
      << "every game's page";
}

INSTANTIATE_TEST_SUITE_P(Fields, ScreenTextsFieldByField, ::testing::ValuesIn(FieldFills()),
                         [](const ::testing::TestParamInfo<FieldFill> &info) { return std::string(info.param.name); });
