// The Reversi room's pages: the options page, the colour lists of the players page and the
// getting-started paragraphs.
#include "reversi/ReversiBoard.h"
#include "reversi/ReversiGame.h"
#include "reversi/ReversiHelpText.h"
#include "reversi/ReversiPlayer.h"
#include "reversi/ReversiRoom.h"
#include "platform/globals.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"

namespace {
const int kGameId = 14;
const int kSkillGroup = 2, kBoardGroup = 3, kColoursBox = 7, kAlternateBox = 8, kHelpGroup = 100;
const int kColourMenu = 3012004, kColour1Item = 3012006, kColour2Item = 3012007;
// The colour lists of the players page, clear of the seat rows' own controls.
const int kColourListOffset = 1000;

const char *Text(const char *key) { return GetProductShellString(key); }

uint8_t *Block() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
}
} // namespace

void ReversiRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddParagraph(Text("SID_REVERSI_GETTINGSTARTED1"), 0, 1);
    dialog->AddParagraph(Text("SID_REVERSI_GETTINGSTARTED2"), 1, 5);
    dialog->AddParagraph(Text("SID_REVERSI_GETTINGSTARTED3"), 2, 2);
  }
  BoardRoom::FillGettingStarted(dialog);
}

void ReversiRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  const ReversiSettings s = ReadReversiSettings(Block());
  seatColours_[0] = s.firstColour ? 1 : 2;
  seatColours_[1] = 3 - seatColours_[0];
  static const char *const kSkills[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                        "SID_GENERIC_SKILLEXPERT"};
  static const char *const kBoards[] = {"SID_REVERSI_BLACKANDWHITE", "SID_REVERSI_PURPLEANDYELLOW"};
  dialog->AddRadioGroupByIds(kSkillGroup, Text("SID_GENERIC_SKILLLEVEL"), 30, 70, 250, 3, kSkills, -1);
  dialog->AddRadioGroupByIds(kBoardGroup, Text("SID_REVERSI_BOARDTYPE"), 315, 148, 175, 2, kBoards, -1);
  dialog->AddGroupBox(kColoursBox, Text("SID_REVERSI_PIECECOLORS"), 30, 189, 250, 48);
  dialog->AddCheckBox(kAlternateBox, Text("SID_REVERSI_ALTERNATE"), 40, 203);
  dialog->AddHelpBox(kHelpGroup, 30, 272, 250, 3, new ReversiHelpText);
  dialog->SetRadioChoice(kSkillGroup, s.skill - 1);
  dialog->SetRadioChoice(kBoardGroup, gFramework.fullCopy ? 0 : s.boardType); // read as 0 on a hard-disk copy
  if (gFramework.fullCopy)
    dialog->DisableRadioGroup(kBoardGroup);
  if (s.alternate)
    dialog->SetCheckBox(kAlternateBox);
}

void ReversiRoom::ApplySettings(SettingsDialog *dialog, int32_t) {
  uint8_t *block = Block();
  if (!dialog || !block)
    return;
  ReversiSettings s = ReadReversiSettings(block);
  const int oldBoard = s.boardType;
  const bool coloursChanged = (seatColours_[0] == 1) != (s.firstColour != 0);
  const int skill = dialog->GetRadioChoice(kSkillGroup), board = dialog->GetRadioChoice(kBoardGroup);
  if (skill >= 0 && skill <= 2)
    s.skill = skill + 1;
  if ((board == 0 || board == 1) && !gFramework.fullCopy) // the disabled choice keeps the stored type
    s.boardType = board;
  s.alternate = dialog->IsCheckBoxChecked(kAlternateBox) ? 1 : 0;
  s.firstColour = seatColours_[0] == 1 ? 1 : 0;
  WriteReversiSettings(s, block);
  if (Shell *shell = GetProductShell())
    shell->SaveMainPlayer();
  ReversiGame *game = gReversiGame;
  if (!game)
    return;
  if (!gFramework.fullCopy && s.boardType != oldBoard && game->GetBoard())
    game->GetBoard()->ShowBoardType(s.boardType);
  if (coloursChanged)
    game->SwapColours(); // every disc changes colour, so each seat keeps its own
  if (coloursChanged || s.boardType != oldBoard) {
    for (int seat = 0; seat < 2; ++seat)
      if (ReversiPlayer *player = game->GetPlayer(seat))
        player->Init(seat, s.firstColour != 0);
    game->RefreshPieces();
  }
  // A seat that became a computer moves now; a person may no longer move for it. Only while
  // the game waits for a click: in the other states the script goes on by itself, and
  // Resume's fresh game there would lose the game in progress.
  if (!IsScriptBusy() && game->IsHumanInput()) {
    ReversiPlayer *mover = game->GetCurrentPlayer();
    if (IsGameOver() && GetScript() && mover && !mover->IsHuman())
      GetScript()->ChangeState(1); // before a person's first disc Resume leaves the turn alone
    else
      Resume(false, -1);
  }
  game->RefreshScores();
}

// The players page: a colour list beside each seated player; the two lists always differ.
void ReversiRoom::BuildSeatRows(vokTab *tab, SettingsDialog *dialog, int32_t firstId) {
  if (!dialog || !tab)
    return;
  SeatPosition at[2] = {};
  GetSeatPanelPositions(at, 2);
  for (int seat = 0; seat < 2; ++seat) {
    const int id = firstId + kColourListOffset + seat;
    vokDropListButton *list = PlaceSeatColourList(tab, dialog, seat, at[seat], id, kColourMenu + seat, id + 2,
                                                  Text("SID_REVERSI_COLOR_COLON"));
    if (list)
      list->SelectItem(seatColours_[seat] == 1 ? kColour1Item : kColour2Item, false);
  }
}

void ReversiRoom::SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t menuItem,
                                          int32_t dropListId) {
  const int seat = dropListId - (firstId + kColourListOffset);
  if (!dialog || seat < 0 || seat > 1 || (menuItem != kColour1Item && menuItem != kColour2Item))
    return;
  seatColours_[seat] = menuItem == kColour1Item ? 1 : 2;
  seatColours_[1 - seat] = 3 - seatColours_[seat];
  BuildSeatRows(dialog->GetTab(SettingsDialog::kPlayersTab), dialog, SettingsDialog::kFirstGameId);
}

void ReversiRoom::SettingsRollover(vokEvent *event, vokText *helpText) {
  if (!helpText)
    return;
  const int base = SettingsDialog::kFirstGameId + kColourListOffset;
  for (int seat = 0; seat < 2 && gSettingsDialog && event; ++seat)
    if (vokDropListButton *list = gSettingsDialog->GetDropListButton(base + seat); list && list->OnMe(event)) {
      helpText->SetFont(65, -1, vokColor{1, 1, 1});
      helpText->SetText(Text("SID_REVERSI_COLOR_ROLLOVER"));
      return;
    }
  helpText->SetText("");
}
