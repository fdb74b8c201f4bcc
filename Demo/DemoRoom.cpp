/*
 * Gives sample rooms their seat marker, credit dialog and tutor overlay. The marker and the dialog
 * belong to one room, while the overlay and the last credit amount are shared by the whole file
 * and reached through static methods. Init and the tutorial command both end in UpdateTutorial,
 * which makes the overlay when needed and brings it and the menu items into step with the player's
 * setting.
 */
#include "Demo/DemoRoom.h"
#include "Demo/CasinoPlayer.h"
#include "Demo/CreditDialog.h"
#include "Demo/DemoShell.h"
#include "Demo/TutorialDialog.h"
#include "Demo/shell/util.h"
#include "shell/Character.h"
#include "shell/GettingStartedDialog.h"
#include "platform/hostcalls.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokview.h"

namespace {
const int kRoomPicture = 2300004, kSeatMarkerView = 3100011, kSeatMarkerPriority = 220;
// Null until UpdateTutorial first runs in a game room, and again after DiscardTutorial, so callers
// of GetTutorial must expect null.
TutorialDialog *tutorial = nullptr;
// Outlives the rooms, so a new dialog in another room still offers the last accepted amount; 100
// is offered before there is one.
int32_t lastCreditAmount = 100;

// Null without a shell, without a main player, or when that player is not a CasinoPlayer.
CasinoPlayer *MainCasinoPlayer() {
  Shell *shell = GetProductShell();
  return shell ? dynamic_cast<CasinoPlayer *>(shell->GetMainPlayer()) : nullptr;
}
} // namespace

DemoRoom::DemoRoom() {
  SetPicture(kRoomPicture);
  seatMarker_ = new vokView;
  seatMarker_->Init(kSeatMarkerView, 0, 0, kSeatMarkerPriority, -1);
  seatMarker_->SetCel(0);
  seatMarker_->SetAlpha(255);
  seatMarker_->Hide();
}

DemoRoom::~DemoRoom() {
  // The marker goes with the room: the program's end deletes the room without clearing the
  // main plane.
  delete seatMarker_;
  seatMarker_ = nullptr;
  DiscardTutorial();
  if (creditDialog_) {
    creditDialog_->Dispose();
    creditDialog_ = nullptr;
  }
}

bool DemoRoom::Init() {
  bool ok = BoardRoom::Init();
  UpdateTutorial();
  return ok;
}

void DemoRoom::Doit() {
  BoardRoom::Doit();
  // While the room is busy the item keeps the state it had.
  if (!IsBusy())
    EnableSaveMenuItem(CanSave() && !IsReplaying() && !IsScriptBusy());
}

void DemoRoom::HandleTutorCommand(int command) {
  if (command == DemoShell::kAdviceCommand) {
    // This method is static, so the room comes from the shell; in a game room that is no sample
    // room it is null and the command does nothing.
    if (DemoRoom *room = DemoShell::GetCurrentSampleRoom())
      room->RequestAdvice();
  } else if (command == DemoShell::kTutorialCommand) {
    if (CasinoPlayer *player = MainCasinoPlayer()) {
      // Flips the setting for the current room (-1) and saves the player at once. UpdateTutorial
      // then reads the new setting back, so it has to follow.
      player->SetTutorialOn(!player->IsTutorialOn(-1), -1);
      GetProductShell()->SaveMainPlayer();
    }
    UpdateTutorial();
  }
}

void DemoRoom::HandleMenuCommand(int command, int menuId) {
  if (command == DemoShell::kAdviceCommand)
    RequestAdvice();
  else if (command == DemoShell::kTutorialCommand)
    HandleTutorCommand(command);
  // The base class sees every command, including the two already handled here.
  BoardRoom::HandleMenuCommand(command, menuId);
}

void DemoRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog)
    dialog->AddClosingText(GetStringById(3300001));
}

void DemoRoom::ShowSeatMarker(int seat) {
  Shell *shell = GetProductShell();
  Character *character = shell ? shell->GetCharacter(seat) : nullptr;
  if (!character)
    return;
  // The offset depends on the character's side: with the character at x = 100 the marker goes to
  // 102 on the left side and to 181 otherwise.
  const int x = character->GetX() + (character->IsOnLeftSide() ? 2 : 81);
  seatMarker_->SetPosition(x, character->GetY() + 68);
  seatMarker_->Show();
}

void DemoRoom::HideSeatMarker() { seatMarker_->Hide(); }

void DemoRoom::RequestAdvice() {
  if (IsBusy())
    return;
  // The menu item's enabled state decides whether advice may be given, so a request from elsewhere
  // obeys the same condition as the menu.
  if (FindMenuItem(DemoShell::kAdviceCommand) && IsMenuItemEnabled(DemoShell::kAdviceCommand))
    ShowAdvice(0);
}

void DemoRoom::ResetCreditBank(CasinoPlayer *player) {
  if (IsBusy() || !player)
    return;
  ShowMessageBox(GetStringById(3300010), GetStringById(3300012), 0);
  // The hook runs after the reset, so the sample finds the bank already reset.
  player->ResetBank();
  OnBankReset();
}

void DemoRoom::OpenCreditDialog() {
  // An open dialog is shown again with its typed text; only after CloseCreditDialog is a new one
  // built, which then picks up the last amount.
  if (!creditDialog_) {
    creditDialog_ = new CreditDialog;
    creditDialog_->CreateControls();
    creditDialog_->Center(0, 0);
  }
  creditDialog_->Show();
}

void DemoRoom::CloseCreditDialog() {
  if (!creditDialog_)
    return;
  creditDialog_->Dispose();
  creditDialog_ = nullptr;
}

void DemoRoom::UpdateTutorial() {
  DemoShell *shell = GetDemoShell();
  Room *room = gCurrentShellRoom;
  // Outside a game room nothing is made or changed, not even an overlay that already exists.
  if (!shell || !room || !shell->IsGameRoom(-1))
    return;
  if (!tutorial) {
    tutorial = new TutorialDialog;
    tutorial->CreateControls();
    tutorial->MoveTo(0, 0);
  }
  // In any other game, or with the tutor off, the overlay still exists but stays hidden and advice
  // is disabled.
  if (shell->GetCurrentRoomNum() == DemoShell::kVideoPoker && shell->IsTutorialOn(-1)) {
    room->CheckMenuItem(DemoShell::kTutorialCommand);
    tutorial->Show();
    tutorial->Refresh();
  } else {
    room->UncheckMenuItem(DemoShell::kTutorialCommand);
    room->DisableMenuItem(DemoShell::kAdviceCommand);
    tutorial->HideAll();
  }
}

void DemoRoom::UpdateTutorMenuItems(vokMenu *menu) {
  DemoShell *shell = GetDemoShell();
  if (!menu || !shell)
    return;
  const bool on = shell->GetCurrentRoomNum() == DemoShell::kVideoPoker && shell->IsTutorialOn(-1);
  if (vokMenuItem *item = menu->GetItem(DemoShell::kTutorialCommand))
    on ? item->Check() : item->Uncheck();
  if (vokMenuItem *item = menu->GetItem(DemoShell::kAdviceCommand)) {
    auto *room = dynamic_cast<DemoRoom *>(gCurrentShellRoom);
    // A room that is no DemoRoom casts to null and counts as not busy.
    const bool advice = on && tutorial && tutorial->GetHeader().adviceAvailable && !(room && room->IsBusy());
    advice ? item->Enable() : item->Disable();
  }
}

TutorialDialog *DemoRoom::GetTutorial() { return tutorial; }

// May be called repeatedly, as deleting null does nothing; the next UpdateTutorial in a game room
// builds a fresh overlay.
void DemoRoom::DiscardTutorial() {
  delete tutorial;
  tutorial = nullptr;
}
int32_t DemoRoom::GetLastCreditAmount() { return lastCreditAmount; }
void DemoRoom::SetLastCreditAmount(int32_t amount) { lastCreditAmount = amount; }
