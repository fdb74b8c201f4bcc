/*
 * Owns the Checkers objects and joins them to the shell: menus, saved games, settings pages and
 * seat layout. The constructor connects the rules to the host, Init builds the objects in order of
 * need and starts the first game, and the destructor undoes both. Actions that change the game do
 * not run a turn themselves but queue a turn step, from which the game driver carries on. Most of
 * them first check that the room script is not busy. Colours chosen in the settings dialog wait in
 * pendingColour_ until they are applied.
 */
#include "checkers/CheckersRoom.h"
#include "common/FormatConversions.h"
#include "checkers/CheckersDisplay.h"
#include "checkers/CheckersGame.h"
#include "checkers/CheckersObjects.h"
#include "checkers/CheckersRoomScript.h"
#include "checkers/CheckersSettingsHelpText.h"
#include "checkers/CheckersTexts.h"
#include "checkers/rules/CheckersAI.h"
#include "checkers/rules/CheckersHost.h"
#include "checkers/rules/CheckersRecords.h"
#include "checkers/rules/CheckersSettings.h"
#include "checkers/rules/CheckersState.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/GameSettings.h"
#include "shell/GettingStartedDialog.h"
#include "shell/menutables.h"
#include "shell/Player.h"
#include "shell/SettingsDialog.h"
#include "shell/roomdialogs.h"
#include "voklib/vokdroplistbutton.h"
#include "voklib/voktab.h"
#include "voklib/voktext.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"

#include <cstdio>
#include <cstring>

CheckersRoom *gCheckersRoom = nullptr;
CheckersState *gCheckersState = nullptr;
CheckersGame *gCheckersGame = nullptr;
CheckersAI *gCheckersAI = nullptr;
CheckersDisplay *gCheckersDisplay = nullptr;

namespace {
const int kGameMenu = 3003001, kResignItem = 3003002, kDrawItem = 3003003, kPassItem = 3003004;
const int kThisGameItem = 3003000;
const int kMenuButtonAdvance = 85;
using shellmenu::kGameOptionsMenu;

const char *Text(const char *key) { return GetProductShellString(key); }

bool AskYesNo(const char *text) { return ShowMessageBox(text, Text("SID_CHECKERS_CHECKERS"), MB_YESNO) == IDYES; }

} // namespace

std::string FormatCheckersName(const char *format, const char *name) {
  // A text that does not hold exactly the expected conversion never reaches snprintf; the bare
  // name is returned instead, or an empty string when there is none.
  if (!FormatHasConversions(format, "s"))
    return name ? name : "";
  // Longer results are cut to 511 characters.
  char text[512];
  std::snprintf(text, sizeof text, format, name ? name : "");
  return text;
}

CheckersRoom::CheckersRoom() {
  // The other pointers stay null until Init, so code that runs in between must test them.
  gCheckersRoom = this;
  gCheckersState = nullptr;
  gCheckersGame = nullptr;
  gCheckersAI = nullptr;
  gCheckersDisplay = nullptr;
  if (gShell && GetProductShell())
    gShell->SetWindowTitle(Text("SID_CHECKERS_CHECKERS"));
  // The rules reach random numbers, asserts, traces and the seating only through these hooks,
  // which the destructor takes away again.
  CheckersHost::SetRandom(RandomNumber);
  CheckersHost::SetAssert([](const char *expression, const char *source, int line) {
    ReportAssert(expression, source, line);
  });
  CheckersHost::SetTrace([](const char *line) { DebugPrintf("%s", line); });
  CheckersHost::SetHuman([](int player) {
    Shell *shell = GetProductShell();
    return shell && shell->IsPlayerHuman(player);
  });
}

CheckersRoom::~CheckersRoom() {
  SetScript(nullptr); // nothing may run a turn on objects being deleted
  // Cleared before the deletions, so code reached from the other destructors finds no room.
  gCheckersRoom = nullptr;
  delete gCheckersState;
  gCheckersState = nullptr;
  delete gCheckersGame;
  gCheckersGame = nullptr;
  delete gCheckersAI;
  gCheckersAI = nullptr;
  delete gCheckersDisplay;
  gCheckersDisplay = nullptr;
  CheckersHost::SetRandom(nullptr);
  CheckersHost::SetAssert(nullptr);
  CheckersHost::SetHuman(nullptr);
  CheckersHost::SetTrace(nullptr);
}

bool CheckersRoom::Init() {
  const bool ok = BoardRoom::Init();
  // The state comes first: LoadOptions writes into it, and the computer player is built on a
  // reference to it.
  gCheckersState = new CheckersState;
  CheckersGame::LoadOptions();
  gCheckersState->Init();
  gCheckersGame = new CheckersGame;
  gCheckersAI = new CheckersAI(*gCheckersState);
  gCheckersDisplay = new CheckersDisplay;
  gCheckersDisplay->Build();
  // The script must be in place before StartGame, whose first turn step may hand it a comment or a
  // pause.
  SetScript(new CheckersRoomScript);
  if (GetScript())
    GetScript()->ClearTicks();
  OpenGettingStarted(false, true);
  gCheckersGame->StartGame();
  return ok;
}

void CheckersRoom::ButtonPressed(int id) {
  if (gCheckersDisplay)
    gCheckersDisplay->HandleButton(id);
}

bool CheckersRoom::BuildMenus() {
  AddMenuButton(kGameMenu, kMenuButtonAdvance, kGameOptionsMenu);
  return BoardRoom::BuildMenus();
}

void CheckersRoom::HandleMenuCommand(int command, int menuId) {
  // The base class sees every command first; the Checkers items below count only on a person's own
  // turn, with no animation running and the game still open.
  BoardRoom::HandleMenuCommand(command, menuId);
  Shell *shell = GetProductShell();
  CheckersState *state = gCheckersState;
  if (!shell || !state || IsScriptBusy() || !shell->IsPlayerHuman(state->GetCurrentPlayer()) ||
      state->IsGameFinished())
    return;
  if (command == kResignItem) {
    if (AskYesNo(Text("SID_CHECKERS_CONFIRMRESIGN"))) {
      state->Resign();
      if (gCheckersGame)
        gCheckersGame->UpdateStatistics();
      // The resignation is already in the position; the queued step finds the game finished and
      // shows the result.
      QueueTurnStep(0);
    }
  } else if (command == kDrawItem) {
    RequestDraw();
  } else if (command == kPassItem && gCheckersDisplay) {
    // The menu item takes the same path as the pass button on the board.
    gCheckersDisplay->HandleButton(CheckersDisplay::kPassButton);
  }
}

// The caller has already checked the shell and the state, and they are used here without another
// test.
void CheckersRoom::RequestDraw() {
  Shell *shell = GetProductShell();
  CheckersState *state = gCheckersState;
  if (!AskYesNo(Text("SID_CHECKERS_CONFIRMREQUESTDRAW")))
    return;
  const int opponent = CheckersState::GetNextPlayer(state->GetCurrentPlayer());
  if (!shell->IsPlayerHuman(opponent)) {
    if (gCheckersAI && gCheckersAI->AcceptsDraw(opponent)) {
      state->DeclareDraw();
      if (gCheckersGame)
        gCheckersGame->UpdateStatistics();
    } else {
      // A refusal is left as an event, which the next turn step offers to the computer player for
      // a comment.
      state->position.event = 5;
    }
    QueueTurnStep(0);
    return;
  }
  const std::string query = FormatCheckersName(Text("SID_CHECKERS_DRAW_QUERY"), shell->GetPlayerName(opponent));
  // When a person refuses, nothing changes and no step is queued: the player goes on with the same
  // turn.
  if (AskYesNo(query.c_str())) {
    state->DeclareDraw();
    if (gCheckersGame)
      gCheckersGame->UpdateStatistics();
    QueueTurnStep(0);
  }
}

void CheckersRoom::MarkCurrentGame() { DisableMenuItem(kThisGameItem); }

// An untouched game counts as over, so a restart then needs no confirmation.
bool CheckersRoom::IsGameOver() { return !gCheckersState || gCheckersState->IsFreshGame(); }

void CheckersRoom::NewGame(bool skipConfirmation) {
  if (!IsGameOver() && !skipConfirmation && !AskYesNo(Text("SID_GENERIC_CONFIRMRESTART")))
    return;
  // Running animations are stopped first, so none of them goes on into the new game.
  if (gCheckersDisplay)
    gCheckersDisplay->StopAll();
  if (gCheckersGame)
    gCheckersGame->StartGame();
}

int32_t CheckersRoom::GetSaveDataSize() { return static_cast<int32_t>(kCheckersBlobSize); }

void CheckersRoom::GetSaveData(uint8_t *blob) {
  // The position saved is the one from the start of the turn step, not the live one, which may
  // have moved on since.
  if (blob && gCheckersState)
    WriteCheckersBlob(gCheckersState->turnStart, blob);
}

void CheckersRoom::SetSaveData(const uint8_t *blob) {
  CheckersState *state = gCheckersState;
  if (!state)
    return;
  CheckersGame::LoadOptions();
  // Read into a local position, so a refused save leaves the current game as it was. The options
  // are loaded beforehand because the reader is given the colour.
  CheckersPosition read;
  refusedSave_ = !ReadCheckersBlob(blob, kCheckersBlobSize, state->options.colour, read);
  if (refusedSave_) {
    ReportAssert("saved Checkers game refused", "Board/checkersroom", __LINE__);
    return;
  }
  if (gCheckersDisplay)
    gCheckersDisplay->StopAll();
  state->position = read;
  QueueTurnStep(0);
}

bool CheckersRoom::CheckSaveDataFor(const uint8_t *blob, const SavedTable &table) {
  // Only a trial read: neither the options nor the position of the running game change. Settings
  // that come with the table take precedence over the current ones.
  CheckersSettings options = gCheckersState ? gCheckersState->options : CheckersSettings{};
  if (table.settings)
    options = ReadCheckersSettings(table.settings);
  CheckersPosition read;
  return ReadCheckersBlob(blob, kCheckersBlobSize, options.colour, read);
}

void CheckersRoom::Resume(bool restart, int32_t) {
  if (restart) {
    NewGame(false);
    return;
  }
  if (gCheckersDisplay)
    gCheckersDisplay->UpdatePlayers();
  // A busy script is left to finish.
  if (!IsScriptBusy())
    QueueTurnStep(0);
}

void CheckersRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddParagraph(Text("SID_CHECKERS_GETTINGSTARTED1"), 0, 2);
    dialog->AddParagraph(Text("SID_CHECKERS_GETTINGSTARTED2"), 1, 5);
    dialog->AddParagraph(Text("SID_CHECKERS_GETTINGSTARTED3"), 2, 2);
  }
  BoardRoom::FillGettingStarted(dialog);
}

int32_t CheckersRoom::GetSeatX(int32_t seat) {
  const bool perspective = gCheckersState && gCheckersState->options.boardType == 2;
  return seat == 0 ? (perspective ? 536 : 538) : 3;
}

int32_t CheckersRoom::GetSeatY(int32_t seat) {
  const bool perspective = gCheckersState && gCheckersState->options.boardType == 2;
  return seat == 0 ? (perspective ? 62 : 268) : 62;
}

int32_t CheckersRoom::GetSeatMarkerView(int32_t, Player *player, int32_t *cel, int32_t *dy, int32_t *leftOffset,
                                        int32_t *rightMargin) {
  if (!gCheckersState || !player || !cel || !dy || !leftOffset || !rightMargin)
    return 0;
  // True for the seat that plays colour -1: if the main player has -1 that is seat 0, and if he
  // has 1 both sides of the comparison turn over and it is seat 1.
  const bool blackSeat = (player->GetSeat() == 0) == (gCheckersState->GetMainPlayerColor() == -1);
  if (gCheckersState->options.boardType == 1) {
    *cel = blackSeat ? 0 : 1;
    *dy = 2;
    *leftOffset = -6;
    *rightMargin = 0;
    return 3401102;
  }
  *cel = blackSeat ? 2 : 5;
  *dy = -5;
  *leftOffset = -6;
  *rightMargin = 6;
  return 3401001;
}

Character *CheckersRoom::GetTalkingCharacter() {
  Shell *shell = GetProductShell();
  if (!shell || !gCheckersState || IsScriptBusy() || gCheckersState->IsGameFinished())
    return nullptr;
  return shell->GetCharacter(gCheckersState->GetCurrentPlayer());
}

// The options page: board type, skill, the fly, must jump and alternating colours.
void CheckersRoom::AddSettingsPage(vokTab *, vokTab *, SettingsDialog *dialog, int32_t) {
  if (!dialog || !gCheckersState)
    return;
  CheckersGame::LoadOptions();
  const CheckersSettings &o = gCheckersState->options;
  static const char *const kBoards[] = {"SID_CHECKERS_STANDARD", "SID_CHECKERS_FROGS", "SID_CHECKERS_PERSPECTIVE"};
  static const char *const kSkills[] = {"SID_GENERIC_SKILLBEGINNER", "SID_GENERIC_SKILLINTERMEDIATE",
                                        "SID_GENERIC_SKILLEXPERT"};
  // The control numbers 1 to 6 are read back by ApplySettings and SettingsNeedRestart, so they
  // must agree in all three.
  dialog->AddRadioGroupByIds(1, Text("SID_CHECKERS_BOARDTYPE"), 30, 85, 240, 3, kBoards, -1);
  dialog->AddRadioGroupByIds(2, Text("SID_GENERIC_SKILLLEVEL"), 280, 85, 200, 3, kSkills, -1);
  dialog->AddGroupBox(3, Text("SID_GENERIC_GAMEOPTIONS"), 30, 199, 240, 90);
  dialog->AddCheckBox(4, Text("SID_CHECKERS_INCLUDEFLY"), 50, 216);
  dialog->AddCheckBox(5, Text("SID_CHECKERS_MUSTJUMP"), 50, 240);
  dialog->AddCheckBox(6, Text("SID_CHECKERS_ALTERNATECOLORS"), 50, 264);
  dialog->AddHelpBox(7, 30, 304, 449, 2, new CheckersSettingsHelpText);
  dialog->SetRadioChoice(1, static_cast<int>(o.boardType));
  if (o.skill >= 1) // level 0 has no button: none is chosen
    dialog->SetRadioChoice(2, static_cast<int>(o.skill) - 1);
  if (o.includeFly)
    dialog->SetCheckBox(4);
  if (o.mustJump)
    dialog->SetCheckBox(5);
  if (o.alternate)
    dialog->SetCheckBox(6);
  // The two colours start opposite to each other, seat 0 with the stored one.
  pendingColour_[0] = o.colour;
  pendingColour_[1] = CheckersState::GetOppositeColor(o.colour);
}

void CheckersRoom::ApplySettings(SettingsDialog *dialog, int32_t) {
  if (!dialog || !gCheckersState)
    return;
  CheckersGame::LoadOptions();
  CheckersSettings &o = gCheckersState->options;
  const int board = dialog->GetRadioChoice(1), skill = dialog->GetRadioChoice(2);
  // A choice outside 0 to 2, as when no button is chosen, keeps the stored value. Skill is stored
  // one higher than its button, so the first button gives 1 and the last 3.
  if (board >= 0 && board <= 2)
    o.boardType = static_cast<uint32_t>(board);
  if (skill >= 0 && skill <= 2)
    o.skill = static_cast<uint32_t>(skill + 1);
  o.includeFly = dialog->IsCheckBoxChecked(4);
  o.mustJump = dialog->IsCheckBoxChecked(5);
  o.alternate = dialog->IsCheckBoxChecked(6);
  o.colour = pendingColour_[0];
  // Stored before the turn step is queued, because that step loads the options again from the
  // player's block.
  CheckersGame::StoreOptions();
  if (gCheckersDisplay)
    gCheckersDisplay->UpdatePlayers();
  if (!IsScriptBusy())
    QueueTurnStep(0);
}

bool CheckersRoom::SettingsNeedRestart(SettingsDialog *dialog, int32_t) {
  if (!dialog || !gCheckersState)
    return false;
  CheckersGame::LoadOptions();
  // A new colour asks for a restart even in an untouched game; a changed must-jump rule does so
  // only once play has begun. Board, skill, fly and alternation never do.
  if (pendingColour_[0] != gCheckersState->options.colour)
    return true;
  if (IsGameOver())
    return false;
  return dialog->IsCheckBoxChecked(5) != (gCheckersState->options.mustJump != 0);
}

// The players page: a colour list beside each seated player; the two lists always differ.
void CheckersRoom::BuildSeatRows(vokTab *tab, SettingsDialog *dialog, int32_t firstId) {
  if (!dialog || !tab)
    return;
  SeatPosition at[2] = {};
  GetSeatPanelPositions(at, 2);
  for (int seat = 0; seat < 2; ++seat) {
    // Each seat's list has the number firstId + 1000 + seat, from which SettingsDropListChanged
    // and SettingsRollover work back to the seat.
    const int id = firstId + 1000 + seat;
    vokDropListButton *list =
        PlaceSeatColourList(tab, dialog, seat, at[seat], id, 3003005 + seat, id + 2, Text("SID_CHECKERS_COLOR_COLON"));
    if (list)
      list->SelectItem(pendingColour_[seat] == -1 ? 3003007 : 3003008, false);
  }
}

void CheckersRoom::SettingsDropListChanged(SettingsDialog *dialog, int32_t firstId, int32_t menuItem,
                                           int32_t dropListId) {
  // A number from any other list falls outside 0 and 1 and is ignored.
  const int seat = dropListId - (firstId + 1000);
  if (!dialog || seat < 0 || seat > 1 || (menuItem != 3003007 && menuItem != 3003008))
    return;
  pendingColour_[seat] = menuItem == 3003007 ? -1 : 1;
  // Colours are 1 and -1, so negating one gives the other seat its opposite: choosing -1 for seat
  // 1 sets seat 0 to 1.
  pendingColour_[1 - seat] = -pendingColour_[seat];
  // Both rows are built again, since the other seat's list has changed too.
  BuildSeatRows(dialog->GetTab(SettingsDialog::kPlayersTab), dialog, SettingsDialog::kFirstGameId);
}

void CheckersRoom::PlacePlaqueName(vokFeature *name, const vokFeature *plaque) {
  if (name && plaque)
    name->SetPosition(plaque->GetLeft() + 3, plaque->GetTop() + 5);
}

void CheckersRoom::SettingsRollover(vokEvent *event, vokText *helpText) {
  if (!helpText)
    return;
  const int base = SettingsDialog::kFirstGameId + 1000;
  for (int seat = 0; seat < 2 && gSettingsDialog && event; ++seat)
    if (vokDropListButton *list = gSettingsDialog->GetDropListButton(base + seat); list && list->OnMe(event)) {
      helpText->SetFont(65, -1, vokColor{1, 1, 1});
      helpText->SetText(Text("SID_CHECKERS_COLOR_ROLLOVER"));
      return;
    }
  // Reached when the mouse is over neither list, so an earlier help text does not stay behind.
  helpText->SetText("");
}
