/*
 * Runs the Pachisi screen between the shell and the rules table. The room script's state 0 calls
 * StartTable, which makes the table and its display once and afterwards only initialises the table
 * again; Doit then syncs the display with it. Menu commands, saved games and the options page
 * reach the table through the room. The options page edits a working copy of the seat colours,
 * colours_, and only ApplySettings carries the choices over to the settings block and the players.
 */
#include "pachisi/PachisiRoom.h"
#include "pachisi/PScoreDialog.h"
#include "pachisi/PachisiDisplay.h"
#include "pachisi/PachisiHelpText.h"
#include "pachisi/PachisiRoomScript.h"
#include "pachisi/PachisiShellHost.h"
#include "pachisi/rules/PachisiSettings.h"
#include "pachisi/rules/PachisiTable.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/SavedTable.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "shell/roomdialogs.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokscript.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

// Set in the constructor and cleared last in the destructor. The room script and the help text
// reach the room through it and test it for null first.
PachisiRoom *roomPachisi = nullptr;

namespace {
const int kGameMenu = 3009001, kThisGameItem = 3009000, kColourMenu = 3009005;
const int kMenuButtonAdvance = 85;
// Indexed by colour, so the order here defines which menu command stands for which colour: command
// 100103 is colour 1.
const int kColourButtons[4] = {100099, 100103, 100101, 100102};
// Screen positions go by colour and not by seat number, so a player's picture moves when the
// colour changes.
const int kSeatX[4] = {10, 535, 535, 10}, kSeatY[4] = {32, 32, 300, 300}, kPlaqueDx[4] = {86, -24, -24, 86};

const char *Text(const char *key) { return GetProductShellString(key); }

// Gives the main player's settings for this game, or null when there is no shell; callers must
// allow for null.
uint8_t *Block() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetMainPlayerGameSettings(pach::kGameId) : nullptr;
}
} // namespace

// Searches the button table backwards from ColourToButton and gives -1 for a command that is no
// colour, which SettingsDropListChanged uses to ignore it.
int PachisiRoom::ColourButtonToColour(int command) {
  for (int c = 0; c < 4; ++c)
    if (kColourButtons[c] == command)
      return c;
  return -1;
}

int PachisiRoom::ColourToButton(int colour) { return kColourButtons[colour & 3]; }

// The host must exist before StartTable runs, since the table is built on it. The table itself
// waits for state 0 of the script or for a saved game.
PachisiRoom::PachisiRoom() {
  roomPachisi = this;
  if (gShell && GetProductShell())
    gShell->SetWindowTitle(Text("SID_PACHISI_PACHISI"));
  SetPicture(3009000);
  host_ = std::make_unique<PachisiShellHost>(*this);
}

// The display goes before the table because it holds a reference to it. The host is a member, so
// it is destroyed after this body and outlives the table that uses it.
PachisiRoom::~PachisiRoom() {
  SetScript(nullptr); // nothing may run a state on a table being deleted
  if (gShell)
    gShell->SetWindowTitle(nullptr);
  CloseScoreDialog();
  delete display_;
  display_ = nullptr;
  delete theTable;
  theTable = nullptr;
  roomPachisi = nullptr;
}

bool PachisiRoom::Init() {
  const bool ok = BoardRoom::Init();
  if (vokMenuItem *undo = FindMenuItem(pach::kUndoItem))
    undo->SetShortcutText("Ctrl+Z");
  SetScript(new PachisiRoomScript);
  return ok;
}

// Called for each new game as well as the first. The table and display objects are kept from then
// on, so pointers to them stay good until the room is destroyed.
void PachisiRoom::StartTable() {
  if (!theTable) {
    theTable = new PachisiTable(*host_);
    theTable->Init();
    display_ = new PachisiDisplay(*theTable);
    return;
  }
  theTable->Init();
}

// Opens the dialog at most once per room. SetSaveData sets the same flag, so a restored game does
// not bring it up.
void PachisiRoom::OfferGettingStarted() {
  if (offeredGettingStarted_)
    return;
  offeredGettingStarted_ = true;
  OpenGettingStarted(false, true);
}

void PachisiRoom::Doit() {
  BoardRoom::Doit();
  if (display_)
    display_->Sync();
}

// Closes a dialog left from before, so that the room holds one at most and does not lose the
// pointer to the old one.
void PachisiRoom::ShowScoreDialog() {
  CloseScoreDialog();
  if (!theTable)
    return;
  scoreDialog_ = new PScoreDialog(true);
  scoreDialog_->CreateControls();
  scoreDialog_->Center(0, 0);
  scoreDialog_->Show();
}

// May be called when no dialog is open; clearing the pointer keeps a second call from disposing of
// it again.
void PachisiRoom::CloseScoreDialog() {
  if (scoreDialog_)
    scoreDialog_->Dispose();
  scoreDialog_ = nullptr;
}

bool PachisiRoom::BuildMenus() {
  AddMenuButton(kGameMenu, kMenuButtonAdvance, shellmenu::kGameOptionsMenu);
  return BoardRoom::BuildMenus();
}

// Pass, roll and undo return here even when they cannot be carried out, so the base room never
// sees them. Pass goes through the button's own DoClick, so menu and button share one path.
void PachisiRoom::HandleMenuCommand(int command, int menuId) {
  if (command == pach::kPassItem) {
    if (display_ && display_->GetPassButton())
      display_->GetPassButton()->DoClick();
    return;
  }
  if (command == pach::kRollItem) {
    if (theTable)
      theTable->RollForHuman();
    return;
  }
  if (command == pach::kUndoItem) {
    // Undo needs both input state 3 and a move to take back; in another input state the command
    // does nothing.
    if (theTable && theTable->GetInputState() == 3 && theTable->CanUndo())
      theTable->Undo();
    return;
  }
  BoardRoom::HandleMenuCommand(command, menuId);
}

void PachisiRoom::MarkCurrentGame() { DisableMenuItem(kThisGameItem); }

// True also before a table exists and for a game that is still fresh, so nothing asks for
// confirmation when there is no play to lose.
bool PachisiRoom::IsGameOver() { return !theTable || theTable->IsFreshGame(); }

// Asks first only when a game is in progress, and No leaves everything as it was. The table is
// ended here but set up again later, when the script reaches state 0 and calls StartTable.
void PachisiRoom::NewGame(bool skipConfirmation) {
  if (!skipConfirmation && !IsGameOver() &&
      ShowMessageBox(Text("SID_GENERIC_CONFIRMRESTART"), Text("SID_PACHISI_PACHISI"), MB_YESNO) == IDNO)
    return;
  CloseScoreDialog();
  if (theTable)
    theTable->EndGame();
  if (vokScript *script = GetScript()) {
    script->SetNextState(0);
    script->SetTicks(0);
  }
}

// Restarts without asking, or takes the script back to the state that waits for the person. Input
// states 1 and 2 have script states of the same number, but input state 3 belongs to script state
// 4. With other input values the script is left where it stands.
void PachisiRoom::Resume(bool restart, int32_t) {
  if (restart) {
    NewGame(true);
    return;
  }
  if (theTable && !IsGameOver()) {
    vokScript *script = GetScript();
    const int input = theTable->GetInputState();
    if (script && (input == 1 || input == 2 || input == 3))
      script->ChangeState(input == 3 ? 4 : input);
  }
  if (theTable)
    theTable->ShowCharacters();
}

int32_t PachisiRoom::GetSaveDataSize() { return pach::kSaveSize; }

// SaveState has to come first: it brings saveBlock up to date with the table, and the block is
// then written out as bytes. Without a table the blob is left untouched.
void PachisiRoom::GetSaveData(uint8_t *blob) {
  if (!blob || !theTable)
    return;
  theTable->SaveState();
  WritePachisiSaveBlock(theTable->saveBlock, blob);
}

// Before a game has started, a temporary table on the same host does the check, so that asking
// about a save does not create the room's table.
bool PachisiRoom::CheckSaveData(const uint8_t *blob) {
  if (!blob)
    return false;
  if (theTable)
    return theTable->CheckBlock(blob);
  PachisiTable probe(*host_);
  return probe.CheckBlock(blob);
}

// A saved game is checked with its own seats and its own seat-0 colour, which the restore
// puts in place before the state is read.
bool PachisiRoom::CheckSaveDataFor(const uint8_t *blob, const SavedTable &table) {
  if (!blob)
    return false;
  if (!table.settings)
    return CheckSaveData(blob);
  // When the saved table reports no seated players, the count of those seated now stands in for
  // it.
  const int seated = table.SeatedCount() > 0 ? table.SeatedCount() : host_->CountSeated();
  const int colour = ReadPachisiSettings(table.settings).colour;
  if (theTable)
    return theTable->CheckBlockFor(blob, seated, colour);
  PachisiTable probe(*host_);
  return probe.CheckBlockFor(blob, seated, colour);
}

void PachisiRoom::SetSaveData(const uint8_t *blob) {
  // Starts out as refused, so each early return below reports a refusal; only a successful
  // RestoreState clears it.
  refusedSave_ = true;
  if (!blob)
    return;
  if (!theTable)
    StartTable();
  // The check comes before the score dialog is closed and saveBlock is replaced, so a refused blob
  // changes neither.
  if (!theTable->CheckBlock(blob)) {
    ReportAssert("saved Pachisi game refused", "Board/pachisiroom", __LINE__);
    return;
  }
  CloseScoreDialog();
  theTable->saveBlock = ReadPachisiSaveBlock(blob);
  refusedSave_ = !theTable->RestoreState();
  offeredGettingStarted_ = true;
}

void PachisiRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddParagraph(Text("SID_PACHISI_GETTINGSTARTED1"), 0, 5);
    dialog->AddParagraph(Text("SID_PACHISI_GETTINGSTARTED2"), 1, 3);
    dialog->AddParagraph(Text("SID_PACHISI_GETTINGSTARTED3"), 2, 7);
    dialog->AddParagraph(Text("SID_PACHISI_GETTINGSTARTED4"), 3, 2);
  }
  BoardRoom::FillGettingStarted(dialog);
}

// Looks the place up by the seat's colour: a seat 0 playing colour 2 stands at x 535 and, from
// GetSeatY, y 300. No table or a seat outside 0 to 3 gives 0.
int32_t PachisiRoom::GetSeatX(int32_t seat) {
  if (!theTable || seat < 0 || seat > 3)
    return 0;
  return kSeatX[theTable->GetSeatColour(seat) & 3];
}

int32_t PachisiRoom::GetSeatY(int32_t seat) {
  if (!theTable || seat < 0 || seat > 3)
    return 0;
  return kSeatY[theTable->GetSeatColour(seat) & 3];
}

// The offset moves the plaque towards the middle of the screen: colour 0 gets 10 + 86 = 96 and
// colour 1 gets 535 - 24 = 511.
int32_t PachisiRoom::GetPlaqueX(int32_t seat) {
  if (!theTable || seat < 0 || seat > 3)
    return 0;
  return GetSeatX(seat) + kPlaqueDx[theTable->GetSeatColour(seat) & 3];
}

int32_t PachisiRoom::GetPlaqueY(int32_t seat) { return theTable && seat >= 0 && seat <= 3 ? GetSeatY(seat) + 81 : 0; }

void PachisiRoom::PlacePlaqueName(vokFeature *name, const vokFeature *plaque) {
  if (name && plaque)
    name->SetPosition(plaque->GetLeft() + 3, plaque->GetTop() + 5);
}

// Uses the piece picture of the player's colour as the marker. On a return of 0 the output values
// have not been written.
int32_t PachisiRoom::GetSeatMarkerView(int32_t, Player *player, int32_t *cel, int32_t *dy, int32_t *leftOffset,
                                       int32_t *rightMargin) {
  if (!theTable || !player || !cel || !dy || !leftOffset || !rightMargin)
    return 0;
  const int seat = player->GetSeat();
  if (seat < 0 || seat > 3)
    return 0;
  *cel = 3, *dy = 8, *leftOffset = -4, *rightMargin = -15;
  return pach::kPieceViews[theTable->GetSeatColour(seat) & 3];
}

Character *PachisiRoom::GetTalkingCharacter() {
  Shell *shell = GetProductShell();
  return shell && theTable ? shell->GetCharacter(theTable->GetCurrentSeat()) : nullptr;
}

// ---- The options page ----
void PachisiRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog)
    return;
  static const char *const kRule[] = {"SID_PACHISI_GOBACK", "SID_PACHISI_CONTINUEPLAY"};
  static const char *const kSkills[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                        "SID_GENERIC_SKILLEXPERT"};
  dialog->AddRadioGroupByIds(1, Text("SID_PACHISI_3DOUBLES"), 30, 80, 240, 2, kRule, -1);
  dialog->AddRadioGroupByIds(2, Text("SID_GENERIC_SKILLLEVEL"), 280, 80, 205, 3, kSkills, -1);
  dialog->AddHelpBox(100, 30, 302, 454, 2, new PachisiHelpText);
  const PachisiSettings s = ReadPachisiSettings(Block());
  // Choice 0 means the rule is on, and ApplySettings and SettingsNeedRestart read it the same way
  // round.
  dialog->SetRadioChoice(1, s.threeDoublesRule ? 0 : 1);
  // The skill is stored as 1 to 3 while the radio choices count from 0, so a stored 2 selects
  // choice 1.
  dialog->SetRadioChoice(2, s.skill - 1);
  for (int seat = 0; seat < 4; ++seat)
    colours_[seat] = theTable ? theTable->Player(seat)->colour : (seat == 0 ? s.colour : seat);
}

// Places the colour lists and selects the working colours in them. It runs again after each
// change, since one choice can alter two seats.
void PachisiRoom::BuildSeatRows(vokTab *tab, SettingsDialog *dialog, int32_t firstId) {
  if (!dialog || !tab)
    return;
  SeatPosition at[4] = {};
  GetSeatPanelPositions(at, 4);
  const int page = dialog->GetShownSeatsPage();
  for (int seat = 0; seat < 4 && seat < dialog->GetSeatCount(); ++seat) {
    // SettingsDropListChanged and SettingsRollover rely on this numbering to get from a list to
    // its seat, so the offset of 1000 must agree in all three.
    const int id = firstId + 1000 + seat;
    vokDropListButton *list = PlaceSeatColourList(tab, dialog, seat, at[seat], id, kColourMenu, -1, nullptr);
    if (list) {
      list->SelectItem(ColourToButton(colours_[seat]), false);
      // With four seats seat / 4 is 0, so the lists show only on the first page of seats.
      list->SetVisible(seat / 4 == page);
    }
  }
}

// Swaps colours so that a choice does not leave two seats with the same one. From 0, 1, 2, 3,
// giving seat 0 colour 2 hands its former colour 0 to seat 2, and the result is 2, 1, 0, 3.
void PachisiRoom::SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t command,
                                          int32_t dropListId) {
  const int seat = dropListId - (firstId + 1000), colour = ColourButtonToColour(command);
  if (!dialog || seat < 0 || seat > 3 || colour < 0)
    return;
  const int former = colours_[seat];
  for (int other = 0; other < 4; ++other)
    if (other != seat && colours_[other] == colour)
      colours_[other] = former;
  colours_[seat] = colour;
  BuildSeatRows(dialog->GetTab(SettingsDialog::kPlayersTab), dialog, SettingsDialog::kFirstGameId);
}

// Shows the colour hint while the pointer is on a visible seat list and clears the text otherwise,
// so an old hint does not linger.
void PachisiRoom::SettingsRollover(vokEvent *event, vokText *helpText) {
  if (!helpText)
    return;
  const int base = SettingsDialog::kFirstGameId + 1000;
  for (int seat = 0; seat < 4 && gSettingsDialog && event; ++seat)
    if (vokDropListButton *list = gSettingsDialog->GetDropListButton(base + seat);
        list && !list->IsHidden() && list->OnMe(event)) {
      helpText->SetFont(35, -1, vokColor{1, 1, 1});
      helpText->SetText(Text("SID_CHINESE_COLOR_ROLLOVER"));
      return;
    }
  helpText->SetText("");
}

// Compares the working colours with those of the table's players. Inactive seats are passed over,
// so changing an empty seat's colour does not count.
bool PachisiRoom::ColoursChanged() const {
  if (!theTable)
    return false;
  for (int seat = 0; seat < 4; ++seat)
    if (theTable->Player(seat)->active && theTable->Player(seat)->colour != colours_[seat])
      return true;
  return false;
}

void PachisiRoom::ApplySettings(SettingsDialog *dialog, int32_t) {
  uint8_t *block = Block();
  if (!dialog || !block)
    return;
  // Reads the whole block first, so that values this page does not offer keep what they had when
  // the options are written back.
  PachisiSettings s = ReadPachisiSettings(block);
  s.threeDoublesRule = dialog->GetRadioChoice(1) == 0;
  // A choice outside 0 to 2, as when none is selected, leaves the stored skill alone.
  const int skill = dialog->GetRadioChoice(2);
  if (skill >= 0 && skill <= 2)
    s.skill = skill + 1;
  s.colour = colours_[0];
  WritePachisiOptions(s, block);
  if (ColoursChanged()) {
    // Only seat 0's colour is kept; the others follow from it, so a saved game always finds
    // its seats' colours again.
    for (int seat = 0; seat < 4; ++seat)
      theTable->Player(seat)->SetUp(theTable->GetSeatColour(seat), seat);
    // A game not yet begun starts afresh with the new colours. One in progress is not restarted
    // here; SettingsNeedRestart answers true for such a change.
    if (IsGameOver())
      NewGame(true);
  }
  if (theTable)
    theTable->ShowCharacters();
  // Re-enters the waiting state for the current input, unless the script is in the middle of
  // something.
  if (!IsScriptBusy())
    Resume(false, 0);
}

// Must be asked before ApplySettings, which changes the player colours compared here. The skill is
// left out, so it can change during a game.
bool PachisiRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t) {
  if (!dialog || IsGameOver() || !theTable)
    return false;
  return (dialog->GetRadioChoice(1) == 0) != theTable->GetThreeDoublesRule() || ColoursChanged();
}
