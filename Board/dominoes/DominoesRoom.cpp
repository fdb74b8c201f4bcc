/*
 * Ties the table, its display, the score dialog and the room script together for the shell. The
 * table and display are made late by MakeTable, which the script's start state, the options page
 * and a loaded save all call, so theTable and display_ can be null before that. From then on Doit
 * ticks the display while the script runs the table's states. A new game is started by giving the
 * script its state and waking it. The options page changes only dialog controls until
 * ApplySettings writes them to the player's block.
 */
#include "dominoes/DominoesRoom.h"
#include "dominoes/DScoreDialog.h"
#include "dominoes/DomButton.h"
#include "dominoes/DominoesDisplay.h"
#include "dominoes/DominoesRoomScript.h"
#include "dominoes/DominoesSettingsHelpText.h"
#include "dominoes/DominoesShellHost.h"
#include "dominoes/DominoesTexts.h"
#include "dominoes/rules/DominoesRecord.h"
#include "dominoes/rules/DominoesSettings.h"
#include "dominoes/rules/DominoesTable.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/GettingStartedDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokplane.h"
#include "voklib/vokview.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"

#include <algorithm>
#include <cstring>

DominoesRoom *roomDom = nullptr;

namespace {
// The menu and pass ids must equal those in the menu tables of DominoesRoomInterface.cpp, or the
// pass command would no longer be recognised in HandleMenuCommand.
const int kGameMenu = 3002001, kPassItem = 3002002, kThisGameItem = 3002000;
const int kMenuButtonAdvance = 85;
using domtext::Text;
struct Seat {
  int x, y, plaqueDx;
};
// Indexed by seat. The plaque's x is x + plaqueDx, so seat 2 gives 536 - 24 = 512 and seat 3 gives
// 4 + 88 = 92.
const Seat kSeats[4] = {{4, 147, -12}, {536, 147, -24}, {536, 3, -24}, {4, 3, 88}};

// The switch of the program's settings file (Board.ini, section Settings).
bool ReadNoCheck() {
  // A missing settings file or key leaves the switch off.
  VIniFile *settings = gApplication ? gApplication->GetIniFile() : nullptr;
  return settings && settings->GetInt("DomNoCheck", 0) != 0;
}
} // namespace

DominoesRoom::DominoesRoom() {
  roomDom = this;
  if (gShell && GetProductShell())
    gShell->SetWindowTitle(Text("SID_DOMINOES_DOMINOES"));
  // The constructor only turns the switch on; a value set elsewhere is not cleared.
  if (ReadNoCheck())
    gDomNoCheck = true;
  SetPicture(3002000);
  // The host must exist before MakeTable, which passes it to the table by reference.
  host_ = std::make_unique<DominoesShellHost>(*this);
}

DominoesRoom::~DominoesRoom() {
  SetScript(nullptr); // nothing may run a state on a table being deleted
  if (gShell)
    gShell->SetWindowTitle(nullptr);
  if (scoreDialog_)
    scoreDialog_->Dispose();
  scoreDialog_ = nullptr;
  // The display holds a reference to the table, so it has to go first.
  delete display_;
  display_ = nullptr;
  delete theTable;
  theTable = nullptr;
  roomDom = nullptr;
}

bool DominoesRoom::Init() {
  const bool ok = BoardRoom::Init();
  if (vokMenuItem *pass = FindMenuItem(kPassItem))
    pass->SetShortcutText("<Enter>");
  SetScript(new DominoesRoomScript);
  return ok;
}

// Further calls do nothing, so each caller can ask for the table without knowing whether another
// has already made it.
void DominoesRoom::MakeTable() {
  if (theTable)
    return;
  theTable = new DominoesTable(*host_);
  theTable->Init();
  display_ = new DominoesDisplay(*theTable);
}

void DominoesRoom::Doit() {
  BoardRoom::Doit();
  // A dismissed dialog stays allocated until this pass, so scoreDialog_ remains valid until it is
  // cleared here.
  if (scoreDialog_ && scoreDialog_->IsDismissed()) {
    scoreDialog_->Dispose();
    scoreDialog_ = nullptr;
  }
  if (display_)
    display_->Tick();
}

void DominoesRoom::ShowScoreDialog() {
  if (!theTable)
    return;
  theTable->ShowScores();
  // A dialog that is still open is replaced, so there is at most one.
  if (scoreDialog_)
    scoreDialog_->Dispose();
  scoreDialog_ = new DScoreDialog(true);
  scoreDialog_->CreateControls();
  scoreDialog_->Center(0, 0);
  scoreDialog_->Fill();
}

bool DominoesRoom::BuildMenus() {
  AddMenuButton(kGameMenu, kMenuButtonAdvance, shellmenu::kGameOptionsMenu);
  return BoardRoom::BuildMenus();
}

void DominoesRoom::HandleMenuCommand(int command, int menuId) {
  if (command == kPassItem) {
    // Going through the button's DoClick applies the same conditions to the menu as to a click.
    // The command is used up even when there is no button.
    if (display_ && display_->GetPassButton())
      display_->GetPassButton()->DoClick();
    return;
  }
  BoardRoom::HandleMenuCommand(command, menuId);
}

void DominoesRoom::MarkCurrentGame() { DisableMenuItem(kThisGameItem); }

// A room without a table, or with an untouched one, counts as over: there is no play to lose, and
// Resume may start afresh.
bool DominoesRoom::IsGameOver() { return !theTable || theTable->IsGameUntouched(); }

void DominoesRoom::NewGame(bool skipConfirmation) {
  // Only an explicit No stops the restart. Callers that have already settled the question pass
  // true.
  if (!skipConfirmation &&
      ShowMessageBox(Text("SID_GENERIC_CONFIRMRESTART"), Text("SID_DOMINOES_DOMINOES"), MB_YESNO) == IDNO)
    return;
  // The old hand is stopped and cleaned up and the scores are reset before the script is sent to
  // the new game's state.
  if (theTable) {
    theTable->StopAll();
    theTable->EndHandCleanup();
    theTable->ResetScores();
  }
  if (scoreDialog_) {
    scoreDialog_->Dispose();
    scoreDialog_ = nullptr;
  }
  if (vokScript *script = GetScript()) {
    script->SetNextState(dom::kStateNewGame);
    // Zero ticks wake the script now instead of after whatever wait was left.
    script->SetTicks(0);
  }
}

// A game in progress is left as it stands unless a restart is asked for.
void DominoesRoom::Resume(bool restart, int32_t) {
  if (IsGameOver() || restart)
    NewGame(true);
}

int32_t DominoesRoom::GetSaveDataSize() { return dom::kRecordSize; }

void DominoesRoom::GetSaveData(uint8_t *blob) {
  if (!blob || !theTable)
    return;
  // SaveGame must run first, as it brings savedGame up to date and the record is written from
  // there. Without a table the blob is left untouched.
  theTable->SaveGame();
  WriteDominoesRecord(theTable->savedGame, blob);
}

void DominoesRoom::SetSaveData(const uint8_t *blob) {
  MakeTable();
  // Set before the checks, so a null blob also counts as a refused save.
  refusedSave_ = true;
  if (!blob || !theTable)
    return;
  // RestoreGame works from savedGame, so the new record has to be put there before it is known to
  // be good; the previous one is kept to put back on refusal.
  const DominoesRecord previous = theTable->savedGame;
  theTable->savedGame = ReadDominoesRecord(blob);
  refusedSave_ = !theTable->RestoreGame();
  if (refusedSave_) {
    theTable->savedGame = previous;
    ReportAssert("saved Dominoes game refused", "Board/dominoroom", __LINE__);
    return;
  }
  if (scoreDialog_) {
    scoreDialog_->Dispose();
    scoreDialog_ = nullptr;
  }
  // Keeps the script's start state from opening the getting-started dialog over a restored game.
  SetStarted();
}

// The table's check with the saved seats and the saved options' game.
bool DominoesRoom::CheckSaveDataFor(const uint8_t *blob, const SavedTable &table) {
  if (!blob)
    return false;
  bool seats[4];
  // Seat 0 counts as taken without asking the saved table. The variation likewise comes from the
  // saved settings, so the check does not depend on the options now in force.
  for (int s = 0; s < 4; ++s)
    seats[s] = s == 0 || table.IsSeated(s);
  return IsDominoesRecordSound(ReadDominoesRecord(blob), seats, ReadDominoesSettings(table.settings).variation);
}

void DominoesRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddParagraph(Text("SID_DOMINOES_GETTINGSTARTED1"), 0, 2);
    dialog->AddParagraph(Text("SID_DOMINOES_GETTINGSTARTED2"), 1, 3);
    dialog->AddParagraph(Text("SID_DOMINOES_GETTINGSTARTED3"), 2, 4);
    dialog->AddParagraph(Text("SID_DOMINOES_GETTINGSTARTED4"), 3, 3);
  }
  BoardRoom::FillGettingStarted(dialog);
}

int32_t DominoesRoom::GetSeatX(int32_t seat) { return seat >= 0 && seat < 4 ? kSeats[seat].x : 0; }
int32_t DominoesRoom::GetSeatY(int32_t seat) { return seat >= 0 && seat < 4 ? kSeats[seat].y : 0; }
int32_t DominoesRoom::GetPlaqueX(int32_t seat) { return seat >= 0 && seat < 4 ? kSeats[seat].x + kSeats[seat].plaqueDx : 0; }
// The plaque's y is 81 below the seat's: 147 gives 228 and 3 gives 84.
int32_t DominoesRoom::GetPlaqueY(int32_t seat) { return seat >= 0 && seat < 4 ? kSeats[seat].y + 81 : 0; }

// The right-hand seats stand nearer the window's edge than a plate is wide: a plate under
// its character is kept inside the window.
void DominoesRoom::PlacePlaque(vokFeature *plaque, vokView *characterView) {
  BoardRoom::PlacePlaque(plaque, characterView);
  KeepPlaqueInsideWindow(plaque);
}

int32_t DominoesRoom::GetPlaqueView(int32_t flag) {
  // Fives has its own pair of views, as it is the one game for which DominoesShellHost::ShowScores
  // writes a score on the plaques. With the flag set, Fives gives 2300603 and the others 2300601.
  const bool fives = theTable && theTable->GetGameType() == dom::kFives;
  return (fives ? 2300602 : 2300600) + (flag ? 1 : 0);
}

Character *DominoesRoom::GetTalkingCharacter() {
  Shell *shell = GetProductShell();
  DomPlayer *hand = theTable ? theTable->GetCurrentHand() : nullptr;
  return shell && hand ? shell->GetCharacter(hand->GetSeat()) : nullptr;
}

// ---- The options page ----
void DominoesRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  // The page is filled from the table's options, and it may be opened before the script has made
  // the table.
  MakeTable();
  // The order is fixed: a choice is the variation's number less one, both here and in
  // ApplySettings.
  static const char *const kVariations[] = {"SID_DOMINOES_BLOCK", "SID_DOMINOES_DRAW", "SID_DOMINOES_SEBASTOPOL",
                                            "SID_DOMINOES_FIVES"};
  static const char *const kSkills[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                        "SID_GENERIC_SKILLEXPERT"};
  static const char *const kBones[] = {"SID_DOMINOES_5BONES", "SID_DOMINOES_7BONES"};
  static const char *const kScores[] = {"100", "200", "300"};
  // The variations' frame is a two-row frame's 68 pixels (to 146), clear of the General
  // heading on the line at 158; the sprout rule's box at 142 stands on its bottom edge.
  dialog->AddRadioGroupByIds(1, Text("SID_DOMINOES_GAMEVARIATIONS"), 12, 78, 243, 4, kVariations, 95);
  // The group numbers 1 to 9 are shared with UpdateOptionControls, SeatsChanged, ApplySettings,
  // SettingsNeedRestart and the help text's table, so a renumbering must reach all of them.
  dialog->AddCheckBox(2, Text("SID_DOMINOES_SPROUTRULE"), 117, 142);
  dialog->AddGroupBox(3, Text("SID_DOMINOES_GENERAL"), 12, 158, 243, 95);
  dialog->AddCheckBox(4, Text("SID_DOMINOES_STARTWITHHIGHEST"), 18, 173);
  dialog->AddCheckBox(5, Text("SID_DOMINOES_LEAVE2"), 18, 198);
  dialog->AddCheckBox(6, Text("SID_DOMINOES_MUSTPLAY"), 18, 223);
  dialog->AddRadioGroupByIds(7, Text("SID_GENERIC_SKILLLEVEL"), 12, 268, 243, 3, kSkills, -1);
  dialog->AddRadioGroupByIds(8, Text("SID_DOMINOES_BONESINHAND"), 266, 78, 243, 2, kBones, 382);
  dialog->AddRadioGroup(9, Text("SID_DOMINOES_WINNINGSCORE"), 266, 133, 243, 3, kScores, -1);
  dialog->AddHelpBox(100, 266, 241, 243, 6, new DominoesSettingsHelpText);
  const DominoesSettings s = theTable->Options();
  dialog->SetRadioChoice(1, s.variation - 1);
  // Sebastopol and Fives play on four branches, Block and Draw on two; ApplySettings derives the
  // same count.
  theTable->SetBranchCount(s.variation >= dom::kSebastopol ? 4 : 2);
  if (s.sproutRule)
    dialog->SetCheckBox(2);
  if (s.startWithHighest)
    dialog->SetCheckBox(4);
  if (s.leaveTwo)
    dialog->SetCheckBox(5);
  if (s.mustPlay)
    dialog->SetCheckBox(6);
  dialog->SetRadioChoice(7, s.skill - 1);
  dialog->SetRadioChoice(8, s.bonesInHand == 7 ? 1 : 0);
  // A score of 300 gives choice 300 / 100 - 1 = 2.
  dialog->SetRadioChoice(9, s.winningScore / 100 - 1);
  // Comes last because it may override choices set above, such as the hand size.
  UpdateOptionControls(dialog, s.variation);
}

// Brings the controls into line with the variation v, numbered from 1, and the seats taken.
// Sebastopol can be chosen only with four seated and Fives only with two. Rules that a variation
// does not leave open are set to their fixed value and then disabled.
void DominoesRoom::UpdateOptionControls(SettingsDialog *dialog, int v) {
  const int n = dialog->CountSeated();
  if (n == 4)
    dialog->EnableRadioChoice(1, 2);
  else
    dialog->DisableRadioChoice(1, 2);
  if (n == 2)
    dialog->EnableRadioChoice(1, 3);
  else
    dialog->DisableRadioChoice(1, 3);
  auto setBox = [&](int group, bool enabled) { enabled ? dialog->EnableControl(group) : dialog->DisableControl(group); };
  auto tick = [&](int group) {
    if (!dialog->IsCheckBoxChecked(group))
      dialog->SetCheckBox(group);
  };
  switch (v) {
  case dom::kBlock:
    setBox(2, false), setBox(5, false), setBox(4, true), setBox(6, true);
    break;
  case dom::kDraw:
    setBox(2, false), setBox(4, true), setBox(5, true), setBox(6, true);
    break;
  case dom::kSebastopol:
    setBox(2, true);
    // Sebastopol fixes starting with the highest bone and a hand of seven, so both are set before
    // they are locked.
    tick(4);
    setBox(4, false), setBox(5, false);
    dialog->SetRadioChoice(8, 1);
    dialog->DisableRadioGroup(8);
    break;
  default:
    setBox(2, false), setBox(4, true), setBox(5, true);
    // Fives fixes the must-play rule.
    tick(6);
    setBox(6, false);
    break;
  }
  if (v == dom::kBlock || v == dom::kDraw) {
    // In Block and Draw, two players may choose the hand size; with more, it is fixed at five.
    if (n == 2) {
      dialog->EnableRadioGroup(8);
    } else {
      dialog->SetRadioChoice(8, 0);
      dialog->DisableRadioGroup(8);
    }
  } else if (v == dom::kFives && n == 2) {
    dialog->EnableRadioGroup(8);
  }
}

void DominoesRoom::SettingsButtonPressed(SettingsDialog *dialog, int32_t, int32_t buttonId) {
  // Only the variation group changes what the other controls allow. The choice counts from 0 and
  // the variation from 1.
  if (dialog && SettingsDialog::GroupOfButton(buttonId) == 1)
    UpdateOptionControls(dialog, SettingsDialog::ChoiceOfButton(buttonId) + 1);
}

// Sets the hand size for the new number of seats, then replaces a variation that no longer fits
// with Draw. For example, with Fives chosen and a third player seated, choice 3 becomes 1, and the
// controls are updated for variation 2.
void DominoesRoom::SeatsChanged(SettingsDialog *dialog) {
  if (!dialog)
    return;
  const int n = dialog->CountSeated();
  int choice = dialog->GetRadioChoice(1);
  if (n == 2) {
    dialog->EnableRadioGroup(8);
  } else if (n == 3) {
    dialog->SetRadioChoice(8, 0);
    dialog->DisableRadioGroup(8);
  } else {
    if (choice == 2) {
      dialog->SetRadioChoice(8, 1);
      if (!dialog->IsCheckBoxChecked(4))
        dialog->SetCheckBox(4);
    } else {
      dialog->SetRadioChoice(8, 0);
    }
    dialog->DisableRadioGroup(8);
  }
  if (n < 4 && choice == 2)
    choice = 1;
  if (n > 2 && choice == 3)
    choice = 1;
  dialog->SetRadioChoice(1, choice);
  UpdateOptionControls(dialog, choice + 1);
}

// Both hooks may run without a settings dialog, since SeatsChanged returns on null.
void DominoesRoom::PlayersPageBuilt() { SeatsChanged(gSettingsDialog); }
void DominoesRoom::SeatCleared(int32_t) { SeatsChanged(gSettingsDialog); }

void DominoesRoom::ApplySettings(SettingsDialog *dialog, int32_t) {
  Shell *shell = GetProductShell();
  uint8_t *block = shell ? shell->GetMainPlayerGameSettings(7) : nullptr;
  if (!dialog || !block)
    return;
  // Starting from the stored block keeps what the page does not show, such as the statistics, and
  // the old value wherever a group has no valid choice.
  DominoesSettings s = ReadDominoesSettings(block);
  const int variation = dialog->GetRadioChoice(1);
  if (variation >= 0 && variation <= 3)
    s.variation = static_cast<int16_t>(variation + 1);
  s.branchCount = s.variation >= dom::kSebastopol ? 4 : 2;
  s.sproutRule = dialog->IsCheckBoxChecked(2);
  s.startWithHighest = dialog->IsCheckBoxChecked(4);
  s.leaveTwo = dialog->IsCheckBoxChecked(5);
  s.mustPlay = dialog->IsCheckBoxChecked(6);
  const int skill = dialog->GetRadioChoice(7);
  if (skill >= 0 && skill <= 2)
    s.skill = skill + 1;
  // Only choice 0 means five bones; any other result counts as seven.
  s.bonesInHand = dialog->GetRadioChoice(8) != 0 ? 7 : 5;
  const int score = dialog->GetRadioChoice(9);
  if (score >= 0 && score <= 2)
    s.winningScore = static_cast<int16_t>(100 * (score + 1));
  WriteDominoesSettings(s, block);
  // Resume(false) starts a new game only if the present one is over, so a game in progress goes
  // on. Nothing is resumed while the script is busy.
  if (!IsScriptBusy())
    Resume(false, 0);
}

// Compares the page with the table's options. The skill level is left out, so changing it alone
// asks for no restart; the help text's warning follows the same rule. A score group without a
// choice is not counted as a change.
bool DominoesRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t) {
  if (!dialog || IsGameOver() || !theTable)
    return false;
  const DominoesSettings s = theTable->Options();
  const int score = dialog->GetRadioChoice(9);
  return dialog->GetRadioChoice(1) + 1 != s.variation || dialog->IsCheckBoxChecked(2) != s.sproutRule ||
         dialog->IsCheckBoxChecked(4) != s.startWithHighest || dialog->IsCheckBoxChecked(5) != s.leaveTwo ||
         dialog->IsCheckBoxChecked(6) != s.mustPlay || (dialog->GetRadioChoice(8) != 0 ? 7 : 5) != s.bonesInHand ||
         (score >= 0 && 100 * (score + 1) != s.winningScore);
}
