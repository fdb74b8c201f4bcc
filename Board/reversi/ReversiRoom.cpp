/*
 * Runs the Reversi screen around one game and one script. Init creates the game before the script,
 * whose states do nothing without a game, and the destructor takes them down in the reverse order.
 * Resign, undo and save data go straight to the game, while new games and resumed turns are
 * started by moving the script to a state, which then drives play.
 */
#include "reversi/ReversiRoom.h"
#include "reversi/ReversiGame.h"
#include "reversi/rules/ReversiRecords.h"
#include "reversi/ReversiPlayer.h"
#include "reversi/ReversiRoomScript.h"
#include "reversi/ReversiScoreDialog.h"
#include "reversi/rules/ReversiHost.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "shell/menutables.h"
#include "shell/Shell.h"
#include "voklib/vokmenuitem.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"

namespace {
const int kGameMenu = 3012001, kResignItem = 3012002, kUndoItem = 3012003, kThisGameItem = 3012000;
using shellmenu::kGameOptionsMenu;
const int kMenuButtonAdvance = 85;
const int kSaveSize = kReversiSnapshotSize;
} // namespace

ReversiRoom::ReversiRoom() {
  gReversiRoom = this;
  if (gShell && GetProductShell())
    gShell->SetWindowTitle(GetProductShell()->GetString("SID_REVERSI_REVERSI"));
  gReversiGame = nullptr;
  started_ = 0;
  // The rules and search code get random numbers and report assertions through these hooks; the
  // destructor clears them once the game is gone.
  ReversiHost::SetRandom(RandomNumber);
  ReversiHost::SetAssert([](const char *expression, const char *source, int line) {
    ReportAssert(expression, source, line);
  });
}

ReversiRoom::~ReversiRoom() {
  // The script goes first: nothing may run a state on a game being deleted.
  SetScript(nullptr);
  delete gReversiGame;
  gReversiGame = nullptr;
  gReversiRoom = nullptr;
  ReversiHost::SetRandom(nullptr);
  ReversiHost::SetAssert(nullptr);
}

bool ReversiRoom::Init() {
  const bool ok = BoardRoom::Init();
  if (!gReversiGame)
    gReversiGame = new ReversiGame;
  if (vokMenuItem *undo = FindMenuItem(kUndoItem))
    undo->SetShortcutText("Ctrl+Z");
  if (vokMenuItem *resign = FindMenuItem(kResignItem))
    resign->SetShortcutText("R");
  SetScript(new ReversiRoomScript);
  return ok;
}

void ReversiRoom::Doit() {
  BoardRoom::Doit();
  if (ReversiGame *game = gReversiGame) {
    if (ReversiScoreDialog *dialog = game->GetScoreDialog(); dialog && !dialog->IsShown())
      game->CloseScoreDialog();
    game->BlinkMarker(false);
  }
}

bool ReversiRoom::BuildMenus() {
  AddMenuButton(kGameMenu, kMenuButtonAdvance, kGameOptionsMenu);
  return BoardRoom::BuildMenus();
}

void ReversiRoom::HandleMenuCommand(int command, int menuId) {
  if (command == kResignItem && gReversiGame)
    gReversiGame->ConfirmResign();
  else if (command == kUndoItem && gReversiGame)
    gReversiGame->UndoMove();
  else
    BoardRoom::HandleMenuCommand(command, menuId);
}

void ReversiRoom::MarkCurrentGame() { DisableMenuItem(kThisGameItem); }

bool ReversiRoom::IsGameOver() { return !gReversiGame || gReversiGame->IsNoGameInProgress(); }

void ReversiRoom::NewGame(bool skipConfirmation) {
  Shell *shell = GetProductShell();
  // Only a game in progress is worth asking about, and only a No stops the restart. Without a
  // shell the question is skipped and the restart goes ahead.
  if (!IsGameOver() && !skipConfirmation && shell &&
      ShowMessageBox(shell->GetString("SID_GENERIC_CONFIRMRESTART"), shell->GetString("SID_REVERSI_REVERSI"),
                     MB_YESNO) == IDNO)
    return;
  if (gReversiGame) {
    gReversiGame->ClearFlips();
    gReversiGame->AlternateColours();
  }
  // State 0 is the script's kNewGame, which sets up the new game. Pending flips are dropped and
  // the colours alternated beforehand, just as kNextGame does after the score dialog.
  if (GetScript())
    GetScript()->QueueState(0, 0);
}

int32_t ReversiRoom::GetSaveDataSize() { return kSaveSize; }

void ReversiRoom::GetSaveData(uint8_t *blob) {
  if (!blob || !gReversiGame)
    return;
  gReversiGame->TakeSnapshot();
  gReversiGame->CopySnapshot(blob);
}

void ReversiRoom::SetSaveData(const uint8_t *blob) {
  // Having no game counts as a refusal, and a later good load clears the flag.
  refusedSave_ = !gReversiGame || !gReversiGame->LoadSnapshot(blob, kSaveSize);
  if (refusedSave_)
    ReportAssert("saved Reversi game refused", "reversiroom", __LINE__);
}

bool ReversiRoom::CheckSaveData(const uint8_t *blob) {
  // Parsed into a local snapshot that is then dropped, so checking leaves the running game as it
  // was.
  ReversiSnapshot snapshot;
  return ReadReversiSnapshot(blob, kSaveSize, snapshot);
}

void ReversiRoom::Resume(bool restart, int32_t) {
  ReversiGame *game = gReversiGame;
  if (!game)
    return;
  if (!IsGameOver() && !restart && GetScript()) {
    // A game waiting for a click keeps its position; otherwise it is replaced by a new one. State
    // 1 (kTurn) then begins the turn for whoever is to move.
    if (!game->IsHumanInput()) {
      game->ClearFlips();
      game->NewGame();
    }
    GetScript()->ChangeState(1);
  }
  game->RefreshScores();
}

bool ReversiRoom::IsAtStartWithHumanToMove() {
  ReversiGame *game = gReversiGame;
  return game && game->GetMoveCount() == 0 && game->GetCurrentPlayer() && game->GetCurrentPlayer()->IsHuman();
}
