/*
 * Runs the room shared by the classic tile game and the layout maker; the start choice in the main
 * player's settings block selects between them, 1 for the game and 3 for the maker. The
 * constructor resets gMahjong and connects MahjongHost to the shell, and Init then installs the
 * room's script and creates the objects for the mode. Keys, menus, settings and saves reach those
 * objects through gMahjong. Longer steps run as a child of the room's script, started by
 * RunStepScript, and WakeScript queues the room script's own next step.
 */
#include "mahjong/MahjongRoom.h"
#include "mahjong/MJLayoutMakerDisplay.h"
#include "mahjong/MJLayoutMakerGame.h"
#include "mahjong/MJMahjongDisplay.h"
#include "mahjong/MJMahjongGame.h"
#include "mahjong/MJMahjongPlayerDisplay.h"
#include "mahjong/MahjongFamilyObjects.h"
#include "mahjong/MahjongRoomScript.h"
#include "mahjong/MahjongSettingsHelpText.h"
#include "mahjong/rules/MJMahjongState.h"
#include "mahjong/rules/MahjongHost.h"
#include "mahjong/rules/MahjongTilesSettings.h"
#include "platform/VApplication.h"
#include "platform/VIniFile.h"
#include "platform/globals.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/GettingStartedDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "voklib/vokcheckbox.h"
#include "voklib/vokevent.h"
#include "voklib/vokgroupbox.h"
#include "voklib/vokmenu.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokradiobutton.h"
#include "voklib/vokradiobuttongroup.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <span>

namespace {
const int kGameId = 10, kSaveSize = 1768;
const int kRoomMenu = 3005001, kMakerMenu = 3005006, kFindMatch = 3005002, kRemovePair = 3005003, kUndo = 3005004;
const int kOptionsMenu = 100035, kGameMenu = 100001, kPlayersItem = 100037, kGameSettingsItem = 100038;
const int kNewLayout = 3005007, kLoadLayout = 3005008, kSaveLayout = 3005009, kMakerMode = 3;
const char kEnter = 13, kCtrlZ = 26;

MJMahjongState *State() { return gMahjong.classicState; }

// Gives the rules code its random numbers, texts, settings and reports. The callbacks look the
// shell up at each call instead of keeping a pointer, so without a shell they answer with null or
// with one player.
void PointHostAtShell() {
  MahjongHost::SetRandom(RandomNumber);
  MahjongHost::SetAssert([](const char *expression, const char *source, int line) {
    ReportAssert(expression, source, line);
  });
  MahjongHost::SetDebug([](const char *line) { DebugPrintf("%s", line); });
  MahjongHost::SetText([](const char *key) -> const char * {
    Shell *shell = GetProductShell();
    return shell ? shell->GetString(key) : nullptr;
  });
  MahjongHost::SetSettingsBlock([]() -> uint8_t * {
    Shell *shell = GetProductShell();
    return shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  });
  MahjongHost::SetPlayerCount([] {
    Shell *shell = GetProductShell();
    return shell ? shell->CountSeatedPlayers() : 1;
  });
  MahjongHost::SetProgramFolder(gFramework.programFolder);
}

void UnpointHost() {
  MahjongHost::SetRandom(nullptr);
  MahjongHost::SetAssert(nullptr);
  MahjongHost::SetDebug(nullptr);
  MahjongHost::SetText(nullptr);
  MahjongHost::SetSettingsBlock(nullptr);
  MahjongHost::SetPlayerCount(nullptr);
}

int Seated() {
  Shell *shell = GetProductShell();
  return shell ? shell->CountSeatedPlayers() : 1;
}
} // namespace

MahjongRoom::MahjongRoom() {
  // The whole set is cleared first, so no pointer from an earlier room is taken for one of this
  // room's objects. The autoPlay flag has to be read after this, or the reset would wipe it.
  gMahjong = MahjongFamilyObjects{};
  gMahjong.room = this;
  if (gApplication && gApplication->GetIniFile())
    gMahjong.autoPlay = gApplication->GetIniFile()->GetInt("TileAutoPlay", 0) != 0;
  PointHostAtShell();
}

MahjongRoom::~MahjongRoom() {
  SetScript(nullptr); // nothing may run a step on objects being deleted
  DeleteGameObjects();
  gMahjong.room = nullptr;
  // The host callbacks stay connected until the game objects are deleted.
  UnpointHost();
}

bool MahjongRoom::Init() {
  // Only the base room's result is returned; the script and the game objects are made whether or
  // not it succeeded.
  const bool ok = BoardRoom::Init();
  SetScript(new MahjongRoomScript);
  CreateGameObjects();
  return ok;
}

// The mode is read from the settings block on each call, so it can change while the room lives and
// the objects of the old mode still exist. Without a block the classic game, mode 1, is assumed.
int MahjongRoom::GetGameMode() {
  Shell *shell = GetProductShell();
  const uint8_t *block = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  const int choice = block ? static_cast<int>(ReadMahjongSettings(block).startChoice) : 1;
  return choice;
}

// Can be called again at any time: each object is made only if its pointer is still null.
// SetSaveData and RestoreMakerLayout rely on this when a save arrives before the objects exist.
void MahjongRoom::CreateGameObjects() {
  Shell *shell = GetProductShell();
  if (gShell && shell)
    gShell->SetWindowTitle(shell->GetString("SID_MAHJONG_MAHJONGTILES"));
  MarkCurrentGame();
  const int mode = GetGameMode();
  if (mode != 1 && mode != kMakerMode) {
    ReportAssert("false", "mahjongroom", __LINE__);
    return;
  }
  // The state comes before the displays, because MahjongDisplay::Init calls SetBackground, which
  // reads the tile set from it.
  if (!gMahjong.classicState) {
    gMahjong.classicState = new MJMahjongState;
    gMahjong.classicState->Reset();
  }
  if (mode == kMakerMode) {
    if (!gMahjong.makerGame) {
      gMahjong.makerGame = new MJLayoutMakerGame;
      gMahjong.makerGame->Init();
    }
    if (!gMahjong.makerDisplay) {
      gMahjong.makerDisplay = new MJLayoutMakerDisplay;
      gMahjong.makerDisplay->Init();
    }
    return;
  }
  if (!gMahjong.classicGame)
    gMahjong.classicGame = new MJMahjongGame;
  if (!gMahjong.classicDisplay) {
    gMahjong.classicDisplay = new MJMahjongDisplay;
    gMahjong.classicDisplay->Init();
  }
  if (vokMenuItem *undo = FindMenuItem(kUndo))
    undo->SetShortcutText("Ctrl+Z");
}

// Each pointer is cleared right after its delete, so a later destructor that looks in gMahjong
// finds null and not a freed object. The state goes before the two displays, so their destructors
// must do without it.
void MahjongRoom::DeleteGameObjects() {
  delete gMahjong.classicGame;
  gMahjong.classicGame = nullptr;
  delete gMahjong.classicState;
  gMahjong.classicState = nullptr;
  delete gMahjong.classicDisplay;
  gMahjong.classicDisplay = nullptr;
  delete gMahjong.makerGame;
  gMahjong.makerGame = nullptr;
  delete gMahjong.makerDisplay;
  gMahjong.makerDisplay = nullptr;
}

void MahjongRoom::SetBackground() {
  const int mode = GetGameMode();
  if (mode == 1)
    SetPicture(3005100 + (State() ? State()->GetTileSet() : 0));
  else if (mode == kMakerMode)
    SetPicture(3005102);
  else {
    ReportAssert("false", "mahjongroom", __LINE__);
    SetPicture(0);
  }
}

void MahjongRoom::MarkCurrentGame() {
  // All the items are enabled first, because the one disabled last time may belong to another
  // game; then the item of the game now in play is disabled.
  for (int item : {3005017, 3005018, 3005019, 3005020, 3005014, 3005012})
    EnableMenuItem(item, true);
  const int mode = GetGameMode();
  if (mode == 1)
    DisableMenuItem(Seated() == 1 ? 3005017 : 3005018);
  else if (mode == kMakerMode)
    DisableMenuItem(3005012);
}

bool MahjongRoom::BuildMenus() {
  Shell *shell = GetProductShell();
  const int width = shell ? shell->GetMenuButtonWidth(shell->GetGameMenuButtonView()) : 85;
  if (GetGameMode() == kMakerMode) {
    // The maker's button is added while the game menu's button, whose id it is given, still
    // exists; only then is that one removed.
    AddMenuButton(kMakerMenu, width, kGameMenu);
    RemoveMenuButton(kGameMenu);
    if (vokMenu *options = FindMenu(kOptionsMenu)) {
      options->RemoveItem(vokMenuItem::kSeparator, 2);
      options->RemoveItem(kPlayersItem, 1);
      options->RemoveItem(kGameSettingsItem, 1);
    }
  } else if (GetGameMode() == 1) {
    AddMenuButton(kRoomMenu, width, kOptionsMenu);
  }
  // The base room builds the menus last, after the buttons and options have been adjusted for the
  // mode.
  return BoardRoom::BuildMenus();
}

void MahjongRoom::HandleEvent(vokEvent *event) {
  // The base room sees the event first, and what it claims goes no further.
  BoardRoom::HandleEvent(event);
  if (!event || event->claimed)
    return;
  MJMahjongGame *game = gMahjong.classicGame;
  MJMahjongDisplay *display = gMahjong.classicDisplay;
  MJMahjongState *state = State();
  const bool classic = GetGameMode() == 1;
  if (event->type == kEventKeyTyped) {
    // Enter and M work only with one seated player.
    if (event->key == kEnter && classic && display && Seated() == 1)
      display->RemoveSelectedPair();
    else if (event->key == kCtrlZ && classic && game && state && state->GetPairsRemoved() > state->GetUndoFloor() &&
             !state->UseTimer())
      game->UndoLastMove();
    else if ((event->key == 'M' || event->key == 'm') && classic && game && Seated() == 1)
      game->FindMatch();
  } else if (event->type == kEventMouseMoved && classic && display && state) {
    const int hovered = display->GetHoveredTile();
    // A hover on the first selected tile is left alone, as is any hover while the display is busy.
    if (hovered >= 0 && !display->IsBusy() && !state->IsTileRemoved(hovered) && hovered != state->GetSelection(0))
      display->ClearHover();
  }
}

void MahjongRoom::HandleMenuCommand(int command, int menuId) {
  MJMahjongGame *game = gMahjong.classicGame;
  if (command == kFindMatch && game)
    game->FindMatch();
  else if (command == kRemovePair && gMahjong.classicDisplay)
    gMahjong.classicDisplay->RemoveSelectedPair();
  else if (command == kUndo && game && GetGameMode() == 1)
    game->UndoLastMove();
  else if (MJLayoutMakerGame *maker = gMahjong.makerGame) {
    Shell *shell = GetProductShell();
    if (command == kNewLayout) {
      // The question is asked only if the layout holds tiles. Answering No returns at once, so the
      // base room does not see the command either; the other commands handled here are still
      // passed on to it.
      if (State() && State()->CountTilesInLayout() != 0 && shell &&
          ShowMessageBox(shell->GetString("SID_MAHJONG_LEAVINGWARNING"), shell->GetString("SID_MAHJONG_LAYOUTMAKER"),
                         MB_YESNO) == IDNO)
        return;
      maker->RemoveAllTiles();
    } else if (command == kLoadLayout) {
      maker->ShowLoadLayoutDialog();
    } else if (command == kSaveLayout) {
      maker->SaveCommand();
    }
  }
  BoardRoom::HandleMenuCommand(command, menuId);
}

void MahjongRoom::Doit() {
  BoardRoom::Doit();
  MJMahjongGame *game = gMahjong.classicGame;
  if (!game)
    return;
  // Dialogs that were closed are deleted here, on the room's own turn. This comes before the check
  // for a fresh state, so it also happens when no game is under way.
  game->DisposeHiddenDialogs();
  MJMahjongState *state = State();
  if (!state || state->IsFresh() || !gMahjong.classicDisplay)
    return;
  for (int seat = 0; seat < state->GetNumPlayers(); ++seat)
    if (MJMahjongPlayerDisplay *panel = gMahjong.classicDisplay->GetPanel(seat))
      panel->Tick();
}

// A state that is still fresh counts as over, just like having no state at all.
bool MahjongRoom::IsGameOver() { return !State() || State()->IsFresh(); }

void MahjongRoom::NewGame(bool skipConfirmation) {
  Shell *shell = GetProductShell();
  // Anything but Yes keeps the current game. Without a shell nobody can be asked, and the new game
  // starts directly.
  if (!skipConfirmation && shell &&
      ShowMessageBox(shell->GetString("SID_GENERIC_CONFIRMRESTART"), shell->GetString("SID_MAHJONG_MAHJONGTILES"),
                     MB_YESNO) != IDYES)
    return;
  if (gMahjong.classicGame)
    gMahjong.classicGame->NewGame();
}

bool MahjongRoom::ConfirmLeave() {
  Shell *shell = GetProductShell();
  // A maker layout that is no longer fresh gets its own warning, and its answer is final; in all
  // other cases the base room decides.
  if (GetGameMode() == kMakerMode && State() && !State()->IsFresh() && shell)
    return ShowMessageBox(shell->GetString("SID_MAHJONG_LEAVINGWARNING"), shell->GetString("SID_MAHJONG_LEAVING"),
                          MB_YESNO) == IDYES;
  return BoardRoom::ConfirmLeave();
}

void MahjongRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  Shell *shell = GetProductShell();
  if (dialog && shell && GetGameMode() == 1)
    for (int i = 0; i < 3; ++i) {
      char key[40];
      // The loop index counts from 0 and the text keys from 1, so the keys end in 1, 2 and 3.
      std::snprintf(key, sizeof key, "SID_MAHJONG_GETTINGSTARTED%d", i + 1);
      dialog->AddParagraph(shell->GetString(key), i, 3);
    }
  BoardRoom::FillGettingStarted(dialog);
}

namespace {
const char *Key(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }

void EnableGroup(SettingsDialog *dialog, int group, bool on) {
  if (vokRadioButtonGroup *g = dialog->GetRadioButtonGroup(group))
    for (int i = 0; i < g->GetSize(); ++i)
      g->GetAt(i)->SetEnabled(on);
}

// A missing dialog or box reads as not checked.
bool IsChecked(SettingsDialog *dialog, int id) {
  const vokCheckBox *box = dialog ? dialog->vokPlane::GetCheckBox(id) : nullptr;
  return box && box->IsChecked();
}

// Gives -1 when the group is missing; callers treat a negative index as no choice.
int Selected(SettingsDialog *dialog, int group) {
  const vokRadioButtonGroup *g = dialog ? dialog->GetRadioButtonGroup(group) : nullptr;
  return g ? g->GetSelectedIndex() : -1;
}
} // namespace

// Control ids are firstId plus a fixed offset, and the other settings methods find the controls
// again by the same sum. The three helpers below each add a control to the dialog and then to the
// tab's page. The page exists only for the classic game.
void MahjongRoom::AddSettingsPage(vokTab *settingsTab, vokTab *, SettingsDialog *dialog, int32_t firstId) {
  if (!dialog || !settingsTab || GetGameMode() != 1)
    return;
  const MahjongTilesSettings s = ReadMahjongSettings(GetProductShell()->GetMainPlayerGameSettings(kGameId));
  auto box = [&](int id, const char *key, int w, int h, int x, int y, int priority) {
    if (vokGroupBox *g = dialog->AddGroupBox(nullptr, id, Key(key), 72, w, h, x, y, priority, 134, 147, 162, 255, 255,
                                             255, false))
      settingsTab->AddToPage(g);
  };
  auto check = [&](int id, const char *key, int x, int y, bool on) {
    vokCheckBox *c = dialog->AddCheckBox(nullptr, firstId + id, 3300201, x, y, 10, Key(key), 31, 69, 66, -1, 20, 0);
    if (!c)
      return c;
    settingsTab->AddToPage(c);
    if (on)
      c->Check();
    else
      c->Uncheck();
    return c;
  };
  // AddRadioButton hands back the group and not the button, so the new button is taken as the
  // group's last member.
  auto radio = [&](int id, int group, const char *label, int x, int y) {
    if (vokRadioButtonGroup *g =
            dialog->AddRadioButton(nullptr, nullptr, firstId + id, group, 3300202, x, y, 3, label, 31, 69, 66, -1, 20, 0))
      if (g->GetSize() > 0)
        settingsTab->AddToPage(g->GetAt(g->GetSize() - 1));
  };
  const bool two = Seated() == 2;
  box(0, "SID_MAHJONG_TIMER", 243, 90, 12, 78, 1);
  // The box shows what the current state uses; without a state it is on for two players or if the
  // settings say so. Two players cannot change it.
  vokCheckBox *timer = check(kTimerBox, "SID_MAHJONG_USETIMER", 18, 93, State() ? State()->UseTimer() : two || s.useTimer);
  if (timer && two)
    timer->SetEnabled(false);
  const int places[4][2] = {{38, 113}, {38, 133}, {150, 113}, {150, 133}};
  for (int i = 0; i < 4; ++i) {
    char label[40];
    // The four labels read 15, 30, 45 and 60 seconds.
    std::snprintf(label, sizeof label, Key("SID_MAHJONG_SECONDS_FORMAT"), 15 * (i + 1));
    radio(kSecondsFirst + i, kSecondsGroup, label, places[i][0], places[i][1]);
  }
  box(0, "SID_MAHJONG_GENERAL", 243, 50, 12, 188, 1);
  check(kFaceDownBox, "SID_MAHJONG_TILESFACEDOWN", 18, 203, s.faceDown != 0);
  box(0, "SID_MAHJONG_TILESET", 243, 50, 266, 78, 1);
  radio(kTileSetFirst, kTileSetGroup, Key("SID_MAHJONG_CHINESE"), 280, 93);
  radio(kTileSetFirst + 1, kTileSetGroup, Key("SID_MAHJONG_EGYPTIAN"), 380, 93);
  box(1, "SID_GENERIC_HELP", 244, 112, 266, 254, 2);
  if (vokText *help = dialog->AddText(new MahjongSettingsHelpText, firstId + 16, "", 35, 230, 91, 276, 264, 3, 5, -1))
    settingsTab->AddToPage(help);
  // Only an exact match is selected: a stored 45 picks the third button, while a value such as 20
  // leaves the group without a choice.
  if (vokRadioButtonGroup *g = dialog->GetRadioButtonGroup(kSecondsGroup))
    for (int i = 0; i < 4; ++i)
      if (s.turnSeconds == 15 * (i + 1))
        g->SelectById(firstId + kSecondsFirst + i);
  if (vokRadioButtonGroup *g = dialog->GetRadioButtonGroup(kTileSetGroup))
    g->SelectById(firstId + kTileSetFirst + (s.tileSet == 1 ? 1 : 0));
  // This comes last because it needs the finished buttons; the seconds can be chosen only while
  // the timer box is checked.
  EnableGroup(dialog, kSecondsGroup, timer && timer->IsChecked());
}

void MahjongRoom::SettingsCheckBoxChanged(SettingsDialog *dialog, int32_t firstId, int32_t checkBoxId) {
  if (!dialog || GetGameMode() != 1 || checkBoxId != firstId + kTimerBox)
    return;
  const bool on = IsChecked(dialog, firstId + kTimerBox);
  EnableGroup(dialog, kSecondsGroup, on);
  vokRadioButtonGroup *g = dialog->GetRadioButtonGroup(kSecondsGroup);
  // Turning the timer on with no time chosen selects the first button, 15 seconds, so the timer
  // does not run without a choice.
  if (on && g && g->GetSelectedIndex() < 0)
    g->SelectById(firstId + kSecondsFirst);
}

// Compares the controls with the stored settings, so it has to be called before ApplySettings
// overwrites them. A game that is still fresh needs no restart.
bool MahjongRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t firstId) {
  if (GetGameMode() != 1 || !State() || State()->IsFresh())
    return false;
  const MahjongTilesSettings s = ReadMahjongSettings(GetProductShell()->GetMainPlayerGameSettings(kGameId));
  const bool timer = IsChecked(dialog, firstId + kTimerBox);
  if (timer != (s.useTimer != 0))
    return true;
  // Turns stored seconds back into a button index: 45 gives (45 - 15) / 15 = 2. The seconds matter
  // only while the timer is in use.
  return s.useTimer && Selected(dialog, kSecondsGroup) != (s.turnSeconds - 15) / 15;
}

void MahjongRoom::ApplySettings(SettingsDialog *dialog, int32_t firstId) {
  Shell *shell = GetProductShell();
  uint8_t *block = shell ? shell->GetMainPlayerGameSettings(kGameId) : nullptr;
  if (!dialog || !block || GetGameMode() != 1)
    return;
  // The whole record is read, changed and written back, so that fields without a control here,
  // such as the start choice, keep their values.
  MahjongTilesSettings s = ReadMahjongSettings(block);
  const bool timerBefore = s.useTimer != 0;
  s.useTimer = IsChecked(dialog, firstId + kTimerBox);
  const int seconds = Selected(dialog, kSecondsGroup);
  // Index 2 gives 15 + 30 = 45, the reverse of the sum in SettingsNeedRestart. With no selection
  // the stored time stays. The largest value, 60, fits the signed byte.
  if (seconds >= 0)
    s.turnSeconds = static_cast<int8_t>(15 + 15 * seconds);
  s.faceDown = IsChecked(dialog, firstId + kFaceDownBox);
  if (Selected(dialog, kTileSetGroup) >= 0)
    s.tileSet = static_cast<uint32_t>(Selected(dialog, kTileSetGroup));
  WriteMahjongSettings(s, block);
  shell->SaveMainPlayer();
  // A changed timer restarts a fresh game without asking, as nothing is lost. Otherwise a redraw
  // is enough to show a new tile set or face-down setting, and it is skipped while the display is
  // busy.
  if (State() && State()->IsFresh() && timerBefore != (s.useTimer != 0))
    NewGame(true);
  else if (gMahjong.classicDisplay && !gMahjong.classicDisplay->IsBusy())
    gMahjong.classicDisplay->Refresh();
}

int32_t MahjongRoom::GetSaveDataSize() { return kSaveSize; }

// In the maker there is no classic game, so the state writes the save itself. With neither present
// the blob is left as it was.
void MahjongRoom::GetSaveData(uint8_t *blob) {
  if (gMahjong.classicGame)
    gMahjong.classicGame->GetSavedState(blob);
  else if (State())
    State()->Save(blob);
}

void MahjongRoom::SetSaveData(const uint8_t *blob) {
  MarkCurrentGame();
  if (GetGameMode() == kMakerMode) {
    RestoreMakerLayout(blob);
    return;
  }
  if (!gMahjong.classicGame)
    CreateGameObjects();
  // A save counts as refused both when the game could not be created and when it rejects the data;
  // refusedSave_ keeps the outcome.
  refusedSave_ = !gMahjong.classicGame || !gMahjong.classicGame->SetSavedState(blob);
  if (refusedSave_)
    ReportAssert("saved Var Urar Ezuze game refused", "mahjongroom", __LINE__);
}

// The layout maker has no classic game: its save is the layout being made, which comes back
// into the state and onto the grid as it was.
void MahjongRoom::RestoreMakerLayout(const uint8_t *blob) {
  if (!gMahjong.makerGame || !gMahjong.makerDisplay)
    CreateGameObjects();
  // The order matters: the blob, state and display are tested before Load uses them. The blob must
  // hold at least kMahjongSaveSize bytes, as its length is not passed along.
  refusedSave_ = !blob || !State() || !gMahjong.makerDisplay ||
                 !State()->Load(std::span<const uint8_t>(blob, kMahjongSaveSize), true);
  if (refusedSave_) {
    ReportAssert("saved layout refused", "mahjongroom", __LINE__);
    return;
  }
  // Selections are dropped, so the restored layout starts with no tile picked.
  State()->ClearSelections();
  gMahjong.makerDisplay->UpdateTileCount();
}

// The check depends on the current mode: the flag passed here is true for the maker, as in
// RestoreMakerLayout, so the mode must be set before a save is judged.
bool MahjongRoom::CheckSaveData(const uint8_t *blob) {
  return blob && MJMahjongState::IsValidBlob(std::span<const uint8_t>(blob, kMahjongSaveSize),
                                             GetGameMode() == kMakerMode);
}

// Queues state 1 of the room's script after the given ticks; a tile press or a dialog's OK passes
// 0 to go on without delay.
void MahjongRoom::WakeScript(int ticks) {
  if (GetScript())
    GetScript()->QueueState(1, ticks);
}

void MahjongRoom::RunStepScript(vokScript *script) {
  if (!GetScript())
    return;
  // State 1 is queued before the child is attached, so the room's script already knows where to go
  // on. The child's end then sets the ticks to 0, as MJMemoryScripts::End does, and that step
  // runs.
  GetScript()->QueueState(1, -1);
  GetScript()->SetScript(script);
}
