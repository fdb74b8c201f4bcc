/*
 * Connects the shell's room calls to the table and the turn script. The constructor installs the
 * hooks through which the rules get random numbers, options and tracing. Init starts the script,
 * which creates the table through MakeTable, so the other methods allow for a null table_. Saving
 * hands out saved_, the record last written by RefreshSavedRecord or a load, and not the live
 * state of the table.
 */
#include "battleships/RoomBattleShips.h"
#include "battleships/BattleButtons.h"
#include "battleships/BattlePDA.h"
#include "battleships/BattlePlayer.h"
#include "battleships/BattleShellCalls.h"
#include "battleships/BattleShipsTable.h"
#include "battleships/RoomBattleShipsScript.h"
#include "battleships/rules/BattleHost.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "win32/msgbox.h"

#include <cstring>

RoomBattleShips *gRoomBattleShips = nullptr;

namespace {
// These ids also stand in the menu tables of BattlingShipsRoomInterface.cpp and have to stay equal
// to them.
const int kThisGameItem = 3007000, kGameMenu = 3007001, kFireCommand = 3007002, kClearAllCommand = 3007003;
const int kMenuButtonAdvance = 85;
const int kPictureNumber = 28000;

void Assert(const char *expression, const char *source, int line) { ReportAssert(expression, source, line); }
void Trace(const char *line) { DebugPrintf("%s", line); }
int MissilesOption() { return battleshell::Options().missiles; }
int SkillOption() { return battleshell::Options().skill; }

bool IsHumanKind(Player *player) {
  return player && (player->GetSettings()->kind == kPerson || player->GetSettings()->kind == kPersonWithOwnFace);
}
} // namespace

// The hooks are in place before a table exists, so its setup can already use them.
RoomBattleShips::RoomBattleShips() {
  gRoomBattleShips = this;
  BattleHost::SetRandom(RandomNumber);
  BattleHost::SetAssert(Assert);
  BattleHost::SetTrace(Trace);
  BattleHost::SetMissilesOption(MissilesOption);
  BattleHost::SetSkill(SkillOption);
}

RoomBattleShips::~RoomBattleShips() {
  // The script goes first: nothing may run a state on a table being deleted.
  SetScript(nullptr);
  // The hooks are cleared only after the table is gone, so they still work while it is being
  // destroyed.
  delete table_;
  table_ = nullptr;
  gRoomBattleShips = nullptr;
  BattleHost::SetRandom(nullptr);
  BattleHost::SetAssert(nullptr);
  BattleHost::SetTrace(nullptr);
  BattleHost::SetMissilesOption(nullptr);
  BattleHost::SetSkill(nullptr);
}

bool RoomBattleShips::Init() {
  const bool ok = BoardRoom::Init();
  if (gShell)
    gShell->SetWindowTitle(battleshell::Text("SID_BATTLING_BATTLINGSHIPS"));
  SetPicture(kPictureNumber);
  gettingStartedOffered_ = false;
  SetScript(new RoomBattleShipsScript);
  return ok;
}

// One table serves every game in this room; later calls return the same one.
BattleShipsTable *RoomBattleShips::MakeTable() {
  if (!table_)
    table_ = new BattleShipsTable;
  return table_;
}

bool RoomBattleShips::TakeGettingStartedOffer() {
  if (gettingStartedOffered_)
    return false;
  gettingStartedOffered_ = true;
  return true;
}

void RoomBattleShips::Doit() {
  BoardRoom::Doit();
  if (table_)
    table_->CloseScoreDialogIfDismissed();
}

bool RoomBattleShips::BuildMenus() {
  AddMenuButton(kGameMenu, kMenuButtonAdvance, shellmenu::kGameOptionsMenu);
  return BoardRoom::BuildMenus();
}

void RoomBattleShips::HandleMenuCommand(int command, int menuId) {
  BoardRoom::HandleMenuCommand(command, menuId);
  if (!table_)
    return;
  // A menu command acts as a click on the matching button and does nothing while that button is
  // absent or disabled, so menu and button follow one rule.
  if (command == kFireCommand && table_->GetFireButton() && table_->GetFireButton()->IsEnabled())
    table_->GetFireButton()->DoClick();
  else if (command == kClearAllCommand && table_->GetClearAllButton() && table_->GetClearAllButton()->IsEnabled())
    table_->GetClearAllButton()->DoClick();
}

void RoomBattleShips::MarkCurrentGame() { DisableMenuItem(kThisGameItem); }

// Placing ships counts as no game in progress, so NewGame then asks for no confirmation.
bool RoomBattleShips::IsGameOver() { return !table_ || table_->IsPlacing(); }

void RoomBattleShips::NewGame(bool skipConfirmation) {
  if (!IsGameOver() && !skipConfirmation &&
      ShowMessageBox(battleshell::Text("SID_GENERIC_CONFIRMRESTART"), battleshell::Text("SID_BATTLING_BATTLINGSHIPS"),
                     MB_YESNO) == IDNO)
    return;
  if (table_) {
    // Running play is stopped before the board it works on is cleared.
    table_->StopAll();
    table_->ClearBoard();
  }
  if (GetScript())
    GetScript()->QueueState(RoomBattleShipsScript::kNewGame, 0);
}

void RoomBattleShips::RefreshSavedRecord() {
  if (table_)
    table_->SaveState(saved_);
}

void RoomBattleShips::GetSaveData(uint8_t *blob) {
  if (blob)
    std::memcpy(blob, saved_, sizeof saved_);
}

void RoomBattleShips::SetSaveData(const uint8_t *blob) {
  refusedSave_ = false;
  if (!table_)
    return;
  // Checked before anything is touched, so a refused record leaves the running game and saved_ as
  // they were.
  if (!blob || !BattleRecordIsValid(blob, kBattleRecordSize)) {
    refusedSave_ = true;
    ReportAssert("saved Battling Ships game refused", "battling room", __LINE__);
    return;
  }
  table_->StopAll();
  std::memcpy(saved_, blob, sizeof saved_);
  // Ends placing, so IsGameOver reports a game in progress after the load.
  table_->SetPlacing(false);
  table_->RestoreState(saved_, sizeof saved_);
  if (!table_->IsTwoHumans())
    table_->QuietMiniPanels();
  table_->TraceGrids();
}

bool RoomBattleShips::CheckSaveData(const uint8_t *blob) { return blob && BattleRecordIsValid(blob, kBattleRecordSize); }

bool RoomBattleShips::PrepareSeatChange(int32_t seat, Player *newPlayer, bool) {
  // The settings dialog asked its own restart question already.
  if (gSettingsDialog && gSettingsDialog->IsShown())
    return true;
  if (seat != 1)
    return true;
  Shell *shell = GetProductShell();
  const bool humanNow = shell && shell->IsPlayerHuman(1);
  // True only when seat 1 changes between person and computer. A person taking over from a
  // computer gives false != true and asks; one person replacing another gives true != true and
  // play goes on. A null newPlayer counts as not human.
  restartAfterSeatChange_ = humanNow != (newPlayer && IsHumanKind(newPlayer));
  if (restartAfterSeatChange_ &&
      ShowMessageBox(battleshell::Text("SID_BATTLING_RESTARTWARNING"), battleshell::Text("SID_BATTLING_CHANGEPLAYER"),
                     MB_OKCANCEL) == IDCANCEL) {
    restartAfterSeatChange_ = false;
    return false;
  }
  return true;
}

void RoomBattleShips::Resume(bool restart, int32_t) {
  if (table_) {
    for (int i = 0; i < 2; ++i)
      if (BattlePlayer *player = table_->GetTurnPlayer(i); player && player->GetPDA())
        player->GetPDA()->RefreshKeepingPeek();
  }
  // Carries out the restart agreed to in PrepareSeatChange. The flag is cleared first so that one
  // change restarts once, and NewGame skips its own question because the player has already
  // answered.
  if (restart || restartAfterSeatChange_) {
    restartAfterSeatChange_ = false;
    NewGame(true);
  }
}
