/*
 * Hosts one chess game inside the shell: it turns menu commands and typed keys into calls on the
 * game, and answers the shell's questions about saving, seats and talking. The constructor
 * installs the ChessHost hooks and CreateGame makes the game later, so many methods first test for
 * a game. Finished dialogs are deleted in Doit rather than at the click that closes them. The
 * board style lives in the settings block, which ToggleBoardStyle writes and the seat positions
 * read.
 */
#include "chess/ChessRoom.h"
#include "chess/ChessBoard.h"
#include "chess/ChessCapturesDialog.h"
#include "chess/ChessCore.h"
#include "chess/ChessEngine.h"
#include "chess/ChessGame.h"
#include "chess/ChessHost.h"
#include "chess/ChessMiniSetup.h"
#include "chess/ChessPDA.h"
#include "chess/ChessPromoteDialog.h"
#include "chess/ChessRecord.h"
#include "chess/ChessRoomScript.h"
#include "platform/VApplication.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/GettingStartedDialog.h"
#include "shell/Shell.h"
#include "shell/menutables.h"
#include "voklib/vokevent.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokplane.h"
#include "voklib/vokview.h"
#include "win32/msgbox.h"
#include "win32/window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Progress of the debug sequence: 0 to 3 counts prefix keys, and kDepthReady waits for a digit.
// Being static, it carries over from one room to the next.
int ChessRoom::debugKeyCount = 0;

namespace {
const int kGameMenu = 3006001, kThisGameItem = 3006000, kCapturesItem = 3006002, kBoardSwitchItem = 3006003,
          kDrawItem = 3006004, kResignItem = 3006005, kUndoItem = 3006006;
const int kMenuButtonAdvance = 85;
const int kCtrlZ = 26;
// The debug keys: the prefix three times, then the undo or the depth key.
const int kDebugPrefix = '`', kDebugUndoKey = 'u', kDebugDepthKey = 'p';
const int kDepthReady = 11;

const char *Text(const char *key) { return GetProductShell() ? GetProductShell()->GetString(key) : key; }

// The search's pump: only timer, paint, erase and sound-notification messages, one a call;
// input stays queued for after the search.
void PumpSearchMessages() {
  // The table's order is the priority: a waiting message of an earlier kind goes first, and the
  // call returns after dispatching it.
  static const unsigned kKinds[] = {0xA000, WM_TIMER, WM_PAINT, WM_ERASEBKGND};
  for (unsigned kind : kKinds) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, kind, kind, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      return;
    }
  }
}

// The text goes through "%s" so that a percent sign in it is not taken as a format.
void TraceText(const char *text) { DebugPrintf("%s", text); }
} // namespace

ChessRoom::ChessRoom() {
  gChessRoom = this;
  gChessGame = nullptr;
  if (gShell)
    gShell->SetWindowTitle(Text("SID_CHESS_CHESS"));
  ChessHost::SetRandom(RandomNumber);
  ChessHost::SetAssert([](const char *expression, const char *source, int line) {
    ReportAssert(expression, source, line);
  });
  ChessHost::SetDebug(TraceText);
  ChessHost::SetPump(PumpSearchMessages);
}

ChessRoom::~ChessRoom() {
  if (gChessPDA) {
    gChessPDA->Hide();
    delete gChessPDA;
    gChessPDA = nullptr;
  }
  delete miniSetup;
  miniSetup = nullptr;
  SetScript(nullptr);
  // gChessGame and gChessRoom keep their values while the game's destructor runs, and the
  // ChessHost hooks stay installed until it has finished.
  delete game;
  game = nullptr;
  gChessGame = nullptr;
  gChessRoom = nullptr;
  ChessHost::SetRandom(nullptr);
  ChessHost::SetAssert(nullptr);
  ChessHost::SetDebug(nullptr);
  ChessHost::SetPump(nullptr);
}

bool ChessRoom::Init() {
  const bool ok = BoardRoom::Init();
  SetScript(new ChessRoomScript);
  // Without the disc the board stays flat: ToggleBoardStyle refuses too, and the seat positions
  // ignore the stored style.
  if (RunningWithoutDisc())
    DisableMenuItem(kBoardSwitchItem);
  // The typed keys themselves are handled in HandleEvent.
  if (vokMenuItem *item = FindMenuItem(kUndoItem))
    item->SetShortcutText("Ctrl+Z");
  if (vokMenuItem *item = FindMenuItem(kDrawItem))
    item->SetShortcutText("D");
  if (vokMenuItem *item = FindMenuItem(kResignItem))
    item->SetShortcutText("R");
  if (vokMenuItem *item = FindMenuItem(kBoardSwitchItem))
    item->SetHotkey(' ');
  return ok;
}

// Goes by whether the board object is hidden, not by the stored setting that GetSeatX and GetSeatY
// read.
bool ChessRoom::Shows2D() const {
  return game && game->GetBoard() && game->GetBoard()->IsHidden();
}

void ChessRoom::HandleEvent(vokEvent *event) {
  // The base room sees the event first, and one it claims goes no further. Keys are also left
  // unclaimed while input is off, the game is busy or a piece is held down.
  BoardRoom::HandleEvent(event);
  if (!event || event->claimed || event->type != kEventKeyTyped || !game || !game->inputEnabled || game->busy ||
      (game->GetBoard() && game->GetBoard()->HasPressedPiece()))
    return;
  // Claimed up front for the keys below; the default case takes the claim back when the debug
  // sequence has no use for the key.
  event->claimed = true;
  switch (event->key) {
  case kCtrlZ:
    game->Undo();
    return;
  case ' ':
    ToggleBoardStyle();
    return;
  case 'D':
  case 'd':
    game->OfferDraw();
    return;
  case 'R':
  case 'r':
    game->Resign();
    return;
  default:
    if (!HandleDebugKey(event->key))
      event->claimed = false;
  }
}

// Gives whether the key is one of the sequence's; those stay claimed in every counter state.
bool ChessRoom::HandleDebugKey(int key) {
  const bool digit = key >= '2' && key <= '6';
  if (key != kDebugPrefix && key != kDebugUndoKey && key != kDebugDepthKey && !digit)
    return false;
  if (key == kDebugPrefix) {
    // Stops at three, so extra prefix keys do no harm. Three prefixes, 'p' and '4' take the
    // counter through 1, 2, 3 and 11, set depth 4 and return it to 0. A key out of turn leaves the
    // counter as it is.
    if (debugKeyCount < 3)
      ++debugKeyCount;
    return true;
  }
  if (debugKeyCount == 3 && key == kDebugUndoKey) {
    limitUndoAtExpert = !limitUndoAtExpert;
    // The flag has already been flipped, so the message tells the new state.
    ShowMessageBox(Text(limitUndoAtExpert ? "SID_CHESS_CANTUNDO" : "SID_CHESS_CANUNDO"), Text("SID_CHESS_CHESS"),
                   MB_OK);
    debugKeyCount = 0;
    return true;
  }
  if (debugKeyCount == 3 && key == kDebugDepthKey) {
    debugKeyCount = kDepthReady;
    return true;
  }
  if (debugKeyCount == kDepthReady && digit) {
    const int depth = key - '0';
    ChessCore *core = game->GetEngine()->GetCore();
    core->SetExpertDepths(depth);
    core->SetSearchDepth(depth);
    char text[32];
    std::snprintf(text, sizeof text, "Depth=%d", depth);
    ShowMessageBox(text, Text("SID_CHESS_CHESS"), MB_OK);
    debugKeyCount = 0;
  }
  return true;
}

void ChessRoom::Doit() {
  BoardRoom::Doit();
  RoomDoitHook();
  if (!game)
    return;
  if (game->capturesDialog && game->capturesDialog->closed) {
    delete game->capturesDialog;
    game->capturesDialog = nullptr;
  }
  // RunModal runs shell frames of its own, and the dialog must outlive them: deleting it while
  // running is set would free the object whose loop still reads done.
  if (game->promoteDialog && game->promoteDialog->chosen && !game->promoteDialog->running) {
    delete game->promoteDialog;
    game->promoteDialog = nullptr;
  }
}

bool ChessRoom::BuildMenus() {
  AddMenuButton(kGameMenu, kMenuButtonAdvance, shellmenu::kGameOptionsMenu);
  return BoardRoom::BuildMenus();
}

void ChessRoom::HandleMenuCommand(int command, int menuId) {
  switch (command) {
  case kCapturesItem:
    ShowCaptures();
    return;
  case kBoardSwitchItem:
    ToggleBoardStyle();
    return;
  case kDrawItem:
    if (game)
      game->OfferDraw();
    return;
  case kResignItem:
    if (game)
      game->Resign();
    return;
  case kUndoItem:
    if (game)
      game->Undo();
    return;
  default:
    BoardRoom::HandleMenuCommand(command, menuId);
  }
}

void ChessRoom::MarkCurrentGame() { DisableMenuItem(kThisGameItem); }

// No game counts as over, so NewGame asks nothing before one exists.
bool ChessRoom::IsGameOver() { return !game || game->gameOver; }

void ChessRoom::NewGame(bool skipConfirmation) {
  // The question appears only for a game in progress and when the caller has not waived it; only a
  // No keeps the game.
  if (!IsGameOver() && !skipConfirmation &&
      ShowMessageBox(Text("SID_GENERIC_CONFIRMRESTART"), Text("SID_CHESS_CHESS"), MB_YESNO) == IDNO)
    return;
  if (game)
    game->Restart();
}

int32_t ChessRoom::GetSaveDataSize() { return kChessRecordSize; }

void ChessRoom::GetSaveData(uint8_t *blob) {
  if (!blob || !game)
    return;
  // Must come before the copy, which takes whatever game->record holds at that moment.
  game->PrepareSave();
  std::memcpy(blob, game->record, kChessRecordSize);
}

void ChessRoom::SetSaveData(const uint8_t *blob) {
  if (!blob || !game)
    return;
  // AfterRestore takes no argument, so the bytes have to be in game->record before it is called.
  std::memcpy(game->record, blob, kChessRecordSize);
  game->AfterRestore();
}

// The trace names the first bad field, as the game's own restore does.
bool ChessRoom::CheckSaveData(const uint8_t *blob) {
  ChessRecord record;
  const char *field = "";
  // The order matters: the second check uses squares and seats as indexes and relies on the first
  // having filled the record and tested their ranges. Whichever fails sets field.
  if (ReadChessRecord(blob, kChessRecordSize, record, &field) && CheckChessSave(record, &field))
    return true;
  DebugPrintf("chess record refused: %s\n", field);
  return false;
}

void ChessRoom::Resume(bool, int32_t) {
  if (game)
    game->FollowSideToMove();
}

void ChessRoom::FillGettingStarted(GettingStartedDialog *dialog) {
  if (dialog) {
    dialog->AddParagraph(Text("SID_CHESS_GETTINGSTARTED1"), 0, 1);
    dialog->AddParagraph(Text("SID_CHESS_GETTINGSTARTED2"), 1, 5);
    dialog->AddParagraph(Text("SID_CHESS_GETTINGSTARTED3"), 2, 2);
  }
  BoardRoom::FillGettingStarted(dialog);
}

int32_t ChessRoom::GetSeatX(int32_t seat) {
  // Read afresh on each call, so a change of style shows in the next position asked for. Seat 0 is
  // on the right and seat 1 on the left.
  const bool flat = ReadChessSettings(ChessSettingsBlock()).board2D || RunningWithoutDisc();
  return seat == 0 ? (flat ? 539 : 490) : (flat ? 1 : 50);
}

int32_t ChessRoom::GetSeatY(int32_t seat) {
  const bool flat = ReadChessSettings(ChessSettingsBlock()).board2D || RunningWithoutDisc();
  return seat == 0 ? (flat ? 328 : 10) : (flat ? 22 : 10);
}

// The 2D board's seats stand nearer the window's edges than a plate is wide: a plate is kept
// inside the window.
void ChessRoom::PlacePlaque(vokFeature *plaque, vokView *characterView) {
  BoardRoom::PlacePlaque(plaque, characterView);
  KeepPlaqueInsideWindow(plaque);
}

int32_t ChessRoom::GetPlaqueX(int32_t seat) {
  if (seat == 0)
    return GetSeatX(0) - 12;
  // On the flat board this gives 1 - 2 = -1, just past the left edge, which PlacePlaque then
  // corrects; otherwise it is 50 - 27 = 23.
  return GetSeatX(1) - (Shows2D() ? 2 : 27);
}

int32_t ChessRoom::GetPlaqueY(int32_t seat) { return GetSeatY(seat) + (Shows2D() ? 99 : 79); }

Character *ChessRoom::GetTalkingCharacter() {
  Shell *shell = GetProductShell();
  // Nobody talks before a seat is current, while a script is busy, or once the engine's game state
  // is other than 0. The negative test also keeps such a seat from reaching GetCharacter.
  if (!game || !shell || game->currentSeat < 0 || IsScriptBusy() || game->GetEngine()->GetGameState() != 0)
    return nullptr;
  return shell->GetCharacter(game->currentSeat);
}

// May be called again: it makes only what is absent, but sets up the views each time.
void ChessRoom::CreateGame() {
  if (!game) {
    game = new ChessGame;
    // Set before Init, so code reached from there already finds the game through the global.
    gChessGame = game;
    game->Init();
  }
  if (!gChessPDA) {
    gChessPDA = new ChessPDA;
    gChessPDA->Init();
  }
  game->SetUpViews();
}

void ChessRoom::ShowCaptures() {
  if (!game)
    return;
  // An existing dialog is shown again as it is; Doit deletes it once it is closed, and the next
  // call builds a new one.
  if (!game->capturesDialog) {
    game->capturesDialog = new ChessCapturesDialog(0, 1);
    game->capturesDialog->SetPicture(3000261, 0);
    game->capturesDialog->CreateControls();
    game->capturesDialog->Center(0, 0);
  }
  game->capturesDialog->ShowDialog();
}

void ChessRoom::ToggleBoardStyle() {
  if (RunningWithoutDisc() || !game)
    return;
  uint8_t *block = ChessSettingsBlock();
  if (!block)
    return;
  ChessSettings s = ReadChessSettings(block);
  s.board2D = s.board2D ? 0 : 1;
  // The new style is written before the views are set up again, so anything reading the settings
  // from there sees it.
  WriteChessSettings(s, block);
  if (Shell *shell = GetProductShell())
    shell->SaveMainPlayer();
  game->SetUpViews();
}

int ChessRoom::AskPromotion(int colour) {
  if (!game)
    return colour ? BQUEEN : WQUEEN;
  // An earlier dialog may still be waiting for Doit to remove it; deleting a null pointer does
  // nothing.
  delete game->promoteDialog;
  ChessPromoteDialog *dialog = new ChessPromoteDialog(0, 1);
  game->promoteDialog = dialog;
  // A queen is the answer unless a button replaces it.
  game->promotionChoice = colour ? BQUEEN : WQUEEN;
  // Must precede CreateControls, which takes the sign of the pieces and the button pictures from
  // the colour.
  dialog->SetColour(colour);
  dialog->SetPicture(3000264, 0);
  dialog->Center(0, 0);
  dialog->CreateControls();
  dialog->RunModal();
  // The frames run by RunModal can end the game or the room, so the answer comes through the
  // global, with a queen if no game is left. The dialog is not deleted here; Doit does that once
  // running is false.
  return gChessGame ? gChessGame->promotionChoice : (colour ? BQUEEN : WQUEEN);
}
