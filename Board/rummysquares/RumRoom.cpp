/*
 * Ties the game to the shell. The constructor publishes the room and gives the rules their hooks,
 * Init builds the state, turn driver, computer player and display, and the destructor takes them
 * down. Menu commands go to the turn driver, while saving and restoring copy the state record to
 * and from a blob. Turn steps run through the room's script, so code here queues a step rather
 * than playing a turn.
 */
#include "rummysquares/RumRoom.h"
#include "rummysquares/RumDisplay.h"
#include "rummysquares/RumGame.h"
#include "rummysquares/RumObjects.h"
#include "rummysquares/RumRoomScript.h"
#include "rummysquares/RumSettingsHelpText.h"
#include "rummysquares/RumTexts.h"
#include "rummysquares/rules/RumAI.h"
#include "rummysquares/rules/RumHost.h"
#include "rummysquares/rules/RumRecords.h"
#include "rummysquares/rules/RumState.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/GettingStartedDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"

#include <cstring>

// Null outside the room's life and, except for gRumRoom, until Init has run, which is why users
// test them before use.
RumRoom *gRumRoom = nullptr;
RumState *gRumState = nullptr;
RumGame *gRumGame = nullptr;
RumAI *gRumAI = nullptr;
RumDisplay *gRumDisplay = nullptr;

namespace {
const int kGameMenu = 3016001, kPassItem = 3016002, kSubmitItem = 3016003, kResetItem = 3016004;
const int kSeatX[4] = {23, 13, 530, 520}, kSeatY[4] = {320, 10, 10, 180};
const int kPlaqueDx[4] = {-112, 86, -24, -24};

int Players() {
  Shell *shell = GetProductShell();
  return shell ? shell->CountSeatedPlayers() : 0;
}
bool Human(int seat) {
  Shell *shell = GetProductShell();
  return shell && shell->IsPlayerHuman(seat);
}
bool Empty(int seat) {
  Shell *shell = GetProductShell();
  // Without a shell a seat counts as empty, in line with Human returning false and Players
  // returning 0.
  return !shell || shell->IsPlayerEmpty(seat);
}
uint8_t *Settings() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetMainPlayerGameSettings(RUM_GAME_ID) : nullptr;
}
void Report(const char *expression, const char *source, int line) { ReportAssert(expression, source, line); }
} // namespace

RumRoom::RumRoom() {
  gRumRoom = this;
  gRumState = nullptr;
  gRumGame = nullptr;
  gRumAI = nullptr;
  gRumDisplay = nullptr;
  // The hooks are set in the constructor so that they are in place before Init creates the rules
  // objects.
  RumHost::Hooks hooks;
  hooks.random = RandomNumber;
  hooks.report = Report;
  hooks.numPlayers = Players;
  hooks.isHuman = Human;
  hooks.isEmpty = Empty;
  hooks.settings = Settings;
  hooks.text = GetShellString;
  RumHost::Set(hooks);
}

RumRoom::~RumRoom() {
  SetScript(nullptr); // nothing may run a turn on objects being deleted
  gRumRoom = nullptr;
  delete gRumState;
  gRumState = nullptr;
  delete gRumGame;
  gRumGame = nullptr;
  delete gRumAI;
  gRumAI = nullptr;
  delete gRumDisplay;
  gRumDisplay = nullptr;
  // Reset last, so the hooks still work while the objects above are being deleted.
  RumHost::Reset();
}

bool RumRoom::Init() {
  const bool ok = BoardRoom::Init();
  gRumState = new RumState;
  gRumState->Setup();
  gRumGame = new RumGame;
  gRumGame->Init();
  // The computer player takes a reference to the state, so the state has to be created first.
  gRumAI = new RumAI(*gRumState);
  gRumAI->Init();
  gRumDisplay = new RumDisplay;
  gRumDisplay->Init();
  SetScript(new RumRoomScript);
  if (GetScript())
    GetScript()->ClearTicks();
  gRumState->Init();
  OpenGettingStarted(false, true);
  // Comes last because its first step needs the script, the state and the display; without them it
  // would return or leave the tiles undrawn.
  gRumGame->NewGame();
  return ok;
}

void RumRoom::ButtonPressed(int id) {
  if (gRumDisplay)
    gRumDisplay->ButtonPressed(id);
}

bool RumRoom::BuildMenus() {
  Shell *shell = GetProductShell();
  // A missing shell or a width of zero or less falls back to 85.
  const int width = shell ? shell->GetMenuButtonWidth(shell->GetGameMenuButtonView()) : 0;
  AddMenuButton(kGameMenu, width > 0 ? width : 85, shellmenu::kGameOptionsMenu);
  return BoardRoom::BuildMenus();
}

void RumRoom::HandleMenuCommand(int command, int menuId) {
  // While the script is busy, even this game's own commands go to the base class, so no turn is
  // changed in the middle of an animation or remark.
  if (!gRumGame || !gRumState || IsScriptBusy() || (command != kPassItem && command != kSubmitItem && command != kResetItem)) {
    BoardRoom::HandleMenuCommand(command, menuId);
    return;
  }
  if (!gRumState->IsCurrentPlayerHuman() || gRumState->IsGameOver())
    return;
  if (command == kPassItem)
    gRumGame->Pass();
  else if (command == kSubmitItem)
    gRumGame->Submit();
  else
    gRumGame->Reset();
}

void RumRoom::MarkCurrentGame() { DisableMenuItem(kRumBase); }

// True also for a game still at its start, so NewGame then restarts without asking.
bool RumRoom::IsGameOver() { return !gRumState || gRumState->IsAtStart(); }

void RumRoom::NewGame(bool skipConfirmation) {
  if (!IsGameOver() && !skipConfirmation &&
      ShowMessageBox(RumText("SID_GENERIC_CONFIRMRESTART"), RumText("SID_RUMMYSQUARES_RUMMYSQUARES"), MB_YESNO) ==
          IDNO)
    return;
  if (gRumDisplay)
    gRumDisplay->StopAll();
  if (gRumGame)
    gRumGame->NewGame();
}

int32_t RumRoom::GetSaveDataSize() { return RUM_RECORD_SIZE; }

void RumRoom::GetSaveData(uint8_t *blob) {
  RumState *state = gRumState;
  if (!blob || !state)
    return;
  // The copy starts from state->saved rather than the live record; passes, board and, below, the
  // rack are then brought up to date.
  RumStateRecord copy = state->saved;
  copy.passes = state->record.passes;
  std::memcpy(copy.board, state->GetBoard().cells, sizeof copy.board);
  // Once tiles have been added to the board, the rack stays as saved has it. Otherwise the
  // person's present arrangement is stored with it.
  if (!state->HasAddedTiles()) {
    const RumRack &rack = state->GetWorkingRack();
    for (int i = 0; i < RUM_RACK_NUMCELLS; ++i) {
      copy.rack[i] = rack.cells[i];
      int x, y;
      // The range test guards the index into copy.tiles; an empty cell is copied above but has no
      // tile to place.
      if (rack.cells[i] >= 0 && rack.cells[i] < RUM_NUM_TILES && rack.GetTilePosition(rack.cells[i], x, y)) {
        copy.tiles[rack.cells[i]].x = x;
        copy.tiles[rack.cells[i]].y = y;
      }
    }
  }
  state->saved = copy;
  // The caller must provide a blob with room for the whole record.
  std::memcpy(blob, &copy, sizeof copy);
}

void RumRoom::SetSaveData(const uint8_t *blob) {
  RumState *state = gRumState;
  if (!state)
    return;
  RumStateRecord read;
  // The blob is checked into a local record, so a refused one leaves the game in progress
  // untouched.
  refusedSave_ = !CheckRumRecord(blob, RUM_RECORD_SIZE, state->GetNumPlayers(), &read);
  if (refusedSave_) {
    ReportAssert("saved Rummy Squares game refused", "Board/rummyCubesRoom", __LINE__);
    return;
  }
  if (gRumDisplay)
    gRumDisplay->StopAll();
  if (gRumGame)
    gRumGame->ForgetRemark();
  state->record = read;
  state->LoadBoard();
  state->ResetWorkingBoard();
  state->ResetWorkingRack();
  if (gRumDisplay) {
    gRumDisplay->HideTiles();
    gRumDisplay->SetUpTiles();
    gRumDisplay->UpdateSeats();
  }
  QueueTurnStep(0);
}

// Checks against the number of seats in the saved table, not the players seated now, and keeps no
// decoded record.
bool RumRoom::CheckSaveDataFor(const uint8_t *blob, const SavedTable &table) {
  return CheckRumRecord(blob, RUM_RECORD_SIZE, table.SeatedCount(), nullptr);
}

void RumRoom::Resume(bool restart, int32_t) {
  if (restart) {
    NewGame(false);
    return;
  }
  if (gRumDisplay)
    gRumDisplay->UpdateSeats();
  // A busy script is left alone, as a step queued now could cut into what it is doing.
  if (!IsScriptBusy())
    QueueTurnStep(0);
}

void RumRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddParagraph(RumText("SID_RUMMYSQUARES_GETTINGSTARTED1"), 0, 5);
    dialog->AddParagraph(RumText("SID_RUMMYSQUARES_GETTINGSTARTED2"), 1, 2);
    dialog->AddParagraph(RumText("SID_RUMMYSQUARES_GETTINGSTARTED3"), 2, 4);
    dialog->AddParagraph(RumText("SID_RUMMYSQUARES_GETTINGSTARTED4"), 3, 5);
  }
  BoardRoom::FillGettingStarted(dialog);
}

int32_t RumRoom::GetSeatX(int32_t seat) { return gRumDisplay && seat >= 0 && seat < 4 ? kSeatX[seat] : 0; }
int32_t RumRoom::GetSeatY(int32_t seat) { return gRumDisplay && seat >= 0 && seat < 4 ? kSeatY[seat] : 0; }
// Seat 1 gives 13 + 86 = 99; a seat outside 0 to 3 gives 0.
int32_t RumRoom::GetPlaqueX(int32_t seat) { return GetSeatX(seat) + (seat >= 0 && seat < 4 ? kPlaqueDx[seat] : 0); }

Character *RumRoom::GetTalkingCharacter() {
  Shell *shell = GetProductShell();
  if (!shell || !gRumState || gRumState->record.talkingSeat < 0)
    return nullptr;
  return shell->GetCharacter(gRumState->record.talkingSeat);
}

void RumRoom::SetTalkingSeat(int seat) {
  // Kept in the record, so GetTalkingCharacter reads it from there; a negative seat means that
  // nobody talks.
  if (gRumState)
    gRumState->record.talkingSeat = seat;
}

void RumRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  static const char *const kSkills[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                        "SID_GENERIC_SKILLEXPERT"};
  dialog->AddRadioGroupByIds(1, RumText("SID_GENERIC_SKILLLEVEL"), 30, 85, 200, 3, kSkills, -1);
  dialog->AddHelpBox(2, 30, 304, 400, 2, new RumSettingsHelpText);
  // The setting counts from 1 and the radio group from 0, so setting 3 selects choice 2;
  // ApplySettings adds the 1 back.
  dialog->SetRadioChoice(1, RumState::GetSkillSetting() - 1);
}

void RumRoom::ApplySettings(SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  const int choice = dialog->GetRadioChoice(1);
  // A choice outside the group leaves the stored skill unchanged.
  if (choice >= 0 && choice <= 2) {
    RumState::SetSkillSetting(choice + 1);
    if (Shell *shell = GetProductShell())
      shell->SaveMainPlayer();
  }
  if (!IsScriptBusy())
    QueueTurnStep(0);
  else if (gRumDisplay)
    gRumDisplay->UpdateSeats();
}
