/*
 * Builds the objects of the game, publishes them through the global pointers and takes them down
 * again. The constructor gives the rules their random numbers, assertions and seat kinds; Init
 * then creates the state, which the others lean on, and starts the first game once the script is
 * in place. Turns are not run directly from here after a load, a resume or a settings change: a
 * step is queued instead. While the settings dialog is open, colours are held in colorChoice_ and
 * reach the game only in ApplySettings. Two places keep the table from having five players, one
 * for the dialog's seats and one for the shell's.
 */
#include "chinesecheckers/ChineseRoom.h"
#include "chinesecheckers/ChineseDisplay.h"
#include "chinesecheckers/ChineseGame.h"
#include "chinesecheckers/ChineseObjects.h"
#include "chinesecheckers/ChineseRoomScript.h"
#include "chinesecheckers/ChineseSettingsHelpText.h"
#include "chinesecheckers/rules/ChineseAI.h"
#include "chinesecheckers/rules/ChineseHost.h"
#include "chinesecheckers/rules/ChineseRecords.h"
#include "chinesecheckers/rules/ChineseState.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/GameSettings.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/Shell.h"
#include "shell/roomdialogs.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/vokscript.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"
#include "win32/msgbox.h"

ChineseRoom *gChineseRoom = nullptr;
ChineseState *gChineseState = nullptr;
ChineseGame *gChineseGame = nullptr;
ChineseAI *gChineseAI = nullptr;
ChineseDisplay *gChineseDisplay = nullptr;

namespace {
const int kThisGameItem = 3004000;
// Colour commands count up from here, so colour 2 is command 100100.
const int kFirstColourCommand = 100098;
// Each seat has its own menu, this number plus the seat: seat 3 uses 3004004.
const int kColourMenu = 3004001;
// The seats' plaque places by board position (where their revenge buttons go).
const int kPlaqueX[6] = {446, 1, 1, 131, 599, 599}, kPlaqueY[6] = {405, 290, 150, 80, 150, 290};

const char *Text(const char *key) { return GetProductShellString(key); }

// Emptiness is asked first, so an empty seat is never taken for a computer. Without a shell each
// seat counts as empty.
int SeatKind(int seat) {
  Shell *shell = GetProductShell();
  if (!shell || shell->IsPlayerEmpty(seat))
    return ChineseHost::kEmpty;
  return shell->IsPlayerHuman(seat) ? ChineseHost::kPerson : ChineseHost::kComputer;
}

void RefuseFivePlayers() { ShowMessageBox(Text("SID_CHINESE_NO5PLAYERS"), Text("SID_CHINESE_CHINESECHECKERS"), MB_OK); }
} // namespace

// The rules' callbacks are set here, before Init creates any rules object. Until then the other
// four pointers are null, which the methods below test for.
ChineseRoom::ChineseRoom() {
  gChineseRoom = this;
  gChineseState = nullptr;
  gChineseGame = nullptr;
  gChineseAI = nullptr;
  gChineseDisplay = nullptr;
  ChineseHost::SetRandom(RandomNumber);
  ChineseHost::SetAssert([](const char *expression, const char *source, int line) {
    ReportAssert(expression, source, line);
  });
  ChineseHost::SetSeats(SeatKind);
}

ChineseRoom::~ChineseRoom() {
  SetScript(nullptr); // nothing may run a turn on objects being deleted
  delete gChineseState;
  gChineseState = nullptr;
  delete gChineseGame;
  gChineseGame = nullptr;
  delete gChineseAI;
  gChineseAI = nullptr;
  delete gChineseDisplay;
  gChineseDisplay = nullptr;
  gChineseRoom = nullptr;
  // Cleared only after the rules objects are deleted, so the callbacks are there for as long as
  // those objects are.
  ChineseHost::SetRandom(nullptr);
  ChineseHost::SetAssert(nullptr);
  ChineseHost::SetSeats(nullptr);
}

// The order matters: the options are loaded into the state, the computer player takes a reference
// to it, and the script must exist before StartGame asks for a turn step. A failure of the base
// class is returned to the caller but does not stop the building.
bool ChineseRoom::Init() {
  const bool ok = BoardRoom::Init();
  gChineseState = new ChineseState;
  gChineseState->Init();
  ChineseGame::LoadOptions();
  gChineseGame = new ChineseGame;
  gChineseGame->Init();
  gChineseAI = new ChineseAI(*gChineseState);
  gChineseDisplay = new ChineseDisplay;
  gChineseDisplay->Init();
  SetScript(new ChineseRoomScript);
  // Stops the script from running by itself before StartGame has set up the game.
  if (GetScript())
    GetScript()->ClearTicks();
  OpenGettingStarted(false, true);
  gChineseGame->StartGame();
  return ok;
}

void ChineseRoom::ButtonPressed(int) {}

void ChineseRoom::MarkCurrentGame() { DisableMenuItem(kThisGameItem); }

void ChineseRoom::RefreshDisplay() {
  if (gChineseDisplay)
    gChineseDisplay->Refresh();
}

// True as long as no person has moved, so NewGame can restart without asking, there being no
// player's progress to lose.
bool ChineseRoom::IsGameOver() { return !gChineseState || gChineseState->NoHumanHasMoved(); }

// The question is put only when a person has moved and the caller did not ask to skip it; the
// answer No leaves the game as it was.
void ChineseRoom::NewGame(bool skipConfirmation) {
  if (!IsGameOver() && !skipConfirmation &&
      ShowMessageBox(Text("SID_GENERIC_CONFIRMRESTART"), Text("SID_CHINESE_CHINESECHECKERS"), MB_YESNO) == IDNO)
    return;
  if (gChineseDisplay)
    gChineseDisplay->Reset();
  if (gChineseGame)
    gChineseGame->StartGame();
}

int32_t ChineseRoom::GetSaveDataSize() { return static_cast<int32_t>(kChineseBlobSize); }

void ChineseRoom::GetSaveData(uint8_t *blob) {
  // The snapshot from the start of the turn is written, so a half-played animation never reaches
  // the save. The blob must have room for the size that GetSaveDataSize gives.
  if (blob && gChineseState)
    WriteChineseRecord(gChineseState->turnStart, blob);
}

void ChineseRoom::SetSaveData(const uint8_t *blob) {
  ChineseState *state = gChineseState;
  if (!state)
    return;
  // The record is checked against the seats now taken, as the shell reports them.
  bool seated[CHINESE_MAX_PLAYERS];
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s)
    seated[s] = SeatKind(s) != ChineseHost::kEmpty;
  // Read into a local record first, so a refused save leaves the game in play untouched.
  ChineseStateRecord read;
  refusedSave_ = !ReadChineseRecord(blob, kChineseBlobSize, read, seated);
  if (refusedSave_) {
    ReportAssert("saved Chinese Checkers game refused", "Board/chineseroom", __LINE__);
    return;
  }
  if (gChineseDisplay)
    gChineseDisplay->Reset();
  // Only the record in play is replaced here; NextTurn copies it to turnStart when the turn goes
  // on.
  state->current = read;
  QueueTurnStep(0);
}

// Makes the same check as SetSaveData, but against the seats of the given table and without
// changing the game.
bool ChineseRoom::CheckSaveDataFor(const uint8_t *blob, const SavedTable &table) {
  bool seated[CHINESE_MAX_PLAYERS];
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s)
    seated[s] = table.IsSeated(s);
  ChineseStateRecord read;
  return ReadChineseRecord(blob, kChineseBlobSize, read, seated);
}

// A removal that leaves five players empties the fifth seated one, then a new game starts.
void ChineseRoom::Resume(bool restart, int32_t) {
  Shell *shell = GetProductShell();
  if (!shell)
    return;
  if (!restart) {
    if (gChineseDisplay)
      gChineseDisplay->RefreshPanels();
    // A busy script carries the turn on by itself; a step queued on top of it would run the turn
    // twice.
    if (!IsScriptBusy())
      QueueTurnStep(0);
    return;
  }
  if (shell->CountSeatedPlayers() == 5) {
    RefuseFivePlayers();
    int fifth = -1;
    // Counts seated players only: with seats 0, 1, 2, 3 and 5 taken, the fifth is seat 5. The loop
    // ends as soon as it is found.
    for (int s = 0, seen = 0; s < CHINESE_MAX_PLAYERS && fifth == -1; ++s)
      if (!shell->IsPlayerEmpty(s) && ++seen == 5)
        fifth = s;
    if (Player *player = fifth >= 0 ? shell->GetSeatPlayer(fifth) : nullptr) {
      player->Reset(fifth, kEmptySeat);
      player->SetCharacter(-1, nullptr, true, true);
      player->GetSettings()->kind = kEmptySeat;
    }
    if (Player *main = shell->GetMainPlayer()) {
      // The wish for the number of players is brought down to the four who are left, and saved
      // with the main player.
      main->GetSettings()->playersWanted[kChineseGameId] = 4;
      shell->SaveMainPlayer();
    }
  }
  NewGame(false);
}

void ChineseRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddParagraph(Text("SID_CHINESE_GETTINGSTARTED1"), 0, 4);
    dialog->AddParagraph(Text("SID_CHINESE_GETTINGSTARTED2"), 1, 4);
  }
  BoardRoom::FillGettingStarted(dialog);
}

void ChineseRoom::PlacePlaqueName(vokFeature *name, const vokFeature *plaque) {
  if (name && plaque)
    name->SetPosition(plaque->GetLeft() + 3, plaque->GetTop() + 5);
}

// Turns a seat number into its place on the board, from which panels and plaques are laid out. A
// seat out of range gives -1, and before the state exists the seat number itself serves.
int ChineseRoom::PositionOf(int seat) const {
  if (seat < 0 || seat >= CHINESE_MAX_PLAYERS)
    return -1;
  if (!gChineseState)
    return seat;
  return gChineseState->current.seats[seat].position;
}

int32_t ChineseRoom::GetSeatX(int32_t seat) { return ChineseDisplay::GetPanelGeometry(PositionOf(seat)).characterX; }
int32_t ChineseRoom::GetSeatY(int32_t seat) { return ChineseDisplay::GetPanelGeometry(PositionOf(seat)).characterY; }

int32_t ChineseRoom::GetPlaqueX(int32_t seat) {
  // The range test keeps a position of -1 out of the table.
  const int position = PositionOf(seat);
  return position >= 0 && position < 6 ? kPlaqueX[position] : 0;
}

int32_t ChineseRoom::GetPlaqueY(int32_t seat) {
  const int position = PositionOf(seat);
  return position >= 0 && position < 6 ? kPlaqueY[position] : 80;
}

int32_t ChineseRoom::GetSeatMarkerView(int32_t, Player *player, int32_t *cel, int32_t *dy, int32_t *leftOffset,
                                       int32_t *rightMargin) {
  // A result of 0 means no marker, and in that case none of the outputs is written.
  if (!gChineseState || !player || !cel || !dy || !leftOffset || !rightMargin)
    return 0;
  const int seat = player->GetSeat();
  if (seat < 0 || seat >= CHINESE_MAX_PLAYERS)
    return 0;
  // On the left half the marker stands out 14 pixels past the plaque's right edge.
  *cel = 0;
  *dy = 0;
  *leftOffset = 0;
  *rightMargin = GetPlaqueX(seat) < 320 ? -14 : 0;
  // The marker uses the same views as the checkers, so colour 2 gives 3403012.
  return 3403010 + gChineseState->current.seats[seat].color;
}

Character *ChineseRoom::GetTalkingCharacter() {
  Shell *shell = GetProductShell();
  // While the script is busy with a move nobody is named as the talking character.
  if (!shell || !gChineseState || IsScriptBusy())
    return nullptr;
  const int seat = gChineseState->GetPlayerToMove();
  return seat == -1 ? nullptr : shell->GetCharacter(seat);
}

// The options page: the computer's skill and its help.
void ChineseRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog || !gChineseState)
    return;
  ChineseGame::LoadOptions();
  static const char *const kSkills[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                        "SID_GENERIC_SKILLEXPERT"};
  dialog->AddRadioGroupByIds(1, Text("SID_GENERIC_SKILLLEVEL"), 30, 85, 200, 3, kSkills, -1);
  dialog->AddHelpBox(2, 30, 304, 400, 2, new ChineseSettingsHelpText);
  // Skill levels run from 1 to 3 and radio choices from 0 to 2, so level 2 selects choice 1;
  // ApplySettings adds the 1 again.
  dialog->SetRadioChoice(1, gChineseState->GetSkillLevel() - 1);
  // A working copy: the lists change only this, so colours picked in the dialog do not touch the
  // game until they are applied.
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s)
    colorChoice_[s] = gChineseState->current.seats[s].color;
}

void ChineseRoom::ApplySettings(SettingsDialog *dialog, int32_t) {
  if (!dialog || !gChineseState)
    return;
  const int skill = dialog->GetRadioChoice(1);
  // A choice outside 0 to 2 leaves the stored skill alone.
  if (skill >= 0 && skill <= 2)
    ChineseGame::StoreSkill(skill + 1);
  for (int s = 0; s < CHINESE_MAX_PLAYERS; ++s) {
    gChineseState->current.seats[s].color = static_cast<uint8_t>(colorChoice_[s]);
    // The snapshot gets the colours too; otherwise a save made before the next turn would bring
    // the old ones back.
    gChineseState->turnStart.seats[s].color = static_cast<uint8_t>(colorChoice_[s]);
  }
  if (gChineseDisplay)
    gChineseDisplay->Refresh();
  if (!IsScriptBusy())
    QueueTurnStep(0);
}

// The players page: a colour list beside each seated player; the six colours stay distinct.
void ChineseRoom::BuildSeatRows(vokTab *tab, SettingsDialog *dialog, int32_t firstId) {
  if (!dialog || !tab)
    return;
  SeatPosition at[CHINESE_MAX_PLAYERS] = {};
  GetSeatPanelPositions(at, CHINESE_MAX_PLAYERS);
  const int page = dialog->GetShownSeatsPage();
  for (int seat = 0; seat < CHINESE_MAX_PLAYERS; ++seat) {
    // Lists take the ids firstId + 1000 to 1005 and labels 1006 to 1011, so the two ranges do not
    // meet. SettingsDropListChanged works back from the list's id to the seat.
    const int id = firstId + 1000 + seat, labelId = firstId + 1006 + seat;
    vokDropListButton *list = PlaceSeatColourList(tab, dialog, seat, at[seat], id, kColourMenu + seat, labelId,
                                                  Text("SID_CHINESE_COLOR_COLON"));
    vokText *label = dialog->GetText(labelId);
    // Four seats fit on a page: seats 0 to 3 show on page 0, seats 4 and 5 on page 1.
    const bool shown = seat / 4 == page;
    if (list) {
      list->SelectItem(kFirstColourCommand + colorChoice_[seat], false);
      list->SetVisible(shown);
    }
    if (label)
      label->SetVisible(shown);
  }
}

void ChineseRoom::SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t command,
                                          int32_t dropListId) {
  // The id firstId + 1003 means seat 3. Ids and commands outside the colour lists are ignored.
  const int seat = dropListId - (firstId + 1000);
  if (!dialog || seat < 0 || seat >= CHINESE_MAX_PLAYERS || command < kFirstColourCommand ||
      command >= kFirstColourCommand + CHINESE_NUM_COLOURS)
    return;
  const int colour = command - kFirstColourCommand, former = colorChoice_[seat];
  // The seat that had the colour takes the former one in exchange. From 0, 1, 2, 3, 4, 5, seat 1
  // picking colour 4 gives 0, 4, 2, 3, 1, 5.
  for (int other = 0; other < CHINESE_MAX_PLAYERS; ++other)
    if (other != seat && colorChoice_[other] == colour)
      colorChoice_[other] = former;
  colorChoice_[seat] = colour;
  // The rows are built again because the exchange may have changed another seat's list as well.
  BuildSeatRows(dialog->GetTab(SettingsDialog::kPlayersTab), dialog, SettingsDialog::kFirstGameId);
}

void ChineseRoom::SettingsRollover(vokEvent *event, vokText *helpText) {
  if (!helpText)
    return;
  const int base = SettingsDialog::kFirstGameId + 1000;
  // No first id is passed in, so the ids are worked out from the dialog's constant. Hidden lists,
  // such as those of the other page, are skipped; if none is under the pointer, the help text is
  // emptied.
  for (int seat = 0; seat < CHINESE_MAX_PLAYERS && gSettingsDialog && event; ++seat)
    if (vokDropListButton *list = gSettingsDialog->GetDropListButton(base + seat);
        list && !list->IsHidden() && list->OnMe(event)) {
      helpText->SetFont(35, -1, vokColor{1, 1, 1});
      helpText->SetText(Text("SID_CHINESE_COLOR_ROLLOVER"));
      return;
    }
  helpText->SetText("");
}

// Five players are refused before the page is applied: the fifth seated one is cleared.
void ChineseRoom::ApplyPlayersPage(vokTab *, SettingsDialog *dialog, int32_t) {
  // The count comes from the dialog's own copies of the seats, not from the shell, as the page has
  // not been applied yet.
  if (!dialog || dialog->CountSeated() != 5)
    return;
  RefuseFivePlayers();
  for (int seat = 0, seen = 0; seat < dialog->GetSeatCount(); ++seat) {
    Player *copy = dialog->GetSeatCopy(seat);
    // The count goes up only for a seated copy, so with seats 0, 1, 2, 4 and 5 taken it is seat 5
    // that is cleared.
    if (copy && copy->GetSettings()->kind != kEmptySeat && ++seen == 5) {
      dialog->ClearSeat(seat);
      break;
    }
  }
  // Builds the page again so that it shows the cleared seat.
  dialog->BuildPlayersPage();
}
