/*
 * Owns the state, game, AI and display of Bumper and connects them to the shell's menus, saved
 * games, options pages and talking characters. Init creates these objects and starts the first
 * game; the destructor stops the script before deleting them. Colours picked on the options pages
 * are held in seatColors_ and reach the player's settings block only in ApplySettings, which also
 * decides whether the game has to start again.
 */
#include "bumper/BumperRoom.h"
#include "bumper/BumperDisplay.h"
#include "bumper/BumperGame.h"
#include "bumper/BumperHelpText.h"
#include "bumper/BumperObjects.h"
#include "bumper/BumperRoomScript.h"
#include "bumper/BumperShellHost.h"
#include "bumper/rules/BumperAI.h"
#include "bumper/rules/BumperSettings.h"
#include "bumper/rules/BumperState.h"
#include "bumper/rules/BumperTrack.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/GameSettings.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokgroupbox.h"
#include "voklib/vokplane.h"
#include "voklib/vokscript.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

BumperRoom *gBumperRoom = nullptr;
BumperState *gBumperState = nullptr;
BumperGame *gBumperGame = nullptr;
BumperAI *gBumperAI = nullptr;
BumperDisplay *gBumperDisplay = nullptr;

const char *BumperText(const char *key) { return GetProductShellString(key); }

namespace {
const int kThisGameItem = 3418000, kGameMenu = 3418001, kTakeTicketItem = 3418002, kColourMenu = 3418004;
const int kPieceView = 3017030;
// The shell's colour items of red, blue, yellow and green.
const int kColourItem[4] = {100101, 100103, 100102, 100099};

uint8_t *MainBlock() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetMainPlayerGameSettings(kBumperGameId) : nullptr;
}

// Turns a menu item back into a colour number from 0 to 3, or -1 for an item that is no colour.
int ColourOfItem(int item) {
  for (int c = 0; c < 4; ++c)
    if (kColourItem[c] == item)
      return c;
  return -1;
}
} // namespace

// Gives the rules their host before Init creates any rules object.
BumperRoom::BumperRoom() : host_(std::make_unique<BumperShellHost>()) {
  gBumperRoom = this;
  BumperHost::Set(host_.get());
}

// The AI holds a reference to the state, so it is deleted first. The host is unset here because
// host_ is destroyed once this body ends.
BumperRoom::~BumperRoom() {
  SetScript(nullptr); // nothing may run a turn on objects being deleted
  delete gBumperDisplay;
  gBumperDisplay = nullptr;
  delete gBumperAI;
  gBumperAI = nullptr;
  delete gBumperGame;
  gBumperGame = nullptr;
  delete gBumperState;
  gBumperState = nullptr;
  gBumperRoom = nullptr;
  BumperHost::Set(nullptr);
}

// The state comes before the AI, which is built on it, and the room script before NewGame, because
// the first turn already asks the room for its script. The objects are created even if the base
// Init fails; its result is only returned.
bool BumperRoom::Init() {
  const bool ok = BoardRoom::Init();
  gBumperState = new BumperState;
  gBumperState->Init();
  gBumperGame = new BumperGame;
  gBumperGame->Init();
  gBumperAI = new BumperAI(*gBumperState);
  gBumperAI->Init();
  gBumperDisplay = new BumperDisplay;
  gBumperDisplay->Init();
  SetScript(new BumperRoomScript);
  if (GetScript())
    GetScript()->ClearTicks();
  OpenGettingStarted(false, true);
  gBumperGame->NewGame();
  return ok;
}

void BumperRoom::HandleEvent(vokEvent *event) {
  BoardRoom::HandleEvent(event);
  if (gBumperDisplay && event)
    gBumperDisplay->HandleEvent(event);
}

void BumperRoom::ButtonPressed(int id) {
  if (gBumperDisplay)
    gBumperDisplay->ButtonPressed(id);
}

bool BumperRoom::BuildMenus() {
  Shell *shell = GetProductShell();
  const int width = shell ? shell->GetMenuButtonWidth(shell->GetGameMenuButtonView()) : 85;
  AddMenuButton(kGameMenu, width, shellmenu::kGameOptionsMenu);
  return BoardRoom::BuildMenus();
}

void BumperRoom::HandleMenuCommand(int command, int menuId) {
  if (command == kTakeTicketItem) {
    // The menu item does what the deck button does, under the same condition that the deck is
    // enabled, and only on a person's turn.
    if (gBumperDisplay && gBumperDisplay->IsDeckEnabled() && gBumperState && gBumperState->IsCurrentPlayerHuman())
      gBumperDisplay->ButtonPressed(BumperDisplay::kDeckButton);
    return;
  }
  BoardRoom::HandleMenuCommand(command, menuId);
}

void BumperRoom::MarkCurrentGame() { DisableMenuItem(kThisGameItem); }

// True when no game would be lost, which includes a missing state; a won game is reported by
// HasWinner instead. The restart question and warnings depend on this.
bool BumperRoom::IsGameOver() { return !gBumperState || gBumperState->IsFreshGame(); }

void BumperRoom::NewGame(bool skipConfirmation) {
  // The question is asked only with a game in progress, and only a No stops the restart.
  if (!skipConfirmation && !IsGameOver() &&
      ShowMessageBox(BumperText("SID_GENERIC_CONFIRMRESTART"), BumperText("SID_BUMPER_BUMPER"), MB_YESNO) == IDNO)
    return;
  if (gBumperGame)
    gBumperGame->NewGame();
}

int32_t BumperRoom::GetSaveDataSize() { return kBumperRecordSize; }

void BumperRoom::GetSaveData(uint8_t *blob) {
  // Writes the position from the start of the turn, so a save made during an animation holds no
  // half-moved cars. The buffer needs GetSaveDataSize bytes.
  if (blob && gBumperState)
    WriteBumperRecord(gBumperState->turnStartCopy, blob);
}

bool BumperRoom::CheckSaveData(const uint8_t *blob) { return gBumperState && gBumperState->IsPlayableRecord(blob); }

void BumperRoom::SetSaveData(const uint8_t *blob) {
  // The record is checked before anything is touched, so a refused one leaves the current game as
  // it was.
  if (!gBumperState || !gBumperState->IsPlayableRecord(blob)) {
    ReportAssert("saved Bumper game refused", "Board/bumperroom", __LINE__);
    return;
  }
  if (gBumperDisplay)
    gBumperDisplay->StopAnimations();
  gBumperState->SetFromRecord(blob);
  if (gBumperDisplay)
    gBumperDisplay->Refresh();
  // Carries on from the loaded position; NewGame would replace it.
  ContinueTurn(0);
}

// The options page: skill, pieces per player, turbo spaces and the help box.
void BumperRoom::AddSettingsPage(vokTab *settingsTab, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  const BumperSettings s = ReadBumperSettings(MainBlock());
  // The page works on a copy, so the stored colours stay unchanged until ApplySettings.
  for (int i = 0; i < 4; ++i)
    seatColors_[i] = s.pieceColor[i];
  static const char *const kSkills[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                        "SID_GENERIC_SKILLEXPERT"};
  static const char *const kPieces[] = {"SID_BUMPER_TWOPER", "SID_BUMPER_THREEPER", "SID_BUMPER_FOURPER"};
  dialog->AddRadioGroupByIds(1, BumperText("SID_GENERIC_SKILLLEVEL"), 290, 75, 205, 3, kSkills, -1);
  dialog->AddRadioGroupByIds(2, BumperText("SID_BUMPER_PIECESPERPLAYER"), 290, 190, 205, 3, kPieces, -1);
  if (vokGroupBox *box = dialog->vokPlane::AddGroupBox(nullptr, -1, BumperText("SID_GENERIC_GAMEOPTIONS"), 72, 250,
                                                       48, 30, 75, 2, 134, 147, 162, 255, 255, 255, false);
      box && settingsTab)
    settingsTab->AddToPage(box);
  dialog->AddCheckBox(3, BumperText("SID_BUMPER_INCLUDETURBOSPACES"), 40, 90);
  dialog->AddHelpBox(100, 30, 272, 250, 3, new BumperHelpText);
  // Choices count from 0, but skill is stored from 1 and pieces from 2: three pieces is choice 1.
  dialog->SetRadioChoice(1, s.skillLevel - 1);
  dialog->SetRadioChoice(2, s.piecesPerPlayer - 2);
  if (s.turboSpaces)
    dialog->SetCheckBox(3);
}

void BumperRoom::SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t command,
                                         int32_t dropListId) {
  // Reverses the numbering of BuildSeatRows: with firstId 50, list 69 belongs to seat 69 - 67 = 2.
  const int seat = dropListId - (firstId + 17), colour = ColourOfItem(command);
  if (!dialog || seat < 0 || seat >= 4 || colour < 0)
    return;
  // A colour already in use is exchanged, which keeps the four distinct. With colours 0, 1, 2, 3,
  // seat 0 choosing 2 gives 2, 1, 0, 3.
  const int former = seatColors_[seat];
  for (int other = 0; other < 4; ++other)
    if (other != seat && seatColors_[other] == colour) {
      seatColors_[other] = former;
      break;
    }
  seatColors_[seat] = colour;
  // The rows are built again because the other seat's list may have changed too.
  BuildSeatRows(dialog->GetTab(SettingsDialog::kPlayersTab), dialog, SettingsDialog::kFirstGameId);
}

// Compares the dialog with the stored settings and the seated players. Skill is left out, so
// changing it alone keeps the game going.
bool BumperRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t) {
  Shell *shell = GetProductShell();
  if (!dialog || !shell)
    return false;
  const BumperSettings s = ReadBumperSettings(MainBlock());
  if (dialog->CountSeated() != shell->CountSeatedPlayers())
    return true;
  for (int i = 0; i < 4; ++i)
    if (seatColors_[i] != s.pieceColor[i])
      return true;
  return dialog->GetRadioChoice(2) + 2 != s.piecesPerPlayer || dialog->IsCheckBoxChecked(3) != s.turboSpaces;
}

void BumperRoom::ApplySettings(SettingsDialog *dialog, int32_t firstId) {
  uint8_t *block = MainBlock();
  if (!dialog || !block)
    return;
  // Must be asked before the block is written; afterwards the dialog and the stored settings would
  // agree and no restart would be seen.
  const bool restart = SettingsNeedRestart(dialog, firstId);
  BumperSettings s = ReadBumperSettings(block);
  for (int i = 0; i < 4; ++i)
    s.pieceColor[i] = seatColors_[i];
  const int skill = dialog->GetRadioChoice(1), pieces = dialog->GetRadioChoice(2);
  // A choice outside 0 to 2 leaves the stored value as it is.
  if (skill >= 0 && skill <= 2)
    s.skillLevel = skill + 1;
  if (pieces >= 0 && pieces <= 2)
    s.piecesPerPlayer = pieces + 2;
  s.turboSpaces = dialog->IsCheckBoxChecked(3);
  WriteBumperSettings(s, block);
  if (restart && gBumperGame)
    gBumperGame->NewGame();
  if (gBumperDisplay)
    gBumperDisplay->Refresh();
  if (Shell *shell = GetProductShell())
    shell->SaveMainPlayer();
}

// The players page: a colour list beside each seated player; the four colours stay distinct.
void BumperRoom::BuildSeatRows(vokTab *tab, SettingsDialog *dialog, int32_t base) {
  if (!dialog || !tab)
    return;
  SeatPosition at[4] = {};
  GetSeatPanelPositions(at, 4);
  for (int seat = 0; seat < 4; ++seat) {
    // SettingsDropListChanged relies on the offset 17, and SettingsRollover on the list numbers
    // that result from it.
    const int id = base + 17 + seat, labelId = base + 25 + seat;
    vokDropListButton *list = PlaceSeatColourList(tab, dialog, seat, at[seat], id, kColourMenu + seat, labelId,
                                                  BumperText("SID_BUMPER_PIECECOLOR_COLON"));
    if (list)
      list->SelectItem(kColourItem[seatColors_[seat] & 3], false);
  }
}

// Seats after the cleared one move down by one, and their colours go with them. The freed colour
// goes to the last seat, so none is lost: clearing seat 1 of 0, 1, 2, 3 gives 0, 2, 3, 1.
void BumperRoom::SeatCleared(int32_t seat) {
  if (seat < 0 || seat >= 4)
    return;
  const int colour = seatColors_[seat];
  for (int i = seat; i < 3; ++i)
    seatColors_[i] = seatColors_[i + 1];
  seatColors_[3] = colour;
}

void BumperRoom::SettingsRollover(vokEvent *event, vokText *helpText) {
  if (!helpText || !gSettingsDialog)
    return;
  Shell *shell = GetProductShell();
  const int seats = shell ? shell->GetNumSeats() : 4;
  // Without an event no list is tested and the help text is simply emptied.
  for (int seat = 0; seat < seats && event; ++seat)
    if (vokDropListButton *list = gSettingsDialog->GetDropListButton(67 + seat);
        list && !list->IsHidden() && list->OnMe(event)) {
      helpText->SetFont(35, -1, vokColor{1, 1, 1});
      helpText->SetText(BumperText("SID_BUMPER_PIECECOLOR_ROLLOVER"));
      return;
    }
  helpText->SetText("");
}

void BumperRoom::Resume(bool restart, int32_t) {
  if (!gBumperDisplay)
    return;
  // A restart matters only with a game in progress. Otherwise the panels are redrawn and the turn
  // goes on, unless a script is busy, since an animation continues the turn itself when it ends.
  if (!restart || IsGameOver()) {
    gBumperDisplay->RefreshAllPanels();
    if (!IsScriptBusy())
      ContinueTurn(0);
    return;
  }
  NewGame(true);
}

void BumperRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddParagraph(BumperText("SID_BUMPER_GETTINGSTARTED1"), 0, 3);
    dialog->AddParagraph(BumperText("SID_BUMPER_GETTINGSTARTED2"), 1, 3);
  }
  BoardRoom::FillGettingStarted(dialog);
}

int32_t BumperRoom::GetSeatMarkerView(int32_t, Player *player, int32_t *cel, int32_t *dy, int32_t *leftOffset,
                                      int32_t *rightMargin) {
  if (!player || !cel || !dy || !leftOffset || !rightMargin)
    return 0;
  const int seat = player->GetSeat();
  if (seat < 0 || seat >= 4)
    return 0;
  const bool wide = seat == 0 || seat == 3;
  *cel = 0;
  *dy = -37;
  *leftOffset = wide ? 120 : 35;
  *rightMargin = wide ? 116 : 35;
  // Uses the colour from the settings block, not the one in the current game.
  return kPieceView + ReadBumperSettings(MainBlock()).pieceColor[seat];
}

int32_t BumperRoom::GetSeatX(int32_t seat) {
  if (seat < 0 || seat >= 4 || !gBumperDisplay)
    return 0;
  return BumperDisplay::GetPanelPosition(seat).x;
}

int32_t BumperRoom::GetSeatY(int32_t seat) {
  if (seat < 0 || seat >= 4 || !gBumperDisplay)
    return 0;
  return BumperDisplay::GetPanelPosition(seat).y;
}

int32_t BumperRoom::GetPlaqueX(int32_t seat) {
  // The plaque's side depends on the colour, as the panels stand at their colour's place. Without
  // a state the seat number stands in for the colour.
  const int colour = gBumperState && seat >= 0 && seat < 4 ? gBumperState->GetPlayerColor(seat) : seat;
  if (colour == bumper::kRed || colour == bumper::kBlue)
    return GetSeatX(seat) + 77;
  if (colour == bumper::kYellow || colour == bumper::kGreen)
    return GetSeatX(seat) - 13;
  return GetSeatX(seat) - 5;
}

int32_t BumperRoom::GetPlaqueY(int32_t seat) { return GetSeatY(seat) - 12; }

Character *BumperRoom::GetTalkingCharacter() {
  Shell *shell = GetProductShell();
  // Nobody talks once the game is over; until then it is the player the turn marker shows.
  if (!shell || !gBumperState || gBumperState->live.turnPlayer < 0 || gBumperState->IsGameOver())
    return nullptr;
  return shell->GetCharacter(gBumperState->live.turnPlayer);
}

bool BumperRoom::HasWinner() { return gBumperState && gBumperState->IsGameOver(); }

int BumperRoom::GetWinningSeat() {
  if (!HasWinner())
    return -1;
  const int winner = gBumperState->GetWinner();
  // Callers can use the result as a seat without a range check once they have ruled out -1.
  return winner >= 0 && winner < 4 ? winner : -1;
}

// Rows are those of the help table in BumperHelpText.cpp. Rows 0 to 2 are the skill levels, which
// never restart a game.
bool BumperRoom::NeedsRestartWarning(int row) { return row >= 3 && row <= 6 && !IsGameOver(); }
