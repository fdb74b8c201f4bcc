/*
 * Hosts the Hearts table: it creates and destroys the state, game, AI and display objects and
 * connects them to the shell's menus, saving and dialogs. Play advances through the room script,
 * whose state 1 calls HeartsGame::NextStep(); QueueStep() and RunScript() decide when that happens
 * next. Operations that replace the game stop the animations first, then change the state and let
 * a new step continue from it.
 */
#include "Demo/hearts/HeartsRoom.h"
#include "Demo/hearts/HeartsDisplay.h"
#include "Demo/hearts/HeartsGame.h"
#include "Demo/hearts/HeartsShellHost.h"
#include "Demo/hearts/HeartsStandingsDialog.h"
#include "Demo/hearts/HeartsTexts.h"
#include "Demo/hearts/rules/HeartsAI.h"
#include "Demo/hearts/rules/HeartsState.h"
#include "Demo/DemoShell.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "shell/samplermenutables.h"
#include "win32/msgbox.h"

// The constructor sets the first pointer; Init() creates the other four objects, which the room
// owns and deletes. Users test them for null, as they are empty before Init() and after the
// destructor.
HeartsRoom *heartsRoom = nullptr;
HeartsState *heartsState = nullptr;
HeartsGame *heartsGame = nullptr;
HeartsAI *heartsAI = nullptr;
HeartsDisplay *heartsDisplay = nullptr;

namespace {
constexpr const char *kUnit = "Demo/heartsroom";
constexpr int kReviewLastTrickCommand = 100032, kEndReplayCommand = 100034;
} // namespace

HeartsRoom::HeartsRoom() : host_(std::make_unique<HeartsShellHost>()) {
  heartsRoom = this;
  heartsState = nullptr;
  heartsGame = nullptr;
  heartsAI = nullptr;
  heartsDisplay = nullptr;
}

// The state was given a pointer to host_, which outlives it: members are destroyed after this body
// has run.
HeartsRoom::~HeartsRoom() {
  SetScript(nullptr); // no step may run on objects being deleted
  heartsRoom = nullptr;
  delete heartsState;
  heartsState = nullptr;
  delete heartsGame;
  heartsGame = nullptr;
  delete heartsAI;
  heartsAI = nullptr;
  delete heartsDisplay;
  heartsDisplay = nullptr;
  if (Shell *shell = GetProductShell())
    shell->SetWindowTitle(nullptr);
}

// The order follows the dependencies: the state needs the host, the AI needs the state, and the
// first step needs the display and the script in place. NewGame() therefore comes last.
bool HeartsRoom::Init() {
  const bool ok = DemoRoom::Init();
  heartsState = new HeartsState(host_.get());
  heartsState->Init();
  heartsGame = new HeartsGame;
  heartsGame->Init();
  heartsAI = new HeartsAI(heartsState);
  heartsAI->Init();
  heartsState->SetAI(heartsAI);
  heartsDisplay = new HeartsDisplay;
  heartsDisplay->Init();
  SetScript(new HeartsRoomScript);
  if (vokScript *script = GetScript())
    script->ClearTicks(); // state 0 never runs
  OpenGettingStarted(false, true);
  heartsGame->NewGame();
  return ok;
}

void HeartsRoomScript::HandleState() {
  // State 1 is the turn step; another state is reported and does not move the game.
  if (GetState() != 1) {
    ReportAssert("false", kUnit, 169);
    return;
  }
  if (heartsGame)
    heartsGame->NextStep();
}

// The turn step and child script are the sample base's, shared with the board games.
void HeartsRoom::QueueStep(int ticks) { QueueTurnStep(ticks); }

void HeartsRoom::RunScript(vokScript *script) { RunChildScript(script); }

bool HeartsRoom::HasChildScript() {
  vokScript *script = GetScript();
  return script && script->GetChild();
}

void HeartsRoom::ButtonPressed(int id) {
  if (heartsDisplay)
    heartsDisplay->HandleButton(id);
}

bool HeartsRoom::BuildMenus() {
  Shell *shell = GetProductShell();
  AddMenuButton(kGameMenu, shell ? shell->GetMenuButtonWidth(0) : 85, samplermenu::kGameOptionsMenu);
  return DemoRoom::BuildMenus();
}

void HeartsRoom::HandleMenuCommand(int command, int menuId) {
  if (command == kReviewLastTrickCommand) {
    // Before trick 2 there is no finished trick to show, so the command does nothing.
    if (heartsDisplay && heartsState && heartsState->GetTrickNumber() >= 2)
      heartsDisplay->HandleButton(HeartsDisplay::kLastTrickButton);
    return;
  }
  if (command == kEndReplayCommand) {
    if (heartsDisplay)
      heartsDisplay->HandleButton(HeartsDisplay::kReturnButton);
    return;
  }
  DemoRoom::HandleMenuCommand(command, menuId);
}

void HeartsRoom::MarkCurrentGame() { DisableMenuItem(kThisGameItem); }

void HeartsRoom::RefreshDisplay() {
  if (heartsDisplay)
    heartsDisplay->Refresh();
}

// Also true while nothing has been played yet, or without a state, so it tells whether there is a
// game in progress to lose.
bool HeartsRoom::IsGameOver() { return !heartsState || heartsState->IsNothingPlayedYet(); }

void HeartsRoom::NewGame(bool) {
  if (heartsDisplay) {
    heartsDisplay->StopAnimations();
    heartsDisplay->HideDialogs();
  }
  if (heartsGame)
    heartsGame->NewGame();
}

void HeartsRoom::GetSaveData(uint8_t *blob) {
  if (blob && heartsState)
    heartsState->GetSaveData(blob);
}

bool HeartsRoom::CheckSaveData(const uint8_t *blob) {
  std::string why;
  return blob && CheckHeartsSaveData(blob, kSaveSize, &why);
}

// Checks the whole blob before touching the game, so a refused save leaves the current one as it
// was and shows the reason. An accepted one ends replay mode, closes the panels and queues a step
// that picks up from the loaded record.
void HeartsRoom::SetSaveData(const uint8_t *blob) {
  refusal_.clear();
  if (!heartsState)
    return;
  if (!blob || !CheckHeartsSaveData(blob, kSaveSize, &refusal_)) {
    if (refusal_.empty())
      refusal_ = "no saved game";
    ReportAssert("saved Hearts game refused", kUnit, __LINE__);
    ShowMessageBoxEx((std::string(heartstext::Text(3103013)) + "\n" + refusal_).c_str(), heartstext::Text(3103000),
                     MB_OK, -1);
    return; // the game on the table goes on
  }
  // Moving cards belong to the old game, so they are stopped before the record is replaced.
  if (heartsDisplay)
    heartsDisplay->StopAnimations();
  std::string why;
  heartsState->SetSaveData(blob, kSaveSize, &why);
  SetReplaying(false);
  if (heartsDisplay) {
    heartsDisplay->PassPanel()->Hide();
    heartsDisplay->HideDialogs();
  }
  QueueStep(0);
}

void HeartsRoom::CardsChanged() {
  // While a script is busy the redraw is skipped, so cards in motion are not reset under it.
  if (!IsScriptBusy())
    RefreshDisplay();
}

void HeartsRoom::Resume(bool restart, int32_t) {
  if (restart) {
    NewGame(true);
    return;
  }
  if (heartsDisplay)
    heartsDisplay->Refresh();
  // A busy script is left to finish; queuing a step on top of it could advance the game too early.
  if (!IsScriptBusy())
    QueueStep(0);
}

void HeartsRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddClosingText(heartstext::Text(92));
    dialog->AddParagraph(heartstext::Text(3103048), 0, 4);
    dialog->AddParagraph(heartstext::Text(3103049), 1, 4);
  }
  // The sample base would add a second closing text over this one.
}

int32_t HeartsRoom::GetSeatX(int32_t seat) {
  HeartsSeatLayout L;
  // An unknown seat or a missing display or layout gives 0.
  return seat >= 0 && seat <= 3 && heartsDisplay && HeartsDisplay::GetSeatLayout(seat, &L) ? L.characterX : 0;
}

int32_t HeartsRoom::GetSeatY(int32_t seat) {
  HeartsSeatLayout L;
  return seat >= 0 && seat <= 3 && heartsDisplay && HeartsDisplay::GetSeatLayout(seat, &L) ? L.characterY : 0;
}

Character *HeartsRoom::GetTalkingCharacter() {
  Shell *shell = GetProductShell();
  // Nobody is named while a child script runs, such as a deal or a card in flight; otherwise it is
  // the current player's character, if that seat is from 0 to 3.
  if (!shell || !heartsState || HasChildScript())
    return nullptr;
  const int p = heartsState->GetCurrentPlayer();
  return p >= 0 && p <= 3 ? shell->GetCharacter(p) : nullptr;
}
