/*
 * Runs the Mancala screen: it holds the game, its board and the score dialog, and ties them to the
 * menus, the options page and the saved game. Init installs the script, whose seed state calls
 * CreateGame; from then on Doit copies the game to the board at every tick. A restart is not
 * carried out on the spot: RestartScript sets the seed state and the script lays out the game when
 * it next runs. Until CreateGame has run there is no game or board, so the methods test for both.
 */
#include "mancala/MancalaRoom.h"
#include "mancala/MancalaBoard.h"
#include "mancala/MancalaRoomScript.h"
#include "mancala/MancalaScoreDialog.h"
#include "mancala/MancalaSettingsHelpText.h"
#include "mancala/MancalaShellHost.h"
#include "mancala/MancalaTexts.h"
#include "mancala/rules/MancalaGame.h"
#include "mancala/rules/MancalaPits.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/GettingStartedDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokscript.h"
#include "voklib/vokview.h"
#include "win32/msgbox.h"

// Set by the constructor and cleared as the destructor's last step; the script, the score dialog
// and the options help find the room through it.
MancalaRoom *gMancalaRoom = nullptr;

namespace {
const int kGameId = 11, kThisGameItem = 3011000, kGameMenu = 3011001;
const int kMenuButtonAdvance = 85;
using mancalatext::Text;
struct Seat {
  int x, y, plaqueDx, plaqueDy;
};
// The top seat's plate stands beside the face: below it, the plate would cover the board's
// top-left counts. Its revenge button keeps the seat's place below the face.
const Seat kSeats[2] = {{474, 341, -12, 79}, {61, 0, -26, 79}};
// Offsets from the top face to its plate: with the face at 61, 0 the plate lands at 163, 30.
const int kTopPlateDx = 102, kTopPlateDy = 30;
} // namespace

MancalaRoom::MancalaRoom() {
  gMancalaRoom = this;
  if (gShell && GetProductShell())
    gShell->SetWindowTitle(Text("SID_MANCALA_MANCALA"));
  SetPicture(mancala::kRoomPicture);
  host_ = std::make_unique<MancalaShellHost>(*this);
}

MancalaRoom::~MancalaRoom() {
  SetScript(nullptr); // nothing may run a state on a game being deleted
  if (gShell)
    gShell->SetWindowTitle(nullptr);
  if (scoreDialog_)
    scoreDialog_->Dispose();
  scoreDialog_ = nullptr;
  // The board goes before the game, because it holds a reference to it.
  delete board_;
  board_ = nullptr;
  game_.reset();
  gMancalaRoom = nullptr;
}

bool MancalaRoom::Init() {
  const bool ok = BoardRoom::Init();
  if (vokMenuItem *undo = FindMenuItem(mancala::kUndoItem))
    undo->SetShortcutText("Ctrl+Z");
  if (vokMenuItem *resign = FindMenuItem(mancala::kResignItem))
    resign->SetShortcutText("R");
  SetScript(new MancalaRoomScript);
  return ok;
}

// An existing game is kept, so the seed state and SetSaveData can both call this; one game object
// lives through all restarts of the room.
void MancalaRoom::CreateGame() {
  if (game_)
    return;
  game_ = std::make_unique<MancalaGame>(*host_);
  game_->Init();
  board_ = new MancalaBoard(*game_);
}

void MancalaRoom::Doit() {
  BoardRoom::Doit();
  // A dialog that was hidden without being disposed of is let go here, so that the pointer does
  // not linger.
  if (scoreDialog_ && !scoreDialog_->IsShown() && !scoreDialog_->IsDisposed())
    CloseScoreDialog();
  if (board_)
    board_->Sync();
}

void MancalaRoom::ShowScoreDialog() {
  if (!game_)
    return;
  // A dialog still open is disposed of first, so the room holds one at most.
  CloseScoreDialog();
  scoreDialog_ = new MancalaScoreDialog;
  scoreDialog_->CreateControls();
  scoreDialog_->Center(0, 0);
  scoreDialog_->Show();
}

void MancalaRoom::CloseScoreDialog() {
  if (scoreDialog_)
    scoreDialog_->Dispose();
  // The pointer is dropped with the dialog; a second call finds null and has nothing to dispose
  // of.
  scoreDialog_ = nullptr;
}

bool MancalaRoom::BuildMenus() {
  AddMenuButton(kGameMenu, kMenuButtonAdvance, shellmenu::kGameOptionsMenu);
  return BoardRoom::BuildMenus();
}

void MancalaRoom::OnResignCommand() {
  if (game_)
    game_->ConfirmResign();
}

void MancalaRoom::OnUndoCommand() {
  if (game_)
    game_->Undo(false);
}

// Resign and Undo are handled here; other commands go on to the base room.
void MancalaRoom::HandleMenuCommand(int command, int menuId) {
  if (command == mancala::kResignItem)
    return OnResignCommand();
  if (command == mancala::kUndoItem)
    return OnUndoCommand();
  BoardRoom::HandleMenuCommand(command, menuId);
}

void MancalaRoom::MarkCurrentGame() { DisableMenuItem(kThisGameItem); }

// A room without a game counts as over, and so does a fresh game: NewGame then asks no question
// and Resume lays out a new one.
bool MancalaRoom::IsGameOver() { return !game_ || game_->IsFresh(); }

void MancalaRoom::NewGame(bool skipConfirmation) {
  // The question comes up only in the middle of a game, and only No keeps that game.
  if (!skipConfirmation && !IsGameOver() &&
      ShowMessageBox(Text("SID_GENERIC_CONFIRMRESTART"), Text("SID_MANCALA_MANCALA"), MB_YESNO) == IDNO)
    return;
  RestartScript();
}

// A new game from the next tick; the person's input is withdrawn until it is laid out.
void MancalaRoom::RestartScript() {
  if (game_) {
    game_->SilenceCharacters();
    game_->SetHumanMayAct(0);
  }
  CloseScoreDialog();
  if (vokScript *script = GetScript()) {
    script->SetNextState(mancala::kStateSeed);
    script->SetTicks(0);
  }
}

// There are three cases: a finished game or a wanted restart begins anew, a person's turn is
// entered again, and in anything else, such as a computer's move under way, the script carries on
// undisturbed.
void MancalaRoom::Resume(bool restart, int32_t) {
  if (IsGameOver() || restart) {
    RestartScript();
  } else if (game_ && game_->GetHumanMayAct() == 1) {
    // A seat may have changed between person and computer meanwhile.
    if (vokScript *script = GetScript())
      script->ChangeState(mancala::kStateTurn);
  }
}

int32_t MancalaRoom::GetSaveDataSize() { return kMancalaSaveSize; }

void MancalaRoom::GetSaveData(uint8_t *blob) {
  if (!blob || !game_)
    return;
  // The save block is brought up to date from the running game before it is written out; without a
  // game the caller's buffer stays untouched.
  game_->FillSaveBlock();
  WriteMancalaSaveBlock(game_->saveBlock, blob);
}

// The sowings are checked with the stones per pit the restore lays out: the option in force
// once the saved player block is applied (the block's own copy of it is never read back).
bool MancalaRoom::CheckSaveDataFor(const uint8_t *blob, const SavedTable &table) {
  // A table without a settings block falls back on the main player's current one, which is the way
  // CheckSaveData goes.
  const uint8_t *settings = table.settings ? table.settings : host_->Settings();
  return blob && MancalaGame::CheckSaveBlock(ReadMancalaSaveBlock(blob), ReadMancalaSettings(settings).stonesPerPit);
}

bool MancalaRoom::CheckSaveData(const uint8_t *blob) { return CheckSaveDataFor(blob, SavedTable{}); }

void MancalaRoom::SetSaveData(const uint8_t *blob) {
  CreateGame();
  // Refusal is the starting assumption, so the early return below also counts as a refused save.
  refusedSave_ = true;
  if (!blob || !game_)
    return;
  // The restore works on the game's own save block, so the old contents are kept to be put back if
  // the restore fails.
  const MancalaSaveBlock previous = game_->saveBlock;
  game_->saveBlock = ReadMancalaSaveBlock(blob);
  refusedSave_ = !game_->RestoreFromSaveBlock();
  if (refusedSave_) {
    game_->saveBlock = previous;
    ReportAssert("saved Mancala game refused", "mancalaroom", __LINE__);
    return;
  }
  CloseScoreDialog();
  // A restored game keeps the script's seed state from opening the getting-started dialog later.
  gettingStartedShown = true;
}

void MancalaRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddParagraph(Text("SID_MANCALA_GETTINGSTARTED1"), 0, 5);
    dialog->AddParagraph(Text("SID_MANCALA_GETTINGSTARTED2"), 1, 2);
  }
  BoardRoom::FillGettingStarted(dialog);
}

// A seat other than 0 or 1 gets 0 here and in the three methods below, which keeps the index
// inside kSeats.
int32_t MancalaRoom::GetSeatX(int32_t seat) { return seat >= 0 && seat < 2 ? kSeats[seat].x : 0; }
int32_t MancalaRoom::GetSeatY(int32_t seat) { return seat >= 0 && seat < 2 ? kSeats[seat].y : 0; }
// The plaque is placed relative to its seat: seat 0 gives 474 - 12 = 462 across and 341 + 79 = 420
// down.
int32_t MancalaRoom::GetPlaqueX(int32_t seat) { return seat >= 0 && seat < 2 ? kSeats[seat].x + kSeats[seat].plaqueDx : 0; }
int32_t MancalaRoom::GetPlaqueY(int32_t seat) { return seat >= 0 && seat < 2 ? kSeats[seat].y + kSeats[seat].plaqueDy : 0; }
void MancalaRoom::PlacePlaque(vokFeature *plaque, vokView *characterView) {
  // No seat number is passed, so the top seat is recognised by its face standing exactly at that
  // seat's position. A face moved elsewhere gets the base room's placing.
  if (plaque && characterView && characterView->GetX() == kSeats[1].x && characterView->GetY() == kSeats[1].y)
    plaque->SetPosition(characterView->GetX() + kTopPlateDx, characterView->GetY() + kTopPlateDy);
  else
    BoardRoom::PlacePlaque(plaque, characterView);
}

// Any flag other than 0 picks the second view, 2300601.
int32_t MancalaRoom::GetPlaqueView(int32_t flag) { return 2300600 + (flag ? 1 : 0); }

Character *MancalaRoom::GetTalkingCharacter() {
  Shell *shell = GetProductShell();
  return shell && game_ ? shell->GetCharacter(game_->currentPlayer) : nullptr;
}

// ---- The options page ----
void MancalaRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  static const char *const kStones[] = {"SID_MANCALA_3STONES", "SID_MANCALA_4STONES", "SID_MANCALA_5STONES",
                                        "SID_MANCALA_6STONES"};
  static const char *const kSkills[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                        "SID_GENERIC_SKILLEXPERT"};
  static const char *const kCounts[] = {"SID_MANCALA_ON", "SID_MANCALA_OFF"};
  static const char *const kStarts[] = {"SID_MANCALA_BOTTOMFIRST", "SID_MANCALA_TOPFIRST", "SID_MANCALA_ALTERNATES"};
  // The group numbers 1 to 4 are shared with ApplySettings, SettingsNeedRestart and the rollover
  // table of the help text; they must change together.
  dialog->AddRadioGroupByIds(1, Text("SID_MANCALA_NUMBEROFSTONES"), 30, 70, 212, 4, kStones, -1);
  dialog->AddRadioGroupByIds(2, Text("SID_GENERIC_SKILLLEVEL"), 262, 175, 212, 3, kSkills, -1);
  dialog->AddRadioGroupByIds(3, Text("SID_MANCALA_DISPLAYSTONECOUNTS"), 30, 200, 212, 2, kCounts, -1);
  dialog->AddRadioGroupByIds(4, Text("SID_MANCALA_STARTINGPLAYER"), 262, 70, 212, 3, kStarts, -1);
  dialog->AddHelpBox(100, 30, 277, 333, 3, new MancalaSettingsHelpText);
  const MancalaSettings s = ReadMancalaSettings(host_->Settings());
  // Choices count from 0, so 4 stones per pit is choice 1 and skill 3 is choice 2. The counts run
  // the other way: On is choice 0.
  dialog->SetRadioChoice(1, s.stonesPerPit - 3);
  dialog->SetRadioChoice(2, s.skill - 1);
  dialog->SetRadioChoice(3, s.showCounts ? 0 : 1);
  dialog->SetRadioChoice(4, s.startingPlayer);
}

void MancalaRoom::ApplySettings(SettingsDialog *dialog, int32_t) {
  uint8_t *block = host_->Settings();
  if (!dialog || !block)
    return;
  // The whole block is read first and only the four options are changed, so the other fields are
  // written back as they were.
  MancalaSettings s = ReadMancalaSettings(block);
  const int stones = dialog->GetRadioChoice(1), skill = dialog->GetRadioChoice(2);
  const int counts = dialog->GetRadioChoice(3), start = dialog->GetRadioChoice(4);
  // A choice out of range leaves the stored option alone; choice 3 stores 6 stones.
  if (stones >= 0 && stones <= 3)
    s.stonesPerPit = static_cast<uint8_t>(stones + 3);
  if (skill >= 0 && skill <= 2)
    s.skill = skill + 1;
  if (counts == 0 || counts == 1)
    s.showCounts = counts == 0 ? 1 : 0;
  if (start >= 0 && start <= 2)
    s.startingPlayer = static_cast<uint8_t>(start);
  // The block is written before the game is told, because the game's host hands out this same
  // block.
  WriteMancalaSettings(s, block);
  if (game_)
    game_->UpdateAllPits();
  // A busy script is left to finish its step. Otherwise Resume starts a new game if none is in
  // progress, or enters the person's turn again under the new options.
  if (!IsScriptBusy())
    Resume(false, -1);
}

bool MancalaRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t) {
  if (!dialog || IsGameOver())
    return false;
  // Only the number of stones forces a restart: choice 2 stands for 5 stones and is compared with
  // the stored number.
  return dialog->GetRadioChoice(1) + 3 != ReadMancalaSettings(host_->Settings()).stonesPerPit;
}
