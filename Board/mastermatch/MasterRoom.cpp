/*
 * Connects the shell's room calls with the Master Match turn flow. The constructor installs the
 * host hooks, Init builds the state, computer player, turn flow, display and room script, and the
 * destructor takes them down again, script first. Play advances when the room script reaches state
 * 1 and steps the turn flow: Continue queues that state, WaitForCue leaves it pending until a cue,
 * and RunChildScript parks it behind an animation. A save is a copy of the state's last snapshot,
 * so it is as recent as the last TakeSnapshot.
 */
#include "mastermatch/MasterRoom.h"
#include "mastermatch/MasterBoardDisplay.h"
#include "mastermatch/MasterDisplay.h"
#include "mastermatch/MasterLayout.h"
#include "mastermatch/MasterPlayerDisplay.h"
#include "mastermatch/MasterRoomScript.h"
#include "mastermatch/MasterScripts.h"
#include "mastermatch/rules/MasterAI.h"
#include "mastermatch/rules/MasterGame.h"
#include "mastermatch/rules/MasterHost.h"
#include "mastermatch/rules/MasterRecords.h"
#include "mastermatch/rules/MasterState.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/menutables.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokactor.h"
#include "voklib/vokbutton.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"

#include <cstdio>

MasterRoom *gMasterRoom = nullptr;

namespace {
const int kGameId = 12;
// These numbers must agree with the menu tables in MasterRoomInterface.cpp: 3015001 is the menu
// there, and 3015002 and 3015003 are its two entries.
const int kThisGameItem = 3015000, kGameMenu = 3015001, kHandInCode = 3015002, kHandInGuess = 3015003;
using shellmenu::kGameOptionsMenu;
const int kMenuButtonAdvance = 85;

uint8_t *MainBlock() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
}
// Without a shell this and SeatComputer both answer false, so a seat that is not human must not be
// taken for a computer.
bool SeatHuman(int seat) {
  Shell *shell = GetProductShell();
  return shell && shell->IsPlayerHuman(seat);
}
bool SeatComputer(int seat) {
  Shell *shell = GetProductShell();
  return shell && shell->IsPlayerComputer(seat);
}
void Assert(const char *expression, const char *source, int line) { ReportAssert(expression, source, line); }

const char *Text(const char *key) { return GetProductShellString(key); }
} // namespace

MasterRoom::MasterRoom() {
  gMasterRoom = this;
  MasterHost::Hooks hooks;
  hooks.settingsBlock = MainBlock;
  hooks.isPlayerHuman = SeatHuman;
  hooks.isPlayerComputer = SeatComputer;
  hooks.random = RandomNumber;
  hooks.assert = Assert;
  MasterHost::SetHooks(hooks);
}

MasterRoom::~MasterRoom() {
  // The script goes first: nothing may step a game being deleted.
  SetScript(nullptr);
  // Cleared before the deletes, so code that goes through gMasterRoom finds no room instead of
  // half-deleted members.
  gMasterRoom = nullptr;
  delete state_;
  delete game_;
  delete ai_;
  delete display_;
  state_ = nullptr;
  game_ = nullptr;
  ai_ = nullptr;
  display_ = nullptr;
  MasterHost::ResetHooks();
}

bool MasterRoom::Init() {
  const bool ok = BoardRoom::Init();
  state_ = new MasterState;
  state_->Reset();
  ai_ = new MasterAI;
  game_ = new MasterGame(*state_, *ai_, *this);
  display_ = new MasterDisplay;
  display_->Init();
  SetScript(new MasterRoomScript);
  GetScript()->ClearTicks();
  OpenGettingStarted(false, true);
  game_->NewGame();
  // GetSaveData hands out the snapshot, not the live state, so one is taken as soon as the first
  // game is set up.
  state_->TakeSnapshot();
  return ok;
}

void MasterRoom::ButtonPressed(int id) {
  if (display_)
    display_->ButtonPressed(id);
  else
    BoardRoom::ButtonPressed(id);
}

bool MasterRoom::BuildMenus() {
  AddMenuButton(kGameMenu, kMenuButtonAdvance, kGameOptionsMenu);
  return BoardRoom::BuildMenus();
}

// A menu command becomes a click on the matching board button, so both ways of handing in run the
// same code. With player 0 to move, the code button is taken from board 1 and the guess button
// from player 0's active row on board 0.
void MasterRoom::HandleMenuCommand(int command, int menuId) {
  BoardRoom::HandleMenuCommand(command, menuId);
  if (!state_ || !display_ || (command != kHandInCode && command != kHandInGuess))
    return;
  const int current = state_->GetCurrentPlayer();
  if (current < 0)
    return;
  vokButton *button = nullptr;
  if (command == kHandInCode && !state_->Board(1 - current).codeSet)
    button = display_->GetBoard(1 - current)->GetCodeButton();
  else if (command == kHandInGuess)
    button = display_->GetBoard(current)->GetRowButton(state_->GetActiveRow(current));
  if (button && button->IsShown() && button->IsEnabled())
    button->DoClick();
}

void MasterRoom::MarkCurrentGame() { DisableMenuItem(kThisGameItem); }

bool MasterRoom::IsGameOver() { return !state_ || state_->IsGameOver(); }

// Asks for confirmation only when a game is in progress and the caller has not waived it;
// answering No leaves that game untouched.
void MasterRoom::NewGame(bool skipConfirmation) {
  if (!IsGameOver() && !skipConfirmation &&
      ShowMessageBox(Text("SID_GENERIC_CONFIRMRESTART"), Text("SID_MASTER_MASTERMATCH"), MB_YESNO) == IDNO)
    return;
  if (!display_ || !game_)
    return;
  display_->StopAll();
  game_->NewGame();
}

int32_t MasterRoom::GetSaveDataSize() { return kMasterSnapshotSize; }

void MasterRoom::GetSaveData(uint8_t *blob) {
  if (blob && state_)
    state_->CopySnapshot(blob);
}

// Without a blob or a state the call is refused and nothing moves. A blob that Restore turns down
// is reported, and the snapshot and the queued step still follow, so RefusedLastSave is how a
// caller learns of it.
void MasterRoom::SetSaveData(const uint8_t *blob) {
  refusedSave_ = !state_ || !blob;
  if (refusedSave_)
    return;
  if (display_)
    display_->StopAll();
  refusedSave_ = !state_->Restore(blob, kMasterSnapshotSize);
  if (refusedSave_)
    ReportAssert("saved Master Match game refused", "masterroom", __LINE__);
  state_->TakeSnapshot();
  Continue(0);
}

// Parses into a local snapshot that is then dropped, so checking a blob leaves the running game
// alone.
bool MasterRoom::CheckSaveData(const uint8_t *blob) {
  MasterSnapshot snapshot;
  return ReadMasterSnapshot(blob, kMasterSnapshotSize, snapshot);
}

bool MasterRoom::PrepareSeatChange(int32_t seat, Player *newPlayer, bool) {
  if (seat > 1)
    return true;
  const bool newHuman = newPlayer && (newPlayer->GetSettings()->kind == kPerson ||
                                      newPlayer->GetSettings()->kind == kPersonWithOwnFace);
  // Notes a person giving way to a non-person, which includes an empty seat. SeatHuman asks the
  // shell about the seat's present occupant, so this has to run before the new player is seated.
  seatBecameComputer_ = SeatHuman(seat) && !newHuman;
  return true;
}

void MasterRoom::Resume(bool restart, int32_t) {
  if (restart) {
    NewGame(false);
    return;
  }
  if (!state_)
    return;
  if (seatBecameComputer_ && !state_->Board(1).codeSet)
    state_->MakeComputerCode(1, *game_, *this);
  // Cleared whether or not a code was made, so one seat change is acted on at most once.
  seatBecameComputer_ = 0;
  Refresh();
  // Only an idle script is given a step, so an animation or a step already under way is left to
  // finish.
  if (!Room::IsScriptBusy())
    Continue(0);
}

// The state_ test is needed because IsGameOver also answers true when there is no state.
bool MasterRoom::IsAtStartWithHumanToMove() { return IsGameOver() && state_ && state_->IsCurrentPlayerHuman(); }

bool MasterRoom::IsComputerToMove() const {
  return state_ && state_->GetCurrentPlayer() == 1 && MasterHost::IsPlayerComputer(1);
}

void MasterRoom::Continue(int ticks) {
  if (vokScript *script = GetScript())
    script->QueueState(1, ticks);
}

// State 1 is made the next state but gets no ticks, so the turn flow rests until something gives
// the script ticks, as ReportComment does for a silent seat.
void MasterRoom::WaitForCue() {
  if (vokScript *script = GetScript()) {
    script->SetNextState(1);
    script->ClearTicks();
  }
}

int MasterRoom::GetSpeed(int mode) {
  Shell *shell = GetProductShell();
  return shell ? shell->GetSpeed(mode) : 0;
}

void MasterRoom::Refresh() {
  if (display_)
    display_->Refresh();
}

bool MasterRoom::IsBoardShown(int board) { return display_ && display_->GetBoard(board)->IsShown(); }

// A comment whose seat has no character cues the script at once, so no step waits for a
// line nobody can say.
void MasterRoom::ReportComment(const MasterComment &comment, int cueTicks) {
  Shell *shell = GetProductShell();
  Player *speaker = shell ? shell->GetSeatPlayer(comment.seat) : nullptr;
  if (!speaker || !speaker->GetCharacter()) {
    if (GetScript())
      GetScript()->SetTicks(0);
    return;
  }
  const SituationReport report{comment.seat, comment.situation, comment.alternative, comment.mix,
                               comment.importance};
  shell->ReportSituation(&report, GetScript(), cueTicks, true);
}

void MasterRoom::StartWinAnimation() { Room::StartWinAnimation(GetScript(), 0, -1); }

void MasterRoom::ShowResult() {
  if (display_)
    display_->ShowResult();
}

void MasterRoom::ShowText(const char *text) { ShowMessageBox(text, Text("SID_MASTER_MASTERMATCH"), MB_OK); }

void MasterRoom::ShowMessage(const char *key) { ShowText(Text(key)); }

void MasterRoom::ShowLookAway(int firstPlayer, int secondPlayer) {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  char text[400];
  std::snprintf(text, sizeof text, Text("SID_MASTER_LOOKAWAY_FORMAT"), shell->GetPlayerName(firstPlayer),
                shell->GetPlayerName(secondPlayer));
  ShowText(text);
}

void MasterRoom::ShowNoDuplicatesError() { ShowMessage("SID_MASTER_NODUPLICATESERROR"); }

// Takes ownership of script. The room's state 1 is queued with -1 ticks so that it waits while the
// child runs; EndMasterChildScript later sets those ticks to 0 and the turn flow goes on. Without
// a room script the child could not run, so it is deleted.
void MasterRoom::RunChildScript(vokScript *script) {
  vokScript *room = GetScript();
  if (!room) {
    delete script;
    return;
  }
  room->QueueState(1, -1);
  room->SetScript(script);
}

void MasterRoom::CloseLid(int board) { RunChildScript(new MasterCloseLidScript(board)); }
void MasterRoom::OpenLids() { RunChildScript(new MasterOpenLidsScript); }

void MasterRoom::ShowLidsClosed() {
  for (int board = 0; board < 2 && display_; ++board)
    if (vokActor *lid = display_->GetBoard(board) ? display_->GetBoard(board)->GetLid() : nullptr)
      lid->SetCel(0);
}

void MasterRoom::RunDrop(int player, int board, int row, int position, int colour) {
  RunChildScript(new MasterPieceDropScript(player, board, row, position, colour));
}

void MasterRoom::PlayHandInSound() {
  if (Shell *shell = GetProductShell())
    shell->PlaySound(MasterLayout::kHandInSound, nullptr, 0, -1, -1, 0);
}

int MasterRoom::GetSelectedColour(int player) {
  return display_ && (player == 0 || player == 1) ? display_->GetPanel(player)->GetSelectedColor() : -1;
}

uint8_t *MasterRoom::GetSeatBlock(int seat) {
  Shell *shell = GetProductShell();
  Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr;
  return player ? player->GetGameSettings(kGameId) : nullptr;
}

void MasterRoom::WriteSeat(int seat) {
  Shell *shell = GetProductShell();
  if (Player *player = shell ? shell->GetSeatPlayer(seat) : nullptr)
    player->Write();
}

void MasterRoom::Debug(const char *text) { DebugPrintf("%s", text); }

Character *MasterRoom::GetTalkingCharacter() {
  Shell *shell = GetProductShell();
  const int current = state_ ? state_->GetCurrentPlayer() : -1;
  if (!shell || current < 0 || IsScriptBusy())
    return nullptr;
  return shell->GetCharacter(current);
}
