/*
 * Carries a game from set-up to the recorded result. SetUp builds or reuses the props and players,
 * the set-up dialog supplies a fleet record, and StartBattle queues the aiming state on the room's
 * script. From there control alternates with that script: EndAiming queues the next state,
 * StartFiring hangs the missile script on it, and CheckGameOver either returns to phase 1 or
 * records the result. The steps share turn_, phase_ and aimingOn_, with turn_ choosing whose fleet
 * or shots are being entered. SetUp must come first, because several steps use its objects without
 * a null test.
 */
#include "battleships/BattleShipsTable.h"
#include "battleships/BSScoreDialog.h"
#include "battleships/BattleAnimation.h"
#include "battleships/BattleBoard.h"
#include "battleships/BattleButtons.h"
#include "battleships/BattlePDA.h"
#include "battleships/BattlePiece.h"
#include "battleships/BattlePlayer.h"
#include "battleships/BattlePowerCell.h"
#include "battleships/BattleSetupDialog.h"
#include "battleships/BattleShellCalls.h"
#include "battleships/BattleStatusText.h"
#include "battleships/MissileFiringScript.h"
#include "battleships/RoomBattleShips.h"
#include "battleships/rules/BattleGeometry.h"
#include "battleships/rules/BattleVolley.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/trace.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"
#include "voklib/voktext.h"

#include <initializer_list>

#include <cstring>

BattleShipsTable *gBattleShipsTable = nullptr;

namespace {
const int kBoardView = 28001, kBoardPriority = 120;
const int kCellTwoView = 28002, kCellOneView = 28003, kStatusPanelView = 28823;
const int kLeftLauncherView = 28779, kRightLauncherView = 28778;
const int kClearAllView = 28774, kFireView = 28775;
const int kTargetSplashView = 28804, kFleetHitView = 28805, kFleetSplashView = 28806;
const int kFireCommand = 3007002, kClearAllCommand = 3007003;
const int kOpeningSound = 3007051, kScorePicture = 3000263;
const int kStatusFont = 18;
const int kAimingState = 2, kComputerAimsState = 3, kFireState = 4;

// Null while there is no room, so callers test the result before queueing a state on it.
vokScript *RoomScript() { return gRoomBattleShips ? gRoomBattleShips->GetScript() : nullptr; }

void EnableSave(bool enabled) {
  if (gRoomBattleShips)
    gRoomBattleShips->EnableSaveMenuItem(enabled);
}

void EnableCommand(int command, bool enabled) {
  if (gRoomBattleShips)
    gRoomBattleShips->EnableMenuItem(command, enabled);
}

vokProp *NewProp(int view, int x, int y, int priority) {
  vokProp *prop = new vokProp;
  prop->Init(view, x, y, priority, -1);
  return prop;
}

// The button starts disabled; EnableFire and EnableClearAll switch it on later together with its
// menu command.
template <class Button> Button *NewButton(int view, int x, int y, int priority) {
  Button *button = new Button;
  button->Init(view, x, y, priority, -1);
  button->SetCels(0, 1, 2, 0);
  button->Disable();
  return button;
}

// A missing application, ini file or key counts as off.
bool SettingsSwitch(const char *key) {
  VIniFile *ini = gApplication ? gApplication->GetIniFile() : nullptr;
  return ini && ini->GetInt(key, 0) != 0;
}

// The heading needs one integer placeholder, for the ships afloat. Without `grid` it is the whole
// output.
void TraceSide(const BattlePlayer *player, const char *heading, bool grid) {
  const BattleSide &side = player->Side();
  DebugPrintf(heading, side.ShipsAfloat());
  if (!grid)
    return;
  DebugPrintf("\n   0  1  2  3  4  5  6  7  8  9\n +-------------------------------\n");
  for (int y = 0; y < 10; ++y) {
    char line[64];
    int at = std::snprintf(line, sizeof line, "%i|", y);
    for (int x = 0; x < 10; ++x) {
      // The grid is indexed column first, while the trace prints row by row. A ship number or
      // state outside its letter table prints as '.' or as state 0 instead of reading past the
      // table. A row such as "3|" plus ten cells of three characters takes 32 of the 64 bytes.
      const BattleCell &cell = side.OwnGrid()[x][y];
      at += std::snprintf(line + at, sizeof line - size_t(at), " %c%c",
                          cell.ship >= 0 && cell.ship < kBattleShips ? kBattleShipLetter[cell.ship] : '.',
                          kBattleStateLetter[cell.state >= 0 && cell.state <= 4 ? cell.state : 0]);
    }
    DebugPrintf("%s\n", line);
  }
  DebugPrintf("\n\n");
}
} // namespace

BattleShipsTable::BattleShipsTable() { gBattleShipsTable = this; }

BattleShipsTable::~BattleShipsTable() {
  DeleteEffectProps();
  for (vokProp *prop : {launchers_[0], launchers_[1], missiles_[0], missiles_[1]})
    delete prop;
  delete statusText_;
  delete statusPanel_;
  delete cellOne_;
  delete cellTwo_;
  delete clearAllButton_;
  delete fireButton_;
  delete playerOne_;
  delete playerTwo_;
  delete setupDialog_;
  delete board_;
  if (scoreDialog_)
    scoreDialog_->Dispose();
  // A newer table may have taken over the global, which then has to stay.
  if (gBattleShipsTable == this)
    gBattleShipsTable = nullptr;
}

// Asks about seat 1 alone; seat 0 is taken to be human in either kind of game.
bool BattleShipsTable::IsTwoHumans() const { return battleshell::IsHuman(1); }

// Can run again for another game: existing objects are kept and initialized anew, and `new` is
// reached just where a pointer is null. What must hold for a reused object, such as a disabled
// button or a hidden missile, is therefore set outside the creation branches.
void BattleShipsTable::SetUp() {
  placing_ = true;
  EnableSave(false);
  if (!board_)
    board_ = new BattleBoard;
  board_->Init(kBoardView, 0, 0, kBoardPriority, -1);
  board_->SetCel(0);
  board_->Show();
  const int front = kBoardPriority + 1;
  if (!cellTwo_)
    cellTwo_ = new BattlePowerCell(3);
  if (!cellOne_)
    cellOne_ = new BattlePowerCell(2);
  // Cell two stands on the left at 152 and cell one on the right at 424, so player one's missile
  // count appears on the right.
  cellTwo_->Init(kCellTwoView, 152, 94, front, -1);
  cellOne_->Init(kCellOneView, 424, 94, front, -1);
  for (BattlePowerCell *cell : {cellTwo_, cellOne_}) {
    cell->SetScript(nullptr);
    cell->SetCel(0);
    cell->Show();
  }
  if (!statusPanel_)
    statusPanel_ = new vokView;
  statusPanel_->Init(kStatusPanelView, 255, 37, front, -1);
  statusPanel_->SetCel(0);
  statusPanel_->Show();
  if (!statusText_) {
    statusText_ = new BattleStatusText;
    statusText_->Attach();
  }
  statusText_->SetFont(kStatusFont);
  // The text is laid out from the panel's own measures, so the panel must have been initialized
  // and given its cel before this.
  statusText_->SetPosition(statusPanel_->GetLeft() + 7, statusPanel_->GetTop() - 4);
  statusText_->SetTextWidth(statusPanel_->GetWidth() - 10);
  statusText_->SetTextHeight(statusPanel_->GetHeight());
  statusText_->SetText("");
  statusText_->SetAlignment(0x30);
  statusText_->SetPriority(kBoardPriority + 2);
  statusText_->Hide();
  for (int side = 0; side < 2; ++side) {
    if (!launchers_[side])
      launchers_[side] = new vokProp;
    launchers_[side]->Init(side ? kRightLauncherView : kLeftLauncherView, side ? 437 : 27, 235, kBoardPriority + 100, -1);
    launchers_[side]->SetScript(nullptr);
    launchers_[side]->SetCel(0);
    launchers_[side]->Show();
    if (!missiles_[side]) {
      missiles_[side] = new vokProp;
      missiles_[side]->Attach();
    }
    missiles_[side]->Hide();
  }
  // The effect props follow the current options, so a later SetUp can add or remove them. Users of
  // their getters must expect null.
  if (battleshell::AnimationsShown())
    CreateEffectProps();
  else
    DeleteEffectProps();
  if (!playerOne_)
    playerOne_ = new BattlePlayer;
  if (!playerTwo_)
    playerTwo_ = new BattlePlayer;
  playerOne_->Init(0);
  playerTwo_->Init(1);
  playerOne_->SetMissileCell(cellOne_);
  playerTwo_->SetMissileCell(cellTwo_);
  // These are second pointers to the same two players, indexed by turn_. The destructor deletes
  // the players through playerOne_ and playerTwo_, so aiming_ must not be deleted as well.
  aiming_[0] = playerOne_;
  aiming_[1] = playerTwo_;
  turn_ = 0;
  aimingOn_ = false;
  if (!clearAllButton_) {
    clearAllButton_ = NewButton<BattleClearAllButton>(kClearAllView, 236, 407, front);
    clearAllButton_->SetHotkey(8);
    clearAllButton_->SetHotkey2(22); // the Backspace key as the window posts it
  }
  clearAllButton_->Disable();
  clearAllButton_->Show();
  EnableCommand(kClearAllCommand, false);
  if (!fireButton_) {
    fireButton_ = NewButton<BattleFireButton>(kFireView, 325, 407, front);
    fireButton_->SetHotkey(' ');
    fireButton_->SetPixelHitTest(true);
    fireButton_->SetHitByte(0x80);
  }
  fireButton_->Disable();
  fireButton_->Show();
  EnableCommand(kFireCommand, false);
  gridTrace_ = SettingsSwitch("BattleOutputGrid");
  evalTrace_ = SettingsSwitch("BattleOutputEval");
  phase_ = 0;
}

// Fills in what is missing and keeps the rest, so repeated calls make no duplicates. The smoke
// props get no view here, while the three splash and hit props do.
void BattleShipsTable::CreateEffectProps() {
  for (int side = 0; side < 2; ++side)
    if (!smokes_[side]) {
      smokes_[side] = new vokProp;
      smokes_[side]->Attach();
      smokes_[side]->Hide();
    }
  if (!targetSplash_)
    targetSplash_ = NewProp(kTargetSplashView, 0, 0, 118);
  if (!fleetHit_)
    fleetHit_ = NewProp(kFleetHitView, 0, 0, 118);
  if (!fleetSplash_)
    fleetSplash_ = NewProp(kFleetSplashView, 0, 0, 118);
  for (vokProp *prop : {targetSplash_, fleetHit_, fleetSplash_})
    prop->Hide();
}

// Each pointer is nulled after its delete, which makes a second call harmless and lets
// CreateEffectProps build the prop again.
void BattleShipsTable::DeleteEffectProps() {
  for (vokProp *&prop : smokes_) {
    delete prop;
    prop = nullptr;
  }
  // The list holds the members' addresses because an initializer list copies its elements: nulling
  // a copied pointer would leave the member dangling.
  for (vokProp **prop : {&targetSplash_, &fleetHit_, &fleetSplash_}) {
    delete *prop;
    *prop = nullptr;
  }
}

// One dialog serves both fleets of a two-player game. Resetting the ships before Show keeps the
// second player from seeing where the first one put theirs.
void BattleShipsTable::ShowSetupDialog() {
  if (!setupDialog_) {
    setupDialog_ = new BattleSetupDialog;
    setupDialog_->Attach();
  }
  setupDialog_->PlaceAllShipsDefault();
  setupDialog_->Show();
}

// `record` must have room for kBattleFleetRecordSize bytes. Each ship takes five: type,
// orientation, column, row and one left at zero. Ship 2, turned, at column 3 and row 7 gives 2, 1,
// 3, 7 in bytes 10 to 13. Without a dialog the record stays zero.
void BattleShipsTable::GetFleetRecord(uint8_t *record) const {
  std::memset(record, 0, kBattleFleetRecordSize);
  if (!setupDialog_)
    return;
  for (int k = 0; k < kBattleShips; ++k) {
    const BattleSetupShip *ship = setupDialog_->GetShip(k);
    record[5 * k] = uint8_t(k);
    record[5 * k + 1] = uint8_t(ship->GetOrientation());
    record[5 * k + 2] = uint8_t(ship->GetLocationX());
    record[5 * k + 3] = uint8_t(ship->GetLocationY());
  }
}

void BattleShipsTable::ShowWaitingFor(int seat) {
  char line[256];
  battleshell::Format(line, sizeof line, "SID_BATTLING_WAITING_FORMAT", battleshell::PlayerName(seat));
  ShowStatus(line, 2);
}

// The text names the shooter first and the target second; 1 - aimingSeat turns seat 0 into 1 and
// seat 1 into 0.
void BattleShipsTable::ShowSetYourShots(int aimingSeat) {
  char line[256];
  battleshell::Format(line, sizeof line, "SID_BATTLING_SETYOURSHOTS_FORMAT", battleshell::PlayerName(aimingSeat),
                      battleshell::PlayerName(1 - aimingSeat));
  ShowStatus(line, 2);
}

// With two humans this runs twice. The first call, at turn_ 0, stores player one's fleet, sets
// turn_ to 1 and reopens the dialog; the second stores player two's and starts the battle. Against
// the computer one call does both, with player two's fleet placed at random. The record has to be
// read before ShowSetupDialog, which moves the ships back to their default places.
void BattleShipsTable::AcceptFleet() {
  uint8_t fleet[kBattleFleetRecordSize];
  GetFleetRecord(fleet);
  if (IsTwoHumans()) {
    // GetAimingPlayer follows turn_, so the fleet must be handed over before turn_ changes below,
    // or it would go to the other player.
    GetAimingPlayer()->SetFleet(fleet);
    if (turn_ == 0) {
      turn_ = 1;
      ShowWaitingFor(1);
      ShowSetupDialog();
      SetReadyForMessages(true);
    } else {
      HideStatus();
      StartBattle();
    }
    return;
  }
  playerOne_->SetFleet(fleet);
  playerTwo_->PlaceFleetRandomly();
  StartBattle();
}

void BattleShipsTable::StartBattle() {
  EnableSave(false);
  // Two humans share this screen, so player one's ships are shown just in a game against the
  // computer.
  if (!IsTwoHumans())
    playerOne_->ShowAfloatShips();
  vokScript *script = RoomScript();
  if (script)
    script->QueueState(kAimingState, -1);
  if (!battleshell::HardDiskMode()) {
    battleshell::PlaySound(kOpeningSound);
    // In either branch one script of the pair is given the room's script and its partner gets
    // null. Keep that split when changing the pairs.
    launchers_[0]->SetScript(new BattleAnimation(0, 0, script));
    launchers_[1]->SetScript(new BattleAnimation(1, 0, nullptr));
  } else {
    cellTwo_->SetScript(new BattlePowerCellScript(0, 6, 10, nullptr));
    cellOne_->SetScript(new BattlePowerCellScript(0, 6, 10, script));
  }
  if (statusText_) {
    statusText_->SetText(battleshell::Text("SID_BATTLING_GETREADY"));
    statusText_->Flash(0);
  }
  phase_ = 1;
}

void BattleShipsTable::RefreshSavedRecord() {
  if (gRoomBattleShips)
    gRoomBattleShips->RefreshSavedRecord();
}

// Begins a round with player one. In a two-player game player one's panel shows its ships and
// player two's does not. turn_ goes back to 0 before the saved record is refreshed, because
// SaveState writes turn_ into the record.
void BattleShipsTable::StartAimingTurn() {
  HideStatus();
  if (IsTwoHumans()) {
    playerOne_->RefreshAimGrid();
    RefreshPanels(true, false);
    ShowSetYourShots(0);
    turn_ = 0;
  } else if (battleshell::Options().miniGrids) {
    RefreshPanels(true, false);
  }
  EnableSave(true);
  RefreshSavedRecord();
  aimingOn_ = true;
  UpdateMissileCells();
}

// Closes one player's aiming. With two humans the call at turn_ 0 opens aiming for player two, and
// the call at turn_ 1 queues the firing state. Against the computer the single call queues the
// state in which the computer aims. Fire and Clear All go off first, so the finished salvo can't
// be changed through them.
void BattleShipsTable::EndAiming() {
  EnableFire(false);
  EnableClearAll(false);
  aimingOn_ = false;
  EnableSave(false);
  ShowWaitingFor(1);
  vokScript *script = RoomScript();
  if (IsTwoHumans()) {
    if (turn_ == 0) {
      playerTwo_->RefreshAimGrid();
      RefreshPanels(false, true);
      ShowSetYourShots(1);
      turn_ = 1;
      aimingOn_ = true;
      EnableSave(true);
      RefreshSavedRecord();
      cellOne_->ShowMissiles(playerTwo_->GetMissilesLeft());
      UpdateMissileCells();
      // UpdateMissileCells has just put player one's count into cell one, so player two's count is
      // written again while player two aims.
      cellOne_->ShowMissiles(playerTwo_->GetMissilesLeft());
      SetReadyForMessages(true);
    } else if (script) {
      script->QueueState(kFireState, 0);
    }
    return;
  }
  if (script)
    script->QueueState(kComputerAimsState, 10);
}

// False before SetUp has made both players; after that both target lists must be full.
bool BattleShipsTable::AreSalvosReady() const {
  return playerOne_ && playerTwo_ && playerOne_->IsTargetListFull() && playerTwo_->IsTargetListFull();
}

void BattleShipsTable::StartFiring() {
  if (vokScript *script = RoomScript())
    script->SetScript(new MissileFiringScript);
  phase_ = 2;
}

// SaveState includes phase_, which StartFiring set to 2, so a record written here carries that
// phase. CheckGameOver sets it back to 1 if the battle goes on.
void BattleShipsTable::FiringDone() {
  TraceGrids();
  EnableSave(true);
  RefreshSavedRecord();
  if (vokScript *script = RoomScript())
    script->SetTicks(0);
}

// Returns false and goes back to phase 1 while the battle is undecided. A call that finds it
// decided adds the game to the players' statistics, so it must be made once per finished game.
// Both players must exist.
bool BattleShipsTable::CheckGameOver() {
  const BattleResult result = GetBattleResult(playerOne_->Side(), playerTwo_->Side());
  if (result == BATTLE_ONGOING) {
    phase_ = 1;
    return false;
  }
  if (IsTwoHumans())
    RefreshPanels(false, false);
  else
    playerOne_->RefreshAimGrid(true);
  RecordResult(result);
  vokScript *script = RoomScript();
  if (playerTwo_->ShipsAfloat() == 0 && !IsTwoHumans() && gRoomBattleShips)
    gRoomBattleShips->StartWinAnimation(script, 0, -1);
  else if (script)
    script->SetTicks(0);
  return true;
}

// Counts the game for each human seat that has a settings block. Results are seat numbers plus
// one: with result 2, seat 1 gets a win and seat 0 does not, and a tie is passed separately.
void BattleShipsTable::RecordResult(int result) {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  for (int seat = 0; seat < 2; ++seat) {
    if (!battleshell::IsHuman(seat))
      continue;
    Player *player = shell->GetSeatPlayer(seat);
    uint8_t *block = player ? player->GetGameSettings(battleshell::kGameId) : nullptr;
    if (!block)
      continue;
    BattleSettings s = ReadBattleSettings(block);
    CountBattleGame(s, result == seat + 1, result == BATTLE_TIE);
    // Only the statistics change: the options keep their stored bytes.
    uint8_t copy[kBattleBlockSize];
    std::memcpy(copy, block, sizeof copy);
    WriteBattleSettings(s, copy);
    // Bytes 12 to 23 are the statistics. Copying that range alone keeps whatever
    // WriteBattleSettings did to the other bytes of the copy out of the player's block.
    std::memcpy(block + 12, copy + 12, 12);
    player->Write();
  }
}

// Replaces a dialog that is still open. The table keeps the pointer and disposes of the dialog
// later, so the caller must not do so.
BSScoreDialog *BattleShipsTable::ShowScoreDialog(bool endOfGame) {
  if (scoreDialog_)
    scoreDialog_->Dispose();
  scoreDialog_ = new BSScoreDialog;
  scoreDialog_->SetPicture(kScorePicture, 0);
  scoreDialog_->CreateControls();
  scoreDialog_->Center(0, 0);
  scoreDialog_->ShowResult();
  scoreDialog_->SetEndOfGame(endOfGame);
  return scoreDialog_;
}

// Nulling the pointer after Dispose keeps the destructor and the next ShowScoreDialog from
// disposing of the same dialog twice.
void BattleShipsTable::CloseScoreDialogIfDismissed() {
  if (scoreDialog_ && scoreDialog_->IsDismissed()) {
    scoreDialog_->Dispose();
    scoreDialog_ = nullptr;
  }
}

void BattleShipsTable::ClearBoard() {
  if (playerOne_)
    playerOne_->HideAllShips();
}

// Can be called at whatever step the game has reached, so the table's pointers are tested before
// use. Cycles and scripts on the props go first, then the script of the room script's child, and
// the room's own script last.
void BattleShipsTable::StopAll() {
  Shell *shell = GetProductShell();
  if (shell) {
    shell->SilenceCharacters();
    shell->StopAllShellSounds(false);
  }
  for (vokProp *prop : {targetSplash_, fleetHit_, fleetSplash_})
    if (prop) {
      prop->SetCycle(nullptr);
      prop->Hide();
    }
  if (statusText_)
    statusText_->SetCycle(nullptr);
  for (BattlePlayer *player : {playerOne_, playerTwo_})
    if (player)
      for (int type = 0; type < kBattleShips; ++type)
        player->GetPiece(type)->SetCycleAll(nullptr);
  // The casts give the list a single element type, vokProp *. Cells and launchers lose their
  // scripts but stay visible, unlike the missiles and smoke below.
  for (vokProp *prop : {static_cast<vokProp *>(cellOne_), static_cast<vokProp *>(cellTwo_), launchers_[0], launchers_[1]})
    if (prop)
      prop->SetScript(nullptr);
  for (vokProp *prop : {missiles_[0], missiles_[1], smokes_[0], smokes_[1]})
    if (prop) {
      prop->SetScript(nullptr);
      prop->Hide();
    }
  if (vokScript *script = RoomScript()) {
    if (script->GetChild())
      script->GetChild()->SetScript(nullptr);
    script->SetScript(nullptr);
  }
}

// `record` must hold kBattleRecordSize bytes; it stays zero when the players do not exist yet.
void BattleShipsTable::SaveState(uint8_t *record) const {
  std::memset(record, 0, kBattleRecordSize);
  if (playerOne_ && playerTwo_)
    WriteBattleRecord(playerOne_->Side(), playerTwo_->Side(), turn_, phase_, record);
}

// The record is checked before anything is written, so a refusal leaves the running game as it
// was. Only the two sides are taken from it: play resumes with player one aiming, in phase 1 and
// with no targets set, whatever turn and phase were stored.
bool BattleShipsTable::RestoreState(const uint8_t *record, size_t size) {
  if (!playerOne_ || !playerTwo_ || !BattleRecordIsValid(record, size))
    return false;
  ReadBattleRecord(record, size, playerOne_->Side(), playerTwo_->Side());
  for (int side = 0; side < 2; ++side) {
    vokProp *launcher = launchers_[side];
    // No opening animation runs here, so each launcher is put straight at the end of its path.
    // With a path of 12 points that is cel 11 at point 11.
    const int last = BattleGeometry::PathLength(side) - 1;
    const BattleGeometry::Point p = BattleGeometry::PathPoint(side, last);
    launcher->SetView(side ? kRightLauncherView : kLeftLauncherView);
    launcher->SetCel(last);
    launcher->SetPosition(p.x, p.y);
    launcher->Show();
  }
  playerOne_->ClearAllTargets();
  playerTwo_->ClearAllTargets();
  playerOne_->RefreshAimGrid(false);
  playerOne_->HideAllShips();
  playerTwo_->HideAllShips();
  if (!IsTwoHumans())
    playerOne_->ShowAfloatShips();
  turn_ = 0;
  phase_ = 1;
  UpdateMissileCells();
  if (vokScript *script = RoomScript())
    script->QueueState(kAimingState, 0);
  TraceGrids();
  return true;
}

void BattleShipsTable::QuietMiniPanels() {
  if (!IsTwoHumans())
    RefreshPanels(false, false);
}

void BattleShipsTable::TraceGrids() const {
  if (!playerOne_ || !playerTwo_)
    return;
  TraceSide(playerOne_, "Player One: (%i ships left)\n", gridTrace_);
  TraceSide(playerTwo_, "PlayerTwo: (%i ships left)\n", gridTrace_);
}

void BattleShipsTable::UpdateMissileCells() {
  if (playerOne_ && cellOne_)
    cellOne_->ShowMissiles(playerOne_->GetMissilesLeft());
  if (playerTwo_ && cellTwo_)
    cellTwo_->ShowMissiles(playerTwo_->GetMissilesLeft());
}

void BattleShipsTable::SetReadyForMessages(bool ready) {
  readyForMessages_ = ready;
  DebugPrintf(ready ? "BATTLESHIPS: ready for messages\n" : "BATTLESHIPS: NOT ready for messages\n");
}

void BattleShipsTable::ShowStatus(const char *text, int flashMode) {
  if (!statusText_)
    return;
  // A scrolling line keeps its whole text: the scrolling shows it piece by piece.
  if (flashMode == 2)
    statusText_->SetText(text);
  else
    statusText_->SetTextToFit(text);
  // The text has to be in place before this call, since the scrolling cycle copies it once, when
  // it is created.
  statusText_->Flash(flashMode);
}

void BattleShipsTable::HideStatus() {
  if (statusText_)
    statusText_->Hide();
}

// The button and its menu command have to change together, or the menu would still offer what the
// button refuses. EnableClearAll keeps the same rule.
void BattleShipsTable::EnableFire(bool enabled) {
  if (fireButton_)
    fireButton_->SetEnabled(enabled);
  EnableCommand(kFireCommand, enabled);
}

void BattleShipsTable::EnableClearAll(bool enabled) {
  if (clearAllButton_)
    clearAllButton_->SetEnabled(enabled);
  EnableCommand(kClearAllCommand, enabled);
}

// The flags belong to player one and player two, whoever's turn it is: (false, true) shows player
// two's ships and hides player one's. Before SetUp, or for a player without a panel, nothing
// happens.
void BattleShipsTable::RefreshPanels(bool firstWithShips, bool secondWithShips) {
  if (aiming_[0] && aiming_[0]->GetPDA())
    aiming_[0]->GetPDA()->Refresh(firstWithShips);
  if (aiming_[1] && aiming_[1]->GetPDA())
    aiming_[1]->GetPDA()->Refresh(secondWithShips);
}
