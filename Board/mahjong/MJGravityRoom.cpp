/*
 * Owns the game, state and display objects behind gMahjong and ties them to the room. Init names
 * the source of the options and sets a script whose state 1 runs MJGravityGame::HandleState;
 * CreateGameObjects makes the objects and sets the Deal mode, so that the next such step deals a
 * board. A saved game is checked before it replaces the running one. The settings page shows the
 * stored options as controls, PageChoice reads them back, and ApplySettings stores them and deals
 * again if the board is still untouched.
 */
#include "mahjong/MJGravityRoom.h"
#include "mahjong/MJGravityDisplay.h"
#include "mahjong/MJGravityGame.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoomScript.h"
#include "mahjong/MahjongSettingsHelpText.h"
#include "mahjong/rules/MJGravityState.h"
#include "common/LittleEndian.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/GettingStartedDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokevent.h"
#include "voklib/vokgroupbox.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <span>

namespace {
const int kGameId = 9, kRoomMenu = 3005005, kOptionsMenu = 100035, kUndo = 3005004, kPicture = 3005103;
// Ctrl+Z arrives as the control character 26, Z being the 26th letter.
const char kCtrlZ = 26;

Shell *TheShell() { return GetProductShell(); }
const char *Text(const char *key) { return TheShell() ? TheShell()->GetString(key) : key; }

// The family script, with its step going to the Reroror Ezoza game.
class MJGravityRoomScript : public MahjongRoomScript {
public:
  void HandleState() override {
    if (GetState() != 1)
      return MahjongRoomScript::HandleState();
    // Cleared before the step and not after it, as the step may ask for its own wake-up.
    ClearTicks();
    if (gMahjong.gravityGame)
      gMahjong.gravityGame->HandleState();
  }
};

// Hands over a function, not a pointer, so that the block can be looked up in the shell when the
// options are read; it gives null when there is no shell.
void ReadOptionsFromShell() {
  MJGravityState::SetSettingsSource([]() -> uint8_t * {
    return TheShell() ? TheShell()->GetMainPlayerGameSettings(kGameId) : nullptr;
  });
}
} // namespace

MJGravityRoom::~MJGravityRoom() {
  SetScript(nullptr); // nothing may run a step on objects being deleted
  DeleteGravityObjects();
  MJGravityState::SetSettingsSource(nullptr);
}

bool MJGravityRoom::Init() {
  // Set before the family's Init, so that anything created there can already read the options.
  ReadOptionsFromShell();
  const bool ok = MahjongRoom::Init();
  SetScript(new MJGravityRoomScript);
  return ok;
}

// Each pointer is cleared after its delete, so a second call does nothing and CreateGameObjects
// makes new objects instead of keeping dead ones.
void MJGravityRoom::DeleteGravityObjects() {
  delete gMahjong.gravityDisplay;
  gMahjong.gravityDisplay = nullptr;
  delete gMahjong.gravityGame;
  gMahjong.gravityGame = nullptr;
  delete gMahjong.gravityState;
  gMahjong.gravityState = nullptr;
}

// Makes only the objects that are missing, so a call with a game in place keeps them and just asks
// for a new deal. The state is ready before the display is initialised.
void MJGravityRoom::CreateGameObjects() {
  if (gShell && TheShell())
    gShell->SetWindowTitle(Text("SID_GRAVITY_GRAVITYTILES"));
  MarkCurrentGame();
  if (!gMahjong.gravityGame) {
    gMahjong.gravityGame = new MJGravityGame;
    gMahjong.gravityGame->Reset();
  }
  if (!gMahjong.gravityState) {
    gMahjong.gravityState = new MJGravityState;
    gMahjong.gravityState->Init();
  }
  if (!gMahjong.gravityDisplay) {
    gMahjong.gravityDisplay = new MJGravityDisplay;
    gMahjong.gravityDisplay->Init();
  }
  if (GetScript())
    GetScript()->QueueState(0, 0);
  gMahjong.gravityState->SetMode(kGravityDeal);
  if (vokMenuItem *undo = FindMenuItem(kUndo))
    undo->SetShortcutText("Ctrl+Z");
}

void MJGravityRoom::SetBackground() { SetPicture(kPicture); }

bool MJGravityRoom::BuildMenus() {
  AddMenuButton(kRoomMenu, 85, kOptionsMenu);
  return BoardRoom::BuildMenus(); // the family's own menu is Var Urar Ezuze's

}

void MJGravityRoom::MarkCurrentGame() {
  for (int item : {3005017, 3005018, 3005019, 3005020, 3005012})
    EnableMenuItem(item, true);
  // 3005014 is the command that starts this game, so it is switched off while the game is shown.
  DisableMenuItem(3005014);
}

void MJGravityRoom::HandleEvent(vokEvent *event) {
  BoardRoom::HandleEvent(event);
  if (!event || event->claimed || event->type != kEventKeyTyped || event->key != kCtrlZ)
    return;
  // Tested here because Undo reports an assertion when there is nothing to undo. The key stays
  // unclaimed in that case.
  if (gMahjong.gravityGame && gMahjong.gravityState && gMahjong.gravityState->CanUndo()) {
    gMahjong.gravityGame->Undo();
    event->claimed = true;
  }
}

void MJGravityRoom::HandleMenuCommand(int command, int menuId) {
  if (command == kUndo && gMahjong.gravityGame) {
    gMahjong.gravityGame->Undo();
    return;
  }
  BoardRoom::HandleMenuCommand(command, menuId);
}

// An untouched deal counts as over, since leaving it loses nothing. The first slide or click on a
// tile clears the fresh flag, even a click that is refused.
bool MJGravityRoom::IsGameOver() { return !gMahjong.gravityState || gMahjong.gravityState->IsFresh(); }

void MJGravityRoom::NewGame(bool skipConfirmation) {
  if (!skipConfirmation && TheShell() &&
      ShowMessageBox(Text("SID_GENERIC_CONFIRMRESTART"), Text("SID_GRAVITY_GRAVITYTILES"), MB_YESNO) != IDYES)
    return;
  if (gMahjong.gravityGame)
    gMahjong.gravityGame->NewGame();
}

int32_t MJGravityRoom::GetSaveDataSize() { return kGravitySaveSize; }

void MJGravityRoom::GetSaveData(uint8_t *blob) {
  if (gMahjong.gravityGame)
    gMahjong.gravityGame->GetSavedState(blob);
}

void MJGravityRoom::SetSaveData(const uint8_t *blob) {
  MarkCurrentGame();
  refused_ = !blob || !MJGravityState::IsValidBlob(std::span<const uint8_t>(blob, kGravitySaveSize));
  if (refused_) {
    ReportAssert("saved Reroror Ezoza game refused", "MahjongGravityRoom", __LINE__);
    return;
  }
  // Restoring needs this game's objects and neither of the other two games. Both deletes come
  // first, as CreateGameObjects keeps what it finds; the Deal mode it sets is then replaced by the
  // mode in the blob.
  if (!gMahjong.gravityGame || gMahjong.classicGame || gMahjong.makerGame) {
    DeleteGameObjects();
    DeleteGravityObjects();
    CreateGameObjects();
  }
  refused_ = !gMahjong.gravityGame->RestoreSavedState(blob);
}

bool MJGravityRoom::CheckSaveData(const uint8_t *blob) {
  return blob && MJGravityState::IsValidBlob(std::span<const uint8_t>(blob, kGravitySaveSize));
}

void MJGravityRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddParagraph(Text("SID_GRAVITY_GETTINGSTARTED5"), 0, 6);
    dialog->AddParagraph(Text("SID_GRAVITY_GETTINGSTARTED6"), 1, 4);
  }
  MahjongRoom::FillGettingStarted(dialog);
}

void MJGravityRoom::AddSettingsPage(vokTab *settingsTab, vokTab *, SettingsDialog *dialog, int32_t firstId) {
  if (!dialog || !settingsTab)
    return;
  auto box = [&](int id, const char *key, int w, int h, int x, int y) {
    if (vokGroupBox *g = dialog->AddGroupBox(nullptr, id, Text(key), 72, w, h, x, y, 2, 134, 147, 162, 255, 255, 255,
                                             false))
      settingsTab->AddToPage(g);
  };
  // Adds one radio button labelled with its number. The call returns the group, so the new button
  // is its last member, and that one goes on the page. For the colours, i = 2 gives id firstId +
  // 22, label 5 and x = 156.
  auto radio = [&](int id, int group, int number, int x, int y) {
    char label[8];
    std::snprintf(label, sizeof label, "%d", number);
    if (vokRadioButtonGroup *g =
            dialog->AddRadioButton(nullptr, nullptr, firstId + id, group, 3300202, x, y, 3, label, 31, 69, 66, -1, 20, 0))
      if (g->GetSize() > 0)
        settingsTab->AddToPage(g->GetAt(g->GetSize() - 1));
  };
  box(0, "SID_GRAVITY_NUMBEROFCOLORS", 243, 43, 12, 74);
  for (int i = 0; i < 3; ++i)
    radio(kColorsFirst + i, kColorsGroup, 3 + i, 26 + 65 * i, 85);
  box(0, "SID_GENERIC_GAMEOPTIONS", 243, 86, 12, 142);
  vokCheckBox *moveable = dialog->AddCheckBox(nullptr, firstId + kMoveable, 3300201, 18, 155, 2,
                                              Text("SID_GRAVITY_MOVEABLETILES"), 31, 69, 66, -1, 20, 0);
  box(0, "SID_GRAVITY_MINIMUMTILES", 243, 93, 12, 272);
  for (int i = 0; i < 3; ++i)
    radio(kMinimumFirst + i, kMinimumGroup, 2 + i, 26 + 65 * i, 295);
  box(1, "SID_GENERIC_HELP", 244, 112, 266, 254);
  if (vokText *help = dialog->AddText(new MahjongSettingsHelpText, firstId + 16, "", 35, 230, 91, 276, 264, 3, 5, -1))
    settingsTab->AddToPage(help);
  if (moveable) {
    settingsTab->AddToPage(moveable);
    if (MJGravityState::GetMoveableTiles())
      moveable->Check();
    else
      moveable->Uncheck();
  }
  // Stored values turn into button ids: 4 colours select firstId + 21, and below, a minimum of 2
  // selects firstId + 24.
  if (vokRadioButtonGroup *g = dialog->GetRadioButtonGroup(kColorsGroup))
    g->SelectById(firstId + kColorsFirst + MJGravityState::GetNumColors() - 3);
  if (vokRadioButtonGroup *g = dialog->GetRadioButtonGroup(kMinimumGroup))
    g->SelectById(firstId + kMinimumFirst + MJGravityState::GetMinimumTiles() - 2);
}

// Starts from the stored options, so a missing control or an empty selection leaves that option as
// it was. Index 1 means 4 colours in the one group and a minimum of 3 in the other.
MJGravityRoom::Choice MJGravityRoom::PageChoice(SettingsDialog *dialog, int32_t firstId) {
  Choice c{MJGravityState::GetNumColors(), MJGravityState::GetMinimumTiles(), MJGravityState::GetMoveableTiles()};
  if (!dialog)
    return c;
  if (vokRadioButtonGroup *g = dialog->GetRadioButtonGroup(kColorsGroup); g && g->GetSelectedIndex() >= 0)
    c.colors = g->GetSelectedIndex() + 3;
  if (vokRadioButtonGroup *g = dialog->GetRadioButtonGroup(kMinimumGroup); g && g->GetSelectedIndex() >= 0)
    c.minimum = g->GetSelectedIndex() + 2;
  if (vokCheckBox *box = dialog->GetCheckBox(firstId + kMoveable))
    c.moveable = box->IsChecked();
  return c;
}

bool MJGravityRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) {
  MJGravityState *s = gMahjong.gravityState;
  // An untouched board has nothing to lose, so the answer is no even when the options differ.
  if (!s || s->IsFresh())
    return false;
  const Choice c = PageChoice(dialog, firstId);
  return c.colors != MJGravityState::GetNumColors() || c.minimum != MJGravityState::GetMinimumTiles() ||
         c.moveable != MJGravityState::GetMoveableTiles();
}

void MJGravityRoom::ApplySettings(SettingsDialog *dialog, int32_t firstId) {
  MJGravityState *s = gMahjong.gravityState;
  bool restart = false;
  if (s && s->IsFresh()) {
    // SettingsNeedRestart answers no for a fresh board, so the flag is lowered for the comparison
    // and then put back. This must run before the block is written, or the page would be compared
    // with its own new values.
    s->SetFresh(false);
    restart = SettingsNeedRestart(dialog, firstId);
    s->SetFresh(true);
  }
  const Choice c = PageChoice(dialog, firstId);
  uint8_t *block = TheShell() ? TheShell()->GetMainPlayerGameSettings(kGameId) : nullptr;
  if (block) {
    PutLE16(block + GravityBlock::kNumColors, static_cast<uint16_t>(c.colors));
    block[GravityBlock::kMoveable] = c.moveable;
    PutLE16(block + GravityBlock::kMinimum, static_cast<uint16_t>(c.minimum));
    TheShell()->SaveMainPlayer();
  }
  // Otherwise the board is only redrawn, and not while the game is busy, when the removal script
  // is moving the tiles.
  if (restart && s && s->IsFresh())
    NewGame(true);
  else if (gMahjong.gravityDisplay && gMahjong.gravityGame && !gMahjong.gravityGame->IsBusy())
    gMahjong.gravityDisplay->Refresh();
}
