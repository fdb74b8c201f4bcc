// Ravuro Zuziv's options page and menus in the headless sampler: the groups a seating
// shows, the help line and its restart note, which changes restart the game, the seats'
// control lists that never share a control, and the game menu's starts and pause.
#include "tests/Demo/ravuro/ravuro_room_entry.h"
#include "Demo/ravuro/PRRoom.h"
#include "Demo/ravuro/PRSettingsHelpText.h"
#include "Demo/ravuro/RavuroZuzivNumberOfPlayersDialog.h"
#include "Demo/ravuro/rules/PRSettings.h"
#include "shell/Player.h"
#include "shell/RoomInterface.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "shell/samplermenutables.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokevent.h"
#include "voklib/vokshell.h"
#include "voklib/vokmenuitem.h"
#include "voklib/voktext.h"
#include "voklib/vokview.h"
#include "voklib/vokradiobuttongroup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
const int kGame = DemoShell::kRavuroZuziv;

class RavuroOptionsTest : public ::testing::Test {
protected:
  void Enter(int players) {
    room_ = EnterRavuroRoom(program_, players);
    ASSERT_NE(room_, nullptr);
    ASSERT_NE(room_->GetGame(), nullptr);
    Open();
  }
  void Open() {
    room_->OpenSettingsDialog(SettingsDialog::kSettingsTab);
    program_.RunFrames(3);
    ASSERT_NE(gSettingsDialog, nullptr);
  }
  bool HasGroup(int group) { return gSettingsDialog->GetRadioButtonGroup(group * 100 + 51) != nullptr; }
  PRSettings Stored() { return ReadPRSettings(program_.shell()->GetMainPlayerGameSettings(kGame)); }
  // The help line's answer with the pointer over a choice.
  std::string HelpOver(int group, int choice, int *font = nullptr) {
    vokText *help = gSettingsDialog->GetText(SettingsDialog::ControlIdOf(5, -1) + 1);
    vokFeature *button = gSettingsDialog->GetRadioButton(SettingsDialog::ControlIdOf(group, choice), group * 100 + 51);
    if (!help || !button)
      return "(missing)";
    vokEvent move;
    move.type = kEventMouseMoved;
    move.x = button->GetLeft() + 3, move.y = button->GetTop() + 3;
    help->HandleEvent(&move);
    if (font)
      *font = help->GetFont();
    return help->GetText();
  }
  SamplerSandbox program_;
  PRRoom *room_ = nullptr;
};
} // namespace

TEST(RavuroOptionsNote, OnlyTheMatchLengthAlwaysAndTheStartRoundDuringAGameRestart) {
  struct Case {
    int entry;
    bool gameOver, note;
  } cases[] = {{-1, false, false}, {0, false, false}, {3, false, false}, {4, true, false}, {6, true, false},
               {4, false, true},   {6, false, true},  {7, true, true},   {8, false, true}};
  for (const Case &c : cases)
    EXPECT_EQ(PRSettingsHelpText::NeedsRestartNote(c.entry, c.gameOver), c.note) << c.entry << " " << c.gameOver;
}

TEST_F(RavuroOptionsTest, OnePlayerSeesTheStartRoundAndOnlyItRestartsTheGame) {
  Enter(1);
  EXPECT_TRUE(HasGroup(1));
  EXPECT_TRUE(HasGroup(2));
  EXPECT_TRUE(HasGroup(3));
  EXPECT_FALSE(HasGroup(4));
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(3), 0);
  program_.SavePicture("ravuro_options");
  // Before the first round: the start round's help without the note.
  int font = 0;
  EXPECT_EQ(HelpOver(3, 2, &font), GetProductShell()->GetString("3014042"));
  EXPECT_EQ(font, PRSettingsHelpText::kFont);
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(2);
  SendToRoom(room_, kEventKeyTyped, 13);
  program_.RunFrames(8);
  ASSERT_FALSE(room_->IsGameOver());
  Open();

  // In a game the start round's help carries the restart note; a style's does not.
  const std::string round = HelpOver(3, 2, &font);
  EXPECT_NE(round.find(GetProductShell()->GetString("3014042")), std::string::npos);
  EXPECT_NE(round.find(GetProductShell()->GetString("83")), std::string::npos);
  EXPECT_EQ(font, PRSettingsHelpText::kRestartFont);
  EXPECT_EQ(HelpOver(1, 1, &font), GetProductShell()->GetString("3014037"));
  EXPECT_EQ(font, PRSettingsHelpText::kFont);

  // A style changes at once and the round goes on; a new start round restarts.
  gSettingsDialog->SetRadioChoice(1, 1);
  gSettingsDialog->SetRadioChoice(2, 1);
  EXPECT_FALSE(room_->SettingsNeedRestart(gSettingsDialog, 50));
  gSettingsDialog->SetRadioChoice(3, 2);
  EXPECT_TRUE(room_->SettingsNeedRestart(gSettingsDialog, 50));
  gSettingsDialog->SetRadioChoice(3, 0);
  room_->ApplySettings(gSettingsDialog, 50);
  EXPECT_EQ(room_->GetGame()->GetBoard(0)->pieceStyle, 1);
  EXPECT_EQ(room_->GetGame()->GetBoard(0)->boardStyle, 1);
  EXPECT_FALSE(room_->IsGameOver());
  EXPECT_EQ(Stored().pieceStyle, 1);
  EXPECT_EQ(Stored().boardStyle, 1);
  EXPECT_EQ(Stored().startRound, 0);
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(2);
}

TEST_F(RavuroOptionsTest, TwoPlayersSeeTheMatchLengthAndTheirControlListsSwap) {
  Enter(2);
  EXPECT_TRUE(HasGroup(4));
  EXPECT_FALSE(HasGroup(3));
  EXPECT_EQ(gSettingsDialog->GetRadioChoice(4), 1);
  EXPECT_EQ(room_->controlChoice[0], 0);
  EXPECT_EQ(room_->controlChoice[1], 2);
  int font = 0;
  EXPECT_NE(HelpOver(4, 0, &font).find(GetProductShell()->GetString("83")), std::string::npos);
  gSettingsDialog->SetRadioChoice(4, 0);
  EXPECT_TRUE(room_->SettingsNeedRestart(gSettingsDialog, 50));
  gSettingsDialog->SetRadioChoice(4, 1);
  EXPECT_FALSE(room_->SettingsNeedRestart(gSettingsDialog, 50));

  gSettingsDialog->ShowOnTab(SettingsDialog::kPlayersTab);
  program_.RunFrames(3);
  vokDropListButton *lists[2] = {gSettingsDialog->GetDropListButton(1050), gSettingsDialog->GetDropListButton(1051)};
  ASSERT_NE(lists[0], nullptr);
  ASSERT_NE(lists[1], nullptr);
  EXPECT_EQ(lists[0]->GetSelectedItemId(), 3014008);
  EXPECT_EQ(lists[1]->GetSelectedItemId(), 3014010);
  program_.SavePicture("ravuro_options_players");
  // The help line over a control list, emptied elsewhere.
  vokText *line = gSettingsDialog->GetHelpLine();
  ASSERT_NE(line, nullptr);
  vokEvent move;
  move.type = kEventMouseMoved;
  move.x = lists[1]->GetLeft() + 4, move.y = lists[1]->GetTop() + 4;
  room_->SettingsRollover(&move, line);
  EXPECT_STREQ(line->GetText(), GetProductShell()->GetString("3014031"));
  move.x = 2, move.y = 2;
  room_->SettingsRollover(&move, line);
  EXPECT_STREQ(line->GetText(), "");
  // Seat, item chosen: the two choices after; an unknown item changes nothing.
  struct Case {
    int seat, item, first, second;
  } cases[] = {{0, 3014010, 2, 0}, {1, 3014009, 2, 1}, {1, 3014010, 1, 2}, {0, 3014008, 0, 2}, {0, 600031, 0, 2}};
  for (const Case &c : cases) {
    room_->SettingsDropListChanged(gSettingsDialog, 50, c.item, 1050 + c.seat);
    EXPECT_EQ(room_->controlChoice[0], c.first) << c.seat << " " << c.item;
    EXPECT_EQ(room_->controlChoice[1], c.second) << c.seat << " " << c.item;
    EXPECT_EQ(lists[0]->GetSelectedItemId(), 3014008 + c.first);
    EXPECT_EQ(lists[1]->GetSelectedItemId(), 3014008 + c.second);
  }
  // The mouse to seat 0: applied, the boards take their new controls, the match goes on.
  room_->SettingsDropListChanged(gSettingsDialog, 50, 3014010, 1050);
  room_->ApplySettings(gSettingsDialog, 50);
  EXPECT_EQ(Stored().controls1, 2);
  EXPECT_EQ(Stored().controls2, 0);
  EXPECT_EQ(room_->GetGame()->GetBoard(0)->GetInputMode(), 1);
  EXPECT_EQ(room_->GetGame()->numPlayers, 2);
  // A seat emptied while the dialog is open loses its list at the next refresh.
  gSettingsDialog->ClearSeat(1);
  room_->BuildSeatRows(gSettingsDialog->GetTab(SettingsDialog::kPlayersTab), gSettingsDialog, 50);
  EXPECT_NE(gSettingsDialog->GetDropListButton(1050), nullptr);
  EXPECT_EQ(gSettingsDialog->GetDropListButton(1051), nullptr);
  EXPECT_EQ(gSettingsDialog->GetText(1053), nullptr);
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(2);
}

TEST_F(RavuroOptionsTest, TheGameMenuStartsTheOtherNumberAndPausesByItsItem) {
  Enter(1);
  gSettingsDialog->ButtonPressed(SettingsDialog::kCancel);
  program_.RunFrames(2);
  EXPECT_NE(room_->FindMenuButton(PRRoom::kGameMenu), nullptr);
  room_->MarkCurrentGame();
  EXPECT_FALSE(room_->IsMenuItemEnabled(PRRoom::kOnePlayerItem));
  EXPECT_TRUE(room_->IsMenuItemEnabled(PRRoom::kTwoPlayersItem));
  // Pause: only in a round; the item pauses and resumes and its label says what it does next.
  vokMenuItem *pause = room_->FindMenuItem(PRRoom::kPauseItem);
  ASSERT_NE(pause, nullptr);
  EXPECT_FALSE(pause->IsEnabled());
  EXPECT_TRUE(room_->GetPauseHint()->IsHidden());
  SendToRoom(room_, kEventKeyTyped, 13);
  program_.RunFrames(8);
  EXPECT_TRUE(pause->IsEnabled());
  EXPECT_FALSE(room_->GetPauseHint()->IsHidden());
  EXPECT_EQ(room_->GetPauseHint()->GetLeft(), 53);
  EXPECT_STREQ(pause->GetLabel()->GetText(), GetProductShell()->GetString("3014017"));
  room_->HandleMenuCommand(PRRoom::kPauseItem, PRRoom::kGameMenu);
  EXPECT_TRUE(room_->IsPaused());
  EXPECT_TRUE(room_->GetPauseHint()->IsHidden());
  EXPECT_STREQ(pause->GetLabel()->GetText(), GetProductShell()->GetString("3014016"));
  room_->HandleMenuCommand(PRRoom::kPauseItem, PRRoom::kGameMenu);
  EXPECT_FALSE(room_->IsPaused());
  EXPECT_STREQ(pause->GetLabel()->GetText(), GetProductShell()->GetString("3014017"));
  EXPECT_FALSE(room_->GetPauseHint()->IsHidden());
  // The games menu's entry opens its own menu of the two starts; the game menu holds pause.
  RoomInterface *descriptor = GetProductShell()->GetRoomInterface(DemoShell::kRavuroZuziv);
  ASSERT_NE(descriptor, nullptr);
  const MenuItemRecord *entry = descriptor->GetMenuItems();
  EXPECT_EQ(entry[0].command, 3014000);
  EXPECT_EQ(entry[0].submenuId, 3014001);
  bool startsInEntryMenu = false, pauseAlone = false;
  for (const MenuDefinition *d = descriptor->GetMenuDefinitions(); d->menuId != -1; ++d) {
    if (d->menuId == 3014001)
      startsInEntryMenu = d->commands[0] == PRRoom::kOnePlayerItem && d->commands[1] == PRRoom::kTwoPlayersItem;
    if (d->menuId == PRRoom::kGameMenu)
      pauseAlone = d->commands[0] == PRRoom::kPauseItem && d->commands[1] == -1;
  }
  EXPECT_TRUE(startsInEntryMenu);
  EXPECT_TRUE(pauseAlone);
  EXPECT_FALSE(descriptor->HandleMenuCommand(PRRoom::kOnePlayerItem, PRRoom::kGameMenu)) << "starts come from the entry's menu";
  // The game's entry has its own command record too: the game's name, its own number as the
  // sub-menu, which no table defines, so an item made from the record opens none.
  const MenuItemRecord *own = descriptor->GetGameMenuItems();
  while (own->command != -1 && own->command != 3014000)
    ++own;
  ASSERT_EQ(own->command, 3014000);
  EXPECT_STREQ(own->labelKey, "3014000");
  EXPECT_EQ(own->submenuId, 3014000);
  EXPECT_EQ(own->shortcutKey, 0);
  vokMenuItemRecord record{};
  ASSERT_TRUE(room_->GetMenuItemRecord(3014000, &record));
  EXPECT_STREQ(GetProductShell()->GetString(record.textKey), "Ravuro Zuziv");
  EXPECT_EQ(record.submenuId, -1);
  EXPECT_TRUE(room_->HidesMouse()) << "no \"DontHideMouse\" in the settings file";
}
