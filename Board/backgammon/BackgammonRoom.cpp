#include "backgammon/BackgammonRoom.h"

#include <cstring>

#include "backgammon/BackGeometry.h"
#include "backgammon/BackgammonGame.h"
#include "backgammon/BackgammonRoomInterface.h"
#include "backgammon/BackgammonRoomScript.h"
#include "backgammon/ScoreDialog.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "shell/menutables.h"
#include "shell/Player.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Shell.h"
#include "voklib/vokmenuitem.h"
#include "win32/msgbox.h"

BackgammonRoom *roomBack = nullptr;

namespace {
using RI = BackgammonRoomInterface;
} // namespace

BackgammonRoom::BackgammonRoom() {
  if (Shell *shell = GetProductShell()) shell->SetWindowTitle(shell->GetString("SID_BACKGAMMON_BACKGAMMON"));
  SetPicture(backgammon::views::kRoomPicture);
  roomBack = this;
}

BackgammonRoom::~BackgammonRoom() {
  if (Shell *shell = GetProductShell()) shell->SetWindowTitle(nullptr);
  delete scoreDialog_;
  delete theGame;
  roomBack = nullptr;
}

bool BackgammonRoom::Init() {
  const bool ok = Room::Init();
  if (!theGame) theGame = new BackgammonGame;
  if (vokMenuItem *undo = FindMenuItem(RI::kUndo)) undo->SetShortcutText("Ctrl+Z");
  SetScript(new BackgammonRoomScript);
  return ok;
}

// The game's menu button stands after the shell's Options button.
bool BackgammonRoom::BuildMenus() {
  if (Shell *shell = GetProductShell())
    AddMenuButton(RI::kGameMenu, shell->GetMenuButtonWidth(shell->GetGameMenuButtonView()), shellmenu::kGameOptionsMenu);
  return Room::BuildMenus();
}

void BackgammonRoom::HandleMenuCommand(int command, int menuId) {
  switch (command) {
  case RI::kRollDice:
    if (theGame && theGame->CanRoll()) RequestRoll();
    break;
  case RI::kDouble:
    if (theGame) theGame->RequestDouble();
    break;
  case RI::kResign:
    if (theGame) theGame->ConfirmResign();
    break;
  case RI::kUndo:
    if (theGame) theGame->Undo();
    break;
  default:
    Room::HandleMenuCommand(command, menuId);
    break;
  }
}

void BackgammonRoom::MarkCurrentGame() { DisableMenuItem(RI::kBaseNumber); }

// No game is in progress before the first throw of a new game, and once the game is decided
// (it is already scored: leaving then loses nothing).
bool BackgammonRoom::IsGameOver() { return theGame && (theGame->NotStarted() || theGame->match.GameWon()); }

// A stone carries itself, so the room script has no child while it moves.
bool BackgammonRoom::IsAnimating() const { return IsScriptBusy() || (theGame && theGame->IsCarrying()); }

// The plate of the side holding the dice blinks, except while a throw or a move runs.
Character *BackgammonRoom::GetTalkingCharacter() {
  Shell *shell = GetProductShell();
  if (!shell || !theGame || theGame->match.SeatToMove() < 0 || IsAnimating()) return nullptr;
  return shell->GetCharacter(theGame->match.SeatToMove());
}

void BackgammonRoom::NewGame(bool skipConfirm) {
  Shell *shell = GetProductShell();
  const bool sampler = gFramework.sampleEdition; // the sampler's question has numbered texts
  if (!IsGameOver() && !skipConfirm && shell &&
      ShowMessageBox(shell->GetString(sampler ? "76" : "SID_GENERIC_CONFIRMRESTART"),
                     shell->GetString(sampler ? "75" : "SID_BACKGAMMON_BACKGAMMON"), MB_YESNO) == IDNO)
    return;
  CloseScoreDialog();
  if (theGame) theGame->EndGame(true);
}

bool BackgammonRoom::PrepareSeatChange(int32_t seat, Player *newPlayer, bool) {
  if (seat == 0 || seat == 1) {
    const bool wasHuman = theGame && theGame->players[seat].IsHuman();
    const uint32_t kind = newPlayer ? newPlayer->GetSettings()->kind : kEmptySeat;
    humanSeatTurnedComputer_ = wasHuman && kind != kPerson && kind != kPersonWithOwnFace;
  }
  return true;
}

// A person's turn that a computer player took over goes on as the computer's; with a stone
// on its way the landing goes on with the seats as they are.
void BackgammonRoom::Resume(bool, int32_t) {
  if (theGame) theGame->ShowPipCounts();
  vokScript *script = GetScript();
  if (theGame && theGame->IsGameInProgress() && humanSeatTurnedComputer_ && !theGame->IsHumanToMove() &&
      !theGame->IsCarrying() && script && script->GetState() == 3)
    script->ChangeState(10);
  humanSeatTurnedComputer_ = false;
}

void BackgammonRoom::EnableSave(bool enabled) { EnableMenuItem(shellmenu::kSave, enabled); }

int32_t BackgammonRoom::GetSaveDataSize() { return backgammon::kStateRecordSize; }

void BackgammonRoom::GetSaveData(uint8_t *block) {
  if (!block || !theGame) return;
  theGame->SaveState();
  std::memcpy(block, theGame->stateRecord, sizeof theGame->stateRecord);
}

void BackgammonRoom::SetSaveData(const uint8_t *block) {
  if (!block || !theGame) return;
  std::memcpy(theGame->stateRecord, block, sizeof theGame->stateRecord);
  theGame->RestoreState();
}

// The match's own check of a record, on a copy: the game in the room stays as it is.
bool BackgammonRoom::CheckSaveData(const uint8_t *block) {
  backgammon::BackgammonMatch trial = theGame ? theGame->match : backgammon::BackgammonMatch{};
  return block && trial.RebuildFromState(block);
}

void BackgammonRoom::RequestRoll() {
  if (vokScript *script = GetScript()) script->QueueState(1, 0);
}

void BackgammonRoom::OfferGettingStarted() {
  if (gettingStartedShown_) return;
  gettingStartedShown_ = true;
  OpenGettingStarted(false, true);
}

void BackgammonRoom::OpenScoreDialog() {
  if (scoreDialog_) return;
  scoreDialog_ = new ScoreDialog;
  scoreDialog_->CreateControls();
  scoreDialog_->Center(0, 0);
  scoreDialog_->Show();
}

// From the dialog's own button the box goes at the end of the tick; the next game starts.
void BackgammonRoom::CloseScoreDialog() {
  if (!scoreDialog_) return;
  scoreDialog_->Dispose();
  scoreDialog_ = nullptr;
  if (vokScript *script = GetScript()) {
    script->SetNextState(0);
    script->SetTicks(0);
  }
}

// The sampler names its texts by number: its three paragraphs and its closing text.
void BackgammonRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  const bool sampler = gFramework.sampleEdition;
  if (Shell *shell = GetProductShell(); dialog && shell) {
    dialog->AddParagraph(shell->GetString(sampler ? "3001044" : "SID_BACKGAMMON_GETTINGSTARTED1"), 0, 4);
    dialog->AddParagraph(shell->GetString(sampler ? "3001045" : "SID_BACKGAMMON_GETTINGSTARTED2"), 1, 3);
    dialog->AddParagraph(shell->GetString(sampler ? "3001046" : "SID_BACKGAMMON_GETTINGSTARTED3"), 2, 3);
    if (sampler) {
      dialog->AddClosingText(shell->GetString("3300001"));
      return;
    }
  }
  BoardRoom::FillGettingStarted(dialog);
}
