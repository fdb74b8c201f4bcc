// Ravuro Zuziv's texts whole in the headless sampler: the getting-started page, the options
// page with every help line, the players page with each control in each seat's list and
// the lists opened, the statistics page (and its numbers after Clear), the game menu, the
// seats' plates and the round's panel.
#include "tests/Demo/ravuro/ravuro_room_entry.h"
#include "tests/Board/boardshell/page_checks.h"
#include "Demo/ravuro/PRDialog.h"
#include "Demo/ravuro/PRRoom.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/StatisticsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokevent.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokroom.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const int kLabelMargin = 10; // a list's and a menu item's label margin on the left

// A button's or an item's label on one line, inside the button less its left margin.
void ExpectLabelWhole(const vokText *label, int boxWidth, const std::string &where) {
  if (!label || !label->GetText() || !*label->GetText())
    return;
  SCOPED_TRACE(where + ": " + label->GetText());
  EXPECT_LE(kLabelMargin + label->GetSingleLineWidth(), boxWidth) << "the label runs past its box";
}

void ExpectMenuWhole(int menuId, const std::string &where) {
  vokMenu *menu = gCurrentRoom ? gCurrentRoom->FindMenu(menuId) : nullptr;
  ASSERT_NE(menu, nullptr) << where;
  ASSERT_GT(menu->GetItemCount(), 0) << where;
  for (int i = 0; i < menu->GetItemCount(); ++i) {
    vokMenuItem *item = menu->GetItemAt(i);
    if (!item->IsSeparator() && item->GetLabel())
      ExpectLabelWhole(item->GetLabel(), item->GetLabel()->GetWidth(), where);
  }
}

// The help text with the pointer at (x, y) of its dialog.
void HoverHelp(vokText *help, int x, int y) {
  vokEvent move;
  move.type = kEventMouseMoved;
  move.x = x, move.y = y;
  help->HandleEvent(&move);
}
} // namespace

TEST(RavuroTexts, TheGettingStartedOptionsAndStatisticsPagesAreWhole) {
  SamplerSandbox program;
  PRRoom *room = EnterRavuroRoom(program, 1);
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(room->OpenGettingStarted(true, 0));
  program.RunFrames(2);
  ASSERT_NE(gGettingStartedDialog, nullptr);
  ExpectShownTextsWhole("getting started");
  program.SavePicture("ravuro_texts_getting_started");
  gGettingStartedDialog->ButtonPressed(GettingStartedDialog::kPlay);
  program.RunFrames(2);
  ExpectShownTextsWhole("round announced");

  room->OpenSettingsDialog(SettingsDialog::kSettingsTab);
  program.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  vokText *help = gSettingsDialog->GetText(SettingsDialog::ControlIdOf(5, -1) + 1);
  ASSERT_NE(help, nullptr);
  // Every choice's help line, with the restart note where it has one.
  for (int group : {1, 2, 3})
    for (int choice = 0; choice < (group == 3 ? 3 : 2); ++choice) {
      vokFeature *button =
          gSettingsDialog->GetRadioButton(SettingsDialog::ControlIdOf(group, choice), group * 100 + 51);
      ASSERT_NE(button, nullptr) << group << " " << choice;
      HoverHelp(help, button->GetLeft() + 3, button->GetTop() + 3);
      ASSERT_TRUE(help->GetText() && *help->GetText()) << group << " " << choice;
      ExpectShownTextsWhole("options, help " + std::to_string(group) + " " + std::to_string(choice));
    }
  program.SavePicture("ravuro_texts_options");
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program.RunFrames(2);

  // Statistics: the page, then its numbers after Clear.
  uint8_t *block = program.shell()->GetMainPlayerGameSettings(DemoShell::kRavuroZuziv);
  ASSERT_NE(block, nullptr);
  const uint8_t numbers[4] = {7, 13, 4, 3};
  for (int i = 0; i < 4; ++i)
    block[28 + 4 * i] = numbers[i];
  ASSERT_TRUE(program.shell()->GetMainPlayer()->SetFileName("user0.log"));
  ASSERT_TRUE(program.shell()->GetMainPlayer()->Write());
  room->OpenStatistics();
  program.RunFrames(2);
  ASSERT_NE(gStatisticsDialog, nullptr);
  gStatisticsDialog->ShowGame(DemoShell::kRavuroZuziv);
  program.RunFrames(2);
  auto text = [](int id) {
    const vokText *t = gStatisticsDialog->GetText(id);
    return std::string(t && t->GetText() ? t->GetText() : "?");
  };
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(text(2 * i + 2), std::to_string(numbers[i])) << i;
  ExpectShownTextsWhole("statistics");
  compat::ScriptMessageBoxAnswers({IDYES});
  gStatisticsDialog->ButtonPressed(2); // Clear
  program.RunFrames(2);
  compat::ScriptMessageBoxAnswers({});
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(text(2 * i + 2), "0") << "row " << i << " after Clear";
  program.SavePicture("ravuro_texts_statistics_cleared");
  gStatisticsDialog->ButtonPressed(1); // Cancel: nothing cleared
  program.RunFrames(2);
  EXPECT_EQ(block[28], 7);
}

TEST(RavuroTexts, BothSeatsControlListsTheirMenusHelpGameMenuAndPlatesAreWhole) {
  SamplerSandbox program;
  PRRoom *room = EnterRavuroRoom(program, 2);
  ASSERT_NE(room, nullptr);
  ExpectShownTextsWhole("two boards");
  for (int seat = 0; seat < 2; ++seat)
    ExpectPlateNameClear(*program.shell(), seat);
  room->OpenSettingsDialog(SettingsDialog::kPlayersTab);
  program.RunFrames(3);
  ASSERT_NE(gSettingsDialog, nullptr);
  vokDropListButton *lists[2] = {gSettingsDialog->GetDropListButton(1050), gSettingsDialog->GetDropListButton(1051)};
  ASSERT_NE(lists[0], nullptr);
  ASSERT_NE(lists[1], nullptr);
  // Each control in each seat's list (the other seat takes the one given up).
  for (int seat = 0; seat < 2; ++seat)
    for (int item = 3014008; item <= 3014010; ++item) {
      room->SettingsDropListChanged(gSettingsDialog, 50, item, 1050 + seat);
      program.RunFrames(1);
      const std::string where = "seat " + std::to_string(seat) + " item " + std::to_string(item);
      for (vokDropListButton *list : lists)
        ExpectLabelWhole(list->GetLabel(), list->GetWidth(), where);
      ExpectShownTextsWhole(where);
    }
  // The lists opened: every item whole.
  for (int seat = 0; seat < 2; ++seat) {
    lists[seat]->DoClick();
    program.RunFrames(2);
    ExpectMenuWhole(PRRoom::kFirstControlMenu + seat, "seat " + std::to_string(seat) + "'s list");
    program.SavePicture("ravuro_texts_list" + std::to_string(seat));
    lists[seat]->DoClick();
    program.RunFrames(2);
  }
  // The help line over each seat's list.
  vokText *line = gSettingsDialog->GetHelpLine();
  ASSERT_NE(line, nullptr);
  for (int seat = 0; seat < 2; ++seat) {
    vokEvent move;
    move.type = kEventMouseMoved;
    move.x = lists[seat]->GetLeft() + 4, move.y = lists[seat]->GetTop() + 4;
    room->SettingsRollover(&move, line);
    ASSERT_STREQ(line->GetText(), program.shell()->GetString("3014031"));
    ExpectShownTextsWhole("seat help " + std::to_string(seat));
  }
  program.SavePicture("ravuro_texts_players");
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program.RunFrames(2);
  room->OpenMenu(PRRoom::kGameMenu, 300, 300, 1, nullptr, false);
  program.RunFrames(2);
  ExpectMenuWhole(PRRoom::kGameMenu, "game menu");
}
