// The Ravuro Zuziv room's menus, getting-started text, options page and the seats' control
// lists on the players page.
#include "Demo/DemoShell.h"
#include "Demo/ravuro/PRRoom.h"
#include "Demo/ravuro/PRSettingsHelpText.h"
#include "Demo/ravuro/rules/PRSettings.h"
#include "Demo/shell/util.h"
#include "platform/sysfuncs.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "shell/samplermenutables.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenuitem.h"
#include "voklib/voktab.h"

namespace {
// Index of this game in the per-game arrays of the player's settings, such as playersWanted.
const int kGameIndex = DemoShell::kRavuroZuziv;
// PRSettingsHelpText::kRollover names groups 1 to 4 by these same numbers, so a change here has to
// be made in that table too.
enum Group { kPieceGroup = 1, kBoardGroup = 2, kStartRoundGroup = 3, kMatchLengthGroup = 4, kHelpGroup = 5 };
// The offsets are added to the dialog's first game id plus the seat: lists take 1000 and 1001,
// labels 1002 and 1003, so the two ranges touch but never overlap with two seats.
const int kSeatListOffset = 1000, kSeatLabelOffset = 1002, kControlsLabel = 3014030, kSeatHelp = 3014031;

// Points into the main player's own settings, so a write through it changes the player directly;
// null without a shell.
uint8_t *MainBlock() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetMainPlayerGameSettings(kGameIndex) : nullptr;
}

// Turns the three consecutive control items into choices 0 to 2; another item gives -1, which
// SettingsDropListChanged takes as "not ours".
int ChoiceOfItem(int item) {
  return item >= PRRoom::kFirstControlItem && item <= PRRoom::kFirstControlItem + 2 ? item - PRRoom::kFirstControlItem
                                                                                      : -1;
}
} // namespace

bool PRRoom::BuildMenus() {
  Shell *shell = GetProductShell();
  const int width = shell ? shell->GetMenuButtonWidth(shell->GetGameMenuButtonView()) : 0;
  // 85 stands in when there is no shell or the button's view reports no width.
  AddMenuButton(kGameMenu, width > 0 ? width : 85, samplermenu::kGameOptionsMenu);
  const bool ok = DemoRoom::BuildMenus();
  ShowPauseItem();
  return ok;
}

// The base class updates the menu first; the marks and the pause label are then set from the
// present state.
bool PRRoom::UpdateMenu(vokMenu *menu, int menuId) {
  const bool ok = DemoRoom::UpdateMenu(menu, menuId);
  if (menuId == kGameMenu) {
    MarkCurrentGame();
    ShowPauseItem();
  }
  return ok;
}

// A room that is not the current one leaves the menu items alone. Without a game the label is the
// one for an unpaused game.
void PRRoom::ShowPauseItem() {
  if (Current() != this)
    return;
  if (vokMenuItem *item = FindMenuItem(kPauseItem))
    item->SetLabelText(GetStringById(game_ && game_->paused ? 3014016 : 3014017));
  EnableMenuItem(kPauseItem, pauseAllowed);
}

void PRRoom::HandleMenuCommand(int command, int menuId) {
  if (command == kPauseItem) {
    // The command is used up here even when it can't act: without a game, with pausing not allowed
    // or with a modal box open, nothing is toggled and the base class isn't asked.
    const bool modal = gShell && gShell->GetModalPlane();
    if (game_ && pauseAllowed && !modal)
      TogglePause(true);
    return;
  }
  DemoRoom::HandleMenuCommand(command, menuId);
}

// The start command of the number of players being played is disabled.
void PRRoom::MarkCurrentGame() {
  Shell *shell = GetProductShell();
  Player *me = shell ? shell->GetMainPlayer() : nullptr;
  if (!me || me->GetSettings()->kind == kEmptySeat) {
    ReportAssert("!IsEmpty()", "Demo/ravuro/PRRoomSettings", __LINE__);
    return;
  }
  // Any stored number but 1 counts as two players, as in GetPlayerCounts. With 1 stored, the
  // one-player command is disabled and the two-player command enabled.
  const bool one = me->GetSettings()->playersWanted[kGameIndex] == 1;
  EnableMenuItem(kOnePlayerItem, !one);
  EnableMenuItem(kTwoPlayersItem, one);
}

void PRRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  // One entry for each of the texts 3014045 to 3014049, in order: paragraph 3 is text 3014048 with
  // the value 5. A changed text may need its entry changed.
  const int lines[5] = {2, 4, 3, 5, 3};
  for (int i = 0; dialog && i < 5; i++)
    dialog->AddParagraph(GetStringById(uint32_t(3014045 + i)), i, lines[i]);
  DemoRoom::FillGettingStarted(dialog);
}

// Depending on the number of seated players the page holds either the start round or the match
// length, never both. ApplySettings and SettingsNeedRestart make the same test, so they ask for
// the group that was built.
void PRRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  const PRSettings s = ReadPRSettings(MainBlock());
  const char *pieces[2] = {"3014018", "3014019"}, *boards[2] = {"3014020", "3014021"};
  const char *rounds[3] = {"79", "80", "81"}, *lengths[2] = {"3014022", "3014023"};
  dialog->AddRadioGroupByIds(kPieceGroup, GetStringById(3014024), 30, 85, 240, 2, pieces, -1);
  dialog->AddRadioGroupByIds(kBoardGroup, GetStringById(3014025), 30, 185, 240, 2, boards, -1);
  const bool one = CountSeatedPlayers() == 1;
  if (one)
    dialog->AddRadioGroupByIds(kStartRoundGroup, GetStringById(3014026), 280, 85, 200, 3, rounds, -1);
  else
    dialog->AddRadioGroupByIds(kMatchLengthGroup, GetStringById(3014027), 280, 185, 200, 2, lengths, -1);
  dialog->AddHelpBox(kHelpGroup, 30, 284, 400, 3, new PRSettingsHelpText);
  dialog->SetRadioChoice(kPieceGroup, s.pieceStyle);
  dialog->SetRadioChoice(kBoardGroup, s.boardStyle);
  if (one)
    dialog->SetRadioChoice(kStartRoundGroup, s.startRound);
  else
    dialog->SetRadioChoice(kMatchLengthGroup, s.matchLength);
  // The room's copy is what the drop lists on the players page edit; the player's block gets it
  // only in ApplySettings.
  controlChoice[0] = s.controls1;
  controlChoice[1] = s.controls2;
}

void PRRoom::ApplySettings(SettingsDialog *dialog, int32_t) {
  uint8_t *block = MainBlock();
  if (!dialog || !block)
    return;
  // Starting from the stored values keeps what the page doesn't show: with one player seated,
  // matchLength is written back as it was read.
  PRSettings s = ReadPRSettings(block);
  // A radio result outside 0 to count - 1 leaves the stored option as it is, so -1 never gets into
  // the block.
  auto chosen = [&](int group, int32_t &option, int count) {
    const int c = dialog->GetRadioChoice(group);
    if (c >= 0 && c < count)
      option = c;
  };
  chosen(kPieceGroup, s.pieceStyle, 2);
  chosen(kBoardGroup, s.boardStyle, 2);
  if (CountSeatedPlayers() == 1)
    chosen(kStartRoundGroup, s.startRound, 3);
  else
    chosen(kMatchLengthGroup, s.matchLength, 2);
  s.controls1 = controlChoice[0];
  s.controls2 = controlChoice[1];
  WritePRSettings(s, block);
  if (Shell *shell = GetProductShell())
    shell->SaveMainPlayer();
  // The options are saved by now, game or no game; the rest brings a running game into line with
  // them.
  if (!game_)
    return;
  game_->SetPieceStyle(s.pieceStyle);
  game_->SetBoardStyle(s.boardStyle);
  // The boards in play stay as they are; a change of seats restarts the game anyway.
  const int players = game_->numPlayers;
  game_->ApplyControls();
  game_->ReadOptions();
  // Put back after the two calls, so that neither can change the number being played, and before
  // PlaceSeats, which picks the positions by it.
  game_->numPlayers = players;
  PlaceSeats();
}

// Compares the page with the stored block, so it has to be asked before ApplySettings writes the
// new choice there. The piece, board and control choices play no part.
bool PRRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return false;
  const PRSettings s = ReadPRSettings(MainBlock());
  if (CountSeatedPlayers() == 1)
    return dialog->GetRadioChoice(kStartRoundGroup) != s.startRound;
  return dialog->GetRadioChoice(kMatchLengthGroup) != s.matchLength;
}

// Also called by SettingsDropListChanged to refresh both rows, so it takes its choices from
// controlChoice and not from the block.
void PRRoom::BuildSeatRows(vokTab *tab, SettingsDialog *dialog, int32_t firstId) {
  if (!tab || !dialog)
    return;
  SeatPosition at[2] = {};
  GetSeatPanelPositions(at, 2);
  for (int seat = 0; seat < 2; seat++) {
    vokDropListButton *list =
        PlaceSeatColourList(tab, dialog, seat, at[seat], firstId + kSeatListOffset + seat, kFirstControlMenu + seat,
                            firstId + kSeatLabelOffset + seat, GetStringById(kControlsLabel));
    if (!list)
      continue;
    int choice = controlChoice[seat];
    // A choice out of range is reported and the list shows the first control item; controlChoice
    // itself is not altered here.
    if (choice < 0 || choice > 2) {
      ReportAssert("false", "Demo/ravuro/PRRoomSettings", __LINE__);
      choice = 0;
    }
    list->SelectItem(kFirstControlItem + choice, false);
  }
}

// Keeps the two seats on different controls by swapping. With choices {0, 1}, seat 0 picking 1
// first hands its 0 to seat 1 and then takes 1, giving {1, 0}.
void PRRoom::SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t menuItem, int32_t dropListId) {
  const int seat = dropListId - (firstId + kSeatListOffset);
  const int choice = ChoiceOfItem(menuItem);
  if (!dialog || seat < 0 || seat > 1 || choice < 0)
    return;
  // Has to come before seat's own entry is overwritten, since the other seat receives the old
  // value.
  if (controlChoice[1 - seat] == choice)
    controlChoice[1 - seat] = controlChoice[seat];
  controlChoice[seat] = choice;
  // Both rows are rebuilt because the swap may have changed the other seat's list as well.
  BuildSeatRows(dialog->GetTab(SettingsDialog::kPlayersTab), dialog, SettingsDialog::kFirstGameId);
}

void PRRoom::SettingsRollover(vokEvent *event, vokText *helpText) {
  if (!helpText)
    return;
  // Without a dialog or an event the loop doesn't run and the help text is cleared below, as it is
  // when the pointer is on neither list.
  for (int seat = 0; seat < 2 && gSettingsDialog && event; seat++) {
    vokDropListButton *list = gSettingsDialog->GetDropListButton(SettingsDialog::kFirstGameId + kSeatListOffset + seat);
    if (list && list->OnMe(event)) {
      helpText->SetFont(PRSettingsHelpText::kFont, -1, vokColor{1, 1, 1});
      helpText->SetText(GetStringById(kSeatHelp));
      return;
    }
  }
  helpText->SetText("");
}
