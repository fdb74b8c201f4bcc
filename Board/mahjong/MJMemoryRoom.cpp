/*
 * Ties the game to the shell. The room builds the game, state and display objects that the rest of
 * the code reaches through gMahjong, gives the state its hooks into the shell, and installs a
 * script whose state 1 drives MJMemoryGame::HandleState. Saved games are checked before anything
 * is replaced. The settings page is filled from the stored options and the running state, read
 * back through PageChoice, and then either compared with the running game or written to the
 * player's block.
 */
#include "mahjong/MJMemoryRoom.h"
#include "mahjong/MJMemoryDisplay.h"
#include "mahjong/MJMemoryGame.h"
#include "mahjong/MJMemoryPlayerDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoomScript.h"
#include "mahjong/MahjongSettingsHelpText.h"
#include "mahjong/rules/MJMemoryState.h"
#include "mahjong/rules/MemoryTilesSettings.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/GettingStartedDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokgroupbox.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/vokscript.h"
#include "voklib/vokshell.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <span>

namespace {
const int kChinesePicture = 3005100;

Shell *TheShell() { return GetProductShell(); }
const char *Text(const char *key) { return TheShell() ? TheShell()->GetString(key) : key; }

// The family script, with its step going to the Dedudu Rudoz game.
class MJMemoryRoomScript : public MahjongRoomScript {
public:
  // State 1 is the game's own step, and the other states stay with the family script. The ticks
  // are cleared before the call, so that a wait the game asks for during the step is not wiped out
  // afterwards.
  void HandleState() override {
    if (GetState() != 1)
      return MahjongRoomScript::HandleState();
    ClearTicks();
    if (gMahjong.memoryGame)
      gMahjong.memoryGame->HandleState();
  }
};

// The hooks let the state ask for settings, seats and sounds without knowing the shell. They
// capture nothing and look the shell up at each call, so a missing shell gives null settings,
// empty seats and no sound.
void PointStateAtShell() {
  MJMemoryHooks hooks;
  hooks.settings = []() -> const uint8_t * { return MJMemoryGame::MainSettings(); };
  hooks.seatHolds = [](int seat) {
    Shell *shell = TheShell();
    return shell && !shell->IsPlayerEmpty(seat);
  };
  hooks.playSound = [](int sound) {
    if (Shell *shell = TheShell())
      shell->PlaySound(sound, nullptr, 0, -1, -1, 0);
  };
  MJMemoryState::SetHooks(hooks);
}

int Seated() { return TheShell() ? TheShell()->CountSeatedPlayers() : 1; }
// A running game decides by its own player count, even if the seats have changed since; the seats
// count only while there is no state.
bool TwoPlay() { return gMahjong.memoryState ? gMahjong.memoryState->GetNumPlayersInGame() == 2 : Seated() == 2; }
} // namespace

MJMemoryRoom::~MJMemoryRoom() {
  SetScript(nullptr); // nothing may run a step on objects being deleted
  DeleteMemoryObjects();
  // The hooks go last, when no state of this room is left to call them.
  MJMemoryState::SetHooks({});
}

bool MJMemoryRoom::Init() {
  // The hooks come before the family's Init, so that a state made during it already finds its
  // settings and seats.
  PointStateAtShell();
  const bool ok = MahjongRoom::Init();
  SetScript(new MJMemoryRoomScript);
  if (GetScript())
    GetScript()->QueueState(0, 0);
  return ok;
}

// Each pointer is set to null after its delete, because CreateGameObjects and the scripts take a
// null pointer to mean that the object is not there.
void MJMemoryRoom::DeleteMemoryObjects() {
  delete gMahjong.memoryGame;
  gMahjong.memoryGame = nullptr;
  delete gMahjong.memoryState;
  gMahjong.memoryState = nullptr;
  delete gMahjong.memoryDisplay;
  gMahjong.memoryDisplay = nullptr;
}

// Makes only what is missing, so it can be called again with objects in place; a new game is
// started either way.
void MJMemoryRoom::CreateGameObjects() {
  if (gShell && TheShell())
    gShell->SetWindowTitle(Text("SID_MEMORY_MEMORYTILES"));
  MarkCurrentGame();
  if (!gMahjong.memoryGame) {
    gMahjong.memoryGame = new MJMemoryGame;
    gMahjong.memoryGame->Reset();
  }
  if (!gMahjong.memoryState) {
    gMahjong.memoryState = new MJMemoryState;
    gMahjong.memoryState->Init();
  }
  if (!gMahjong.memoryDisplay) {
    // The pointer is stored before Init runs, because a panel for seat 0 looks up its markers
    // through gMahjong.memoryDisplay.
    gMahjong.memoryDisplay = new MJMemoryDisplay;
    gMahjong.memoryDisplay->Init();
  }
  gMahjong.memoryGame->NewGame();
  if (GetScript())
    GetScript()->QueueState(0, 0);
}

void MJMemoryRoom::SetBackground() {
  const int set = gMahjong.memoryState ? gMahjong.memoryState->GetTileSet() : 0;
  // Set 1 gives picture 3005101; every other value falls back to 3005100.
  SetPicture(kChinesePicture + (set == 1 ? 1 : 0));
}

void MJMemoryRoom::MarkCurrentGame() {
  // Everything is enabled first to undo an earlier mark. Then one entry is disabled: 3005019 with
  // one player seated, 3005020 otherwise.
  for (int item : {3005017, 3005018, 3005019, 3005020, 3005014, 3005012})
    EnableMenuItem(item, true);
  DisableMenuItem(Seated() == 1 ? 3005019 : 3005020);
}

// Over here means that there is nothing to lose: no state, or a fresh one. It does not ask whether
// somebody has won.
bool MJMemoryRoom::IsGameOver() { return !gMahjong.memoryState || gMahjong.memoryState->IsFresh(); }

void MJMemoryRoom::NewGame(bool skipConfirmation) {
  if (!skipConfirmation && TheShell() &&
      ShowMessageBox(Text("SID_GENERIC_CONFIRMRESTART"), Text("SID_MEMORY_MEMORYTILES"), MB_YESNO) != IDYES)
    return;
  if (gMahjong.memoryGame)
    gMahjong.memoryGame->NewGame();
}

int32_t MJMemoryRoom::GetSaveDataSize() { return kMemorySaveSize; }

void MJMemoryRoom::GetSaveData(uint8_t *blob) {
  if (gMahjong.memoryGame)
    gMahjong.memoryGame->GetSavedState(blob);
}

void MJMemoryRoom::SetSaveData(const uint8_t *blob) {
  MarkCurrentGame();
  // The check comes before any object is deleted, so a refused blob leaves the current game as it
  // was.
  refused_ = !blob || !MJMemoryState::IsValidBlob(std::span<const uint8_t>(blob, kMemorySaveSize));
  if (refused_) {
    ReportAssert("saved Dedudu Rudoz game refused", "MahjongMemoryRoom", __LINE__);
    return;
  }
  // If another family game is in place, or this one is missing, everything is deleted and built
  // anew, so that the restore below has a game to work on.
  if (gMahjong.gravityGame || !gMahjong.memoryGame || gMahjong.classicGame) {
    DeleteGameObjects();
    DeleteMemoryObjects();
    CreateGameObjects();
  }
  refused_ = !gMahjong.memoryGame->RestoreSavedState(blob);
}

bool MJMemoryRoom::CheckSaveData(const uint8_t *blob) {
  return blob && MJMemoryState::IsValidBlob(std::span<const uint8_t>(blob, kMemorySaveSize));
}

void MJMemoryRoom::Resume(bool, int32_t) {
  if (TwoPlay() && gMahjong.memoryDisplay)
    if (MJMemoryPlayerDisplay *panel = gMahjong.memoryDisplay->GetPanel(1))
      panel->Refresh();
}

// This game's paragraph is added first and so comes ahead of the family's text.
void MJMemoryRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog)
    dialog->AddParagraph(Text("SID_MEMORY_GETTINGSTARTED4"), 0, 5);
  MahjongRoom::FillGettingStarted(dialog);
}

Character *MJMemoryRoom::GetTalkingCharacter() {
  const MJMemoryState *s = gMahjong.memoryState;
  // Somebody talks only in a challenge and only in phases 2 to 4, while a player is picking or the
  // picks are being handled.
  if (!s || s->GetNumPlayersInGame() == 1 || s->GetPhase() < 2 || s->GetPhase() > 4)
    return nullptr;
  const int player = s->GetCurrentPlayer();
  if (player != 0 && player != 1)
    return nullptr;
  return TheShell() ? TheShell()->GetCharacter(player) : nullptr;
}

void MJMemoryRoom::AddSettingsPage(vokTab *settingsTab, vokTab *, SettingsDialog *dialog, int32_t firstId) {
  if (!dialog || !settingsTab)
    return;
  const MemoryTilesSettings options = ReadMemorySettings(MJMemoryGame::MainSettings());
  const MJMemoryState *s = gMahjong.memoryState;
  auto box = [&](int id, const char *key, int w, int h, int x, int y) {
    if (vokGroupBox *g = dialog->AddGroupBox(nullptr, id, Text(key), 72, w, h, x, y, 2, 134, 147, 162, 255, 255, 255,
                                             false))
      settingsTab->AddToPage(g);
  };
  auto radio = [&](int id, int group, const char *label, int x, int y, int priority) {
    // The call returns the whole group and not the new button, so the button to put on the page is
    // taken from the group's end.
    if (vokRadioButtonGroup *g = dialog->AddRadioButton(nullptr, nullptr, firstId + id, group, 3300202, x, y, priority,
                                                        label, 31, 69, 66, -1, 20, 0))
      if (g->GetSize() > 0)
        settingsTab->AddToPage(g->GetAt(g->GetSize() - 1));
  };
  box(0, "SID_GENERIC_GAMEOPTIONS", 243, 43, 12, 78);
  if (vokCheckBox *peek = dialog->AddCheckBox(nullptr, firstId + kPeek, 3300201, 18, 93, 2, Text("SID_MEMORY_PEEK"), 31,
                                              69, 66, -1, 20, 0)) {
    settingsTab->AddToPage(peek);
    if (options.peek)
      peek->Check();
    else
      peek->Uncheck();
  }
  box(0, "SID_MEMORY_TILESET", 243, 50, 266, 78);
  radio(kTileSetFirst, kTileSetGroup, Text("SID_MEMORY_CHINESE"), 280, 101, 3);
  radio(kTileSetFirst + 1, kTileSetGroup, Text("SID_MEMORY_EGYPTIAN"), 399, 101, 3);
  if (TwoPlay()) {
    box(0, "SID_MEMORY_PAIRSTOWIN", 243, 43, 12, 206);
    // The labels read 20, 40 and 60, at x 26, 103 and 180. PageChoice turns the index back into
    // the number, so both places must keep steps of 20.
    for (int i = 0; i < 3; ++i) {
      char label[8];
      std::snprintf(label, sizeof label, "%d", 20 * (i + 1));
      radio(kPairsFirst + i, kPairsGroup, label, 26 + 77 * i, 222, 1);
    }
  }
  box(0, "SID_MEMORY_GRIDSIZE", 243, 43, 12, 142);
  // The order matters: the position in this list is the deck index that PageChoice reads and
  // ApplySettings turns into columns and rows.
  const char *const grids[] = {"4x4", "6x4", "6x6"};
  for (int i = 0; i < 3; ++i)
    radio(kGridFirst + i, kGridGroup, grids[i], 26 + 77 * i, 157, 1);
  box(1, "SID_GENERIC_HELP", 244, 112, 266, 254);
  if (vokText *help = dialog->AddText(new MahjongSettingsHelpText, firstId + 16, "", 35, 230, 91, 276, 264, 3, 5, -1))
    settingsTab->AddToPage(help);
  const int tileSet = s ? s->GetTileSet() : 0, pairs = s ? s->GetPairsToWin() : 20, deck = s ? s->GetDeckIndex() : 0;
  if (vokRadioButtonGroup *g = dialog->GetRadioButtonGroup(kTileSetGroup))
    g->SelectById(firstId + kTileSetFirst + (tileSet == 1 ? 1 : 0));
  // 40 pairs give index 1 and so the id firstId + 12. In a solo game no pairs buttons were added,
  // which is why the group is tested first.
  if (vokRadioButtonGroup *g = dialog->GetRadioButtonGroup(kPairsGroup))
    g->SelectById(firstId + kPairsFirst + (pairs / 20 - 1));
  if (vokRadioButtonGroup *g = dialog->GetRadioButtonGroup(kGridGroup))
    g->SelectById(firstId + kGridFirst + deck);
}

MJMemoryRoom::Choice MJMemoryRoom::PageChoice(SettingsDialog *dialog) {
  const MJMemoryState *s = gMahjong.memoryState;
  // Starts from the running game's values, so a control that is not on the page, or a group with
  // nothing selected, keeps what is in play.
  Choice c{s && s->IsPeekOn(), s ? s->GetPairsToWin() : 20, s ? s->GetDeckIndex() : 0, s ? s->GetTileSet() : 0};
  if (!dialog)
    return c;
  if (vokCheckBox *box = dialog->GetCheckBox(SettingsDialog::kFirstGameId + kPeek))
    c.peek = box->IsChecked();
  if (vokRadioButtonGroup *g = dialog->GetRadioButtonGroup(kPairsGroup); g && g->GetSelectedIndex() >= 0)
    c.pairsToWin = 20 * g->GetSelectedIndex() + 20;
  if (vokRadioButtonGroup *g = dialog->GetRadioButtonGroup(kGridGroup); g && g->GetSelectedIndex() >= 0)
    c.deck = g->GetSelectedIndex();
  if (vokRadioButtonGroup *g = dialog->GetRadioButtonGroup(kTileSetGroup); g && g->GetSelectedIndex() >= 0)
    c.tileSet = g->GetSelectedIndex();
  return c;
}

bool MJMemoryRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t) {
  const MJMemoryState *s = gMahjong.memoryState;
  // A game that has not begun can take new options without a question, so it never asks for a
  // restart.
  if (!s || IsGameOver())
    return false;
  const Choice c = PageChoice(dialog);
  // The tile set is left out because it does not call for a new game. The pairs to win count only
  // in a challenge.
  return c.peek != s->IsPeekOn() || (TwoPlay() && c.pairsToWin != s->GetPairsToWin()) || c.deck != s->GetDeckIndex();
}

void MJMemoryRoom::ApplySettings(SettingsDialog *dialog, int32_t) {
  uint8_t *block = MJMemoryGame::MainSettings();
  const Choice c = PageChoice(dialog);
  bool changed = false;
  if (block) { // without the game's block in the player file the options stay the defaults
    MemoryTilesSettings o = ReadMemorySettings(block);
    // Compared before the new value is stored in the next line; afterwards the two would be equal.
    changed = (o.peek != 0) != c.peek;
    o.peek = c.peek;
    if (TwoPlay())
      o.pairsToWin = static_cast<uint16_t>(c.pairsToWin);
    // Deck 0 gives 4 columns by 4 rows, deck 1 gives 6 by 4, and deck 2 gives 6 by 6.
    const uint16_t columns = c.deck == 0 ? 4 : 6, rows = c.deck >= 2 ? 6 : 4;
    changed = changed || columns != o.columns || rows != o.rows;
    o.columns = columns, o.rows = rows;
    o.tileSet = static_cast<uint32_t>(c.tileSet);
    WriteMemorySettings(o, block);
    if (TheShell())
      TheShell()->SaveMainPlayer();
  }
  if (gMahjong.memoryDisplay)
    gMahjong.memoryDisplay->Refresh(true);
  // A new peek or grid choice restarts a game that has not begun, without asking. Otherwise the
  // board is redrawn, which shows a new tile set, but not while a script is busy with the tiles.
  if (changed && IsGameOver())
    NewGame(true);
  else if (gMahjong.memoryDisplay && gMahjong.memoryGame && !gMahjong.memoryGame->IsBusy())
    gMahjong.memoryDisplay->Refresh(false);
}
