/*
 * Runs the Yacht screen and links the shell's calls to the game. Init installs and cues a
 * YachtRoomScript, whose start state calls MakeGame; until that or a restore has run, the game,
 * sheets and display pointers are null, so the methods here test them before use. Doit then copies
 * the game's sprites to the screen. Saved games pass through the game's saveRecord in both
 * directions.
 */
#include "yacht/YachtRoom.h"
#include "platform/sysfuncs.h"
#include "shell/GettingStartedDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "voklib/vokevent.h"
#include "voklib/vokmenuitem.h"
#include "platform/hostcalls.h"
#include "win32/msgbox.h"
#include "yacht/YachtControls.h"
#include "yacht/YachtDisplay.h"
#include "yacht/YachtScripts.h"
#include "yacht/YachtSettingsHelpText.h"
#include "yacht/YachtSheets.h"
#include "yacht/YachtShellHost.h"
#include "yacht/YachtTexts.h"
#include "yacht/rules/YachtGame.h"
#include "yacht/rules/YachtSettings.h"

YachtRoom *roomYacht = nullptr;

namespace {
const int kGameId = 18, kThisGameItem = 3010000, kGameMenu = 3010001;
const int kRollItem = 3010002, kKeepItem = 3010003, kReleaseItem = 3010004;
const int kMenuButtonAdvance = 85, kAfterMenu = 100035;
struct Seat {
  int x, y, plaqueDx;
};
// The plaque offset is added to the seat's x. Seat 1 has its plaque at 530 - 24 = 506, seat 3 at
// 10 + 88 = 98.
const Seat kSeats[4] = {{10, 9, -12}, {530, 9, -24}, {530, 305, -24}, {10, 305, 88}};
using yachttext::Text;
} // namespace

YachtRoom::YachtRoom() {
  // Scripts and sheets find the room only through this global and do nothing while it is null.
  roomYacht = this;
  if (gShell && GetProductShell())
    gShell->SetWindowTitle(Text("SID_YACHT_YACHT"));
  SetPicture(yacht::kRoomPicture);
  host_ = std::make_unique<YachtShellHost>(*this);
}

YachtRoom::~YachtRoom() {
  SetScript(nullptr); // nothing may run a state on a game being deleted
  if (gShell)
    gShell->SetWindowTitle(nullptr);
  // Display and sheets go before the game because both hold a reference to it.
  delete display_;
  display_ = nullptr;
  delete sheets_;
  sheets_ = nullptr;
  delete game_;
  game_ = nullptr;
  roomYacht = nullptr;
}

bool YachtRoom::Init() {
  const bool ok = BoardRoom::Init();
  if (vokMenuItem *keep = FindMenuItem(kKeepItem))
    keep->SetShortcutText(Text("SID_YACHT_DIENUMBER"));
  auto *script = new YachtRoomScript;
  SetScript(script);
  script->Cue();
  return ok;
}

void YachtRoom::MakeGame() {
  // The script's start state calls this too, so a game already made by SetSaveData must be kept.
  if (game_)
    return;
  game_ = new YachtGame(*host_);
  sheets_ = new YachtSheets(*game_);
  display_ = new YachtDisplay(*game_);
  // Runs after the sheets exist: the host looks them up in the room and drops sheet calls while
  // the pointer is null.
  game_->CreateDisplay();
}

void YachtRoom::Doit() {
  BoardRoom::Doit();
  // Follows the base step, so sprite changes made during that step reach the screen in the same
  // call.
  if (display_)
    display_->Sync();
}

bool YachtRoom::BuildMenus() {
  AddMenuButton(kGameMenu, kMenuButtonAdvance, kAfterMenu);
  return BoardRoom::BuildMenus();
}

void YachtRoom::HandleMenuCommand(int command, int menuId) {
  // Roll and release become typed keys, a space and code 8, given straight to the cup icon. Menu
  // and keyboard thus share the icon's handler, which decides whether the key does anything.
  // Without a display the command is dropped.
  if (command == kRollItem || command == kReleaseItem) {
    if (YachtCupIcon *icon = display_ ? display_->GetCupIcon() : nullptr) {
      vokEvent event;
      event.type = kEventKeyTyped;
      event.key = uint8_t(command == kRollItem ? ' ' : 8);
      icon->HandleEvent(&event);
    }
    return;
  }
  if (command == kKeepItem) {
    ShowMessageBox(Text("SID_YACHT_DICEKEYS_INSTRUCTIONS"), Text("SID_YACHT_YACHTDICEKEYS"), 0);
    return;
  }
  BoardRoom::HandleMenuCommand(command, menuId);
}

void YachtRoom::MarkCurrentGame() { DisableMenuItem(kThisGameItem); }

// Nothing is in progress before the first roll, nor once the game has ended: leaving or a
// new game then loses nothing and asks nothing. Without a game there is none to be over.
bool YachtRoom::IsGameOver() { return game_ && (game_->IsGameUnstarted() || game_->IsGameOver()); }

void YachtRoom::NewGame(bool skipConfirmation) {
  // The tests short-circuit: the question appears only when confirmation is wanted and a game is
  // in progress. Only the answer no stops the restart.
  if (!skipConfirmation && !IsGameOver() &&
      ShowMessageBox(Text("SID_GENERIC_CONFIRMRESTART"), Text("SID_YACHT_YACHT"), MB_YESNO) == IDNO)
    return;
  if (game_)
    game_->Restart();
}

void YachtRoom::Resume(bool restart, int32_t) {
  if (restart) {
    NewGame(false);
    return;
  }
  if (!game_)
    return;
  game_->PlaceSeats();
  vokScript *script = GetScript();
  // A running child script will move the turn on by itself, so the turn is left alone then.
  const bool child = script && script->GetChild();
  // Sets going a turn that waits for a person although the current seat is not human, since nobody
  // would act in it. Roll number 1 continues with the roll animation, 2 or more with the state
  // after a roll.
  if (!child && game_->GetRound() >= 1 && game_->GetRound() <= yacht::kLastRound && !game_->IsHumanTurn() &&
      game_->IsWaitingForPerson())
    game_->ContinueTurn(game_->GetRollNumber() < 2 ? yacht::kStateRollAnimation : yacht::kStateAfterRoll, 10);
}

int32_t YachtRoom::GetSaveDataSize() { return yacht::kRecordSize; }

void YachtRoom::GetSaveData(uint8_t *blob) {
  if (!blob || !game_)
    return;
  // Brings saveRecord up to date before it is written out. With no game or no blob the method
  // returns early and leaves the blob as it was.
  game_->SaveState();
  yacht::WriteRecord(game_->saveRecord, blob);
}

bool YachtRoom::CheckSaveData(const uint8_t *blob) {
  if (!blob)
    return false;
  const yacht::YachtSaveRecord record = yacht::ReadRecord(blob);
  // The check passes when the first element of CheckRecord's result is zero. It works on a local
  // record, so neither a game nor any member is touched.
  return *yacht::CheckRecord(record, yacht::InferContext(record)) == 0;
}

void YachtRoom::SetSaveData(const uint8_t *blob) {
  MakeGame();
  // Set ahead of the early return, so a null blob also counts as refused.
  refused_ = true;
  if (!blob || !game_)
    return;
  // RestoreState reads from saveRecord, so the new record has to be put there first; the old one
  // is kept to be put back on a refusal.
  const yacht::YachtSaveRecord previous = game_->saveRecord;
  game_->saveRecord = yacht::ReadRecord(blob);
  refused_ = !game_->RestoreState();
  if (refused_) {
    game_->saveRecord = previous;
    ReportAssert("saved Yacht game refused", "Board/yachtroom", __LINE__);
    return;
  }
  // Keeps the script's start state from opening the Getting Started dialog over a restored game.
  SetStarted();
}

void YachtRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddParagraph(Text("SID_YACHT_GETTINGSTARTED1"), 0, 3);
    dialog->AddParagraph(Text("SID_YACHT_GETTINGSTARTED2"), 1, 3);
    dialog->AddParagraph(Text("SID_YACHT_GETTINGSTARTED3"), 2, 4);
    dialog->AddParagraph(Text("SID_YACHT_GETTINGSTARTED4"), 3, 3);
  }
  BoardRoom::FillGettingStarted(dialog);
}

int32_t YachtRoom::GetSeatX(int32_t seat) { return seat >= 0 && seat < 4 ? kSeats[seat].x : 0; }
int32_t YachtRoom::GetSeatY(int32_t seat) { return seat >= 0 && seat < 4 ? kSeats[seat].y : 0; }
int32_t YachtRoom::GetPlaqueX(int32_t seat) {
  return seat >= 0 && seat < 4 ? kSeats[seat].x + kSeats[seat].plaqueDx : 0;
}
// Plaques stand 88 below the seat's y, so seat 2 gives 305 + 88 = 393. A seat outside 0 to 3 gives
// 0.
int32_t YachtRoom::GetPlaqueY(int32_t seat) { return seat >= 0 && seat < 4 ? kSeats[seat].y + 88 : 0; }
int32_t YachtRoom::GetPlaqueView(int32_t flag) { return yacht::kPlaqueView + (flag ? 1 : 0); }

void YachtRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  static const char *const kSkills[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                        "SID_GENERIC_SKILLEXPERT"};
  dialog->AddRadioGroupByIds(1, Text("SID_GENERIC_SKILLLEVEL"), 30, 85, 200, 3, kSkills, -1);
  dialog->AddHelpBox(2, 30, 304, 400, 3, new YachtSettingsHelpText);
  Shell *shell = GetProductShell();
  const yacht::YachtSettings s = yacht::ReadSettings(shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr);
  // Skills count from 1 and radio choices from 0: skill 2 selects choice 1, intermediate.
  // ApplySettings adds the 1 back.
  dialog->SetRadioChoice(1, s.skill - 1);
}

void YachtRoom::ApplySettings(SettingsDialog *dialog, int32_t) {
  Shell *shell = GetProductShell();
  if (!dialog || !shell)
    return;
  yacht::WriteSkill(dialog->GetRadioChoice(1) + 1, shell->GetMainPlayerGameSettings(kGameId));
  // Continues the present game without a restart, which matches SettingsNeedRestart returning
  // false.
  Resume(false, 0);
}
