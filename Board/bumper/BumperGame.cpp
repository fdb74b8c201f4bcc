/*
 * Takes a game from one turn to the next. NextTurn reads the live position in gBumperState and
 * returns once it has started a comment, a pause, a move or a step of the ending; flags kept in
 * that position tell a later call what is already done. MakeMove hands the choice to a
 * BumperMoveScript, whose last state calls FinishMove to change the position. The display and the
 * AI are tested before use, so turns also work without them.
 */
#include "bumper/BumperGame.h"
#include "bumper/BumperDisplay.h"
#include "bumper/BumperMoveScript.h"
#include "bumper/BumperObjects.h"
#include "bumper/BumperRoom.h"
#include "bumper/rules/BumperAI.h"
#include "bumper/rules/BumperSettings.h"
#include "bumper/rules/BumperState.h"
#include "common/FormatConversions.h"
#include "platform/hostcalls.h"
#include "platform/sysfuncs.h"
#include "platform/trace.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/shelloptions.h"
#include "voklib/vokbutton.h"
#include "voklib/vokscript.h"
#include "voklib/vokview.h"
#include "win32/msgbox.h"

#include <cstdio>

void BumperGame::NewGame() {
  if (gBumperDisplay)
    gBumperDisplay->StopAnimations();
  if (gBumperState)
    gBumperState->NewGame();
  if (gBumperDisplay)
    gBumperDisplay->Refresh();
  NextTurn();
}

namespace {
// Forcing all humans is tested first, so it wins when both force options are on.
bool PlaysAsComputer(int seat) {
  if (IsForceAllHumans())
    return false;
  Shell *shell = GetProductShell();
  return IsForceAllAIs() || (shell && shell->IsPlayerComputer(seat));
}

void ShowWinner(int winner) {
  Shell *shell = GetProductShell();
  // The text serves as a format only if it passes the check for a single string conversion;
  // otherwise it is printed through "%s", so percent signs in it stay plain text.
  const char *format = BumperText("SID_BUMPER_WINS_FORMAT");
  char text[512];
  if (FormatHasConversions(format, "s"))
    std::snprintf(text, sizeof text, format, shell ? shell->GetPlayerName(winner) : "");
  else
    std::snprintf(text, sizeof text, "%s", format);
  ShowMessageBox(text, BumperText("SID_BUMPER_BUMPER"), MB_OK);
}
} // namespace

void BumperGame::NextTurn() {
  BumperState *state = gBumperState;
  BumperRoom *room = gBumperRoom;
  Shell *shell = GetProductShell();
  if (!state || !room || !shell)
    return;
  vokScript *script = room->GetScript();
  BumperPosition &live = state->live;
  if (live.eventKind != 0) {
    BumperComment comment;
    const bool speaks = gBumperAI && gBumperAI->GetComment(live.eventKind, &comment);
    // Cleared before the comment starts, so the next call goes on to the turn and does not comment
    // on the same event again.
    live.eventKind = 0;
    if (speaks && script) {
      script->SetNextState(1);
      const SituationReport report{comment.speaker, comment.situation, comment.general, comment.weight,
                                   comment.importance};
      if (gBumperDisplay)
        gBumperDisplay->HideDiscard();
      script->ClearTicks();
      shell->ReportSituation(&report, script, shell->GetSpeed(2), true);
      return;
    }
  }
  // turnPlayer catches up with currentPlayer only here, after any comment, because the turn marker
  // and GetTalkingCharacter go by turnPlayer.
  live.turnPlayer = live.currentPlayer;
  state->ClearSlickInfo();
  state->ClearTurboInfo();
  if (gBumperDisplay)
    gBumperDisplay->Refresh();
  // This copy is what BumperRoom saves; the move script changes live while it animates, so live
  // may hold a half-played move.
  state->turnStartCopy = live;
  if (!state->IsGameOver()) {
    const int p = live.turnPlayer;
    // With no card drawn and nothing left of a split the player still has to draw, so legal moves
    // are looked up only once a card is out. A card without a legal move becomes a pass, shown by
    // player -1.
    if ((live.currentCard == 0 && live.splitRemainder == 0) || state->HasLegalMove(p, -1)) {
      if (!PlaysAsComputer(p))
        return; // a person plays with the display
      // The computer's turn takes two calls: the first sets the flag and asks for the pause, the
      // second clears it and chooses. Without an AI, from stays -1, which counts as a draw.
      if (!live.thinkWaited) {
        live.thinkWaited = true;
        room->ContinueTurn(IsNoThinkTime() ? 0 : shell->GetSpeed(2) / 2);
        return;
      }
      live.thinkWaited = false;
      int from = -1, to = -1;
      bool bump = false;
      if (gBumperAI)
        gBumperAI->ChooseMove(p, state->GetSkillLevel(), &from, &to, &bump);
      MakeMove(p, from, to, bump);
    } else {
      MakeMove(-1, -1, -1, false);
    }
    return;
  }
  const int winner = room->GetWinningSeat();
  // The ending is spread over several calls: statistics and event 12 first, then the winner's
  // animation if a person won, then the message box and a new game. The two flags keep the earlier
  // steps from running twice.
  if (!live.statsRecorded) {
    live.statsRecorded = true;
    RecordStatistics();
    live.eventKind = 12;
    live.eventPlayer = winner;
    if (script)
      script->QueueState(1, 0);
    return;
  }
  if (!live.winShown) {
    live.winShown = true;
    if (winner >= 0 && shell->IsPlayerHuman(winner) && script) {
      script->SetNextState(1);
      room->StartWinAnimation(script, winner, -1);
      return;
    }
  }
  ShowWinner(winner);
  live.winShown = false;
  state->NewGame();
  if (gBumperDisplay)
    gBumperDisplay->Refresh();
  room->ContinueTurn(0);
}

void BumperGame::MakeMove(int player, int from, int to, bool bump) {
  BumperState *state = gBumperState;
  BumperRoom *room = gBumperRoom;
  if (!state || !room)
    return;
  BumperPosition &live = state->live;
  if (from != -1) {
    const bool occupied = state->GetOwnerOfPieceOnSpace(to, -1) != -1;
    // Only a person's unsplit 7 that lands exactly 7 away on an occupied space is ambiguous, since
    // it can be a drive with a bump or a swap. The move is stored and the question raised; a
    // second call, with the question pending, goes through with the answer in bump. One's own car
    // at one's own finish is never swapped, so nothing is asked there.
    if (live.currentCard == 7 && live.splitRemainder == 0 && state->GetDistance(from, to, player) == 7 &&
        state->IsCurrentPlayerHuman() && !PlaysAsComputer(live.currentPlayer) && occupied) {
      if (state->GetOwnerOfPieceOnSpace(to, -1) == player && to == state->GetPlayerSpace(player, bumper::kFinish)) {
        bump = true;
      } else if (!live.swapQuestionPending) {
        live.pendingSwapFrom = from;
        live.pendingSwapTo = to;
        live.swapQuestionPending = live.swapQuestionShown = true;
        room->ContinueTurn(0);
        if (gBumperDisplay)
          gBumperDisplay->Refresh();
        return;
      }
    }
    // Set before the script is built, because its constructor copies the live position. A 7 played
    // on a car 12 spaces away raises no question and is a swap as long as bump is false.
    live.swapChosen = live.currentCard == 7 && live.splitRemainder == 0 && occupied && !bump;
  }
  room->RunChildScript(new BumperMoveScript(player, from, to));
}

void BumperGame::FinishMove(int player, int from, int to) {
  BumperState *state = gBumperState;
  if (!state)
    return;
  const bool pass = player == -1;
  // The rules change the position first; the tests below then see the new splitRemainder.
  state->ApplyMove(player, from, to, true);
  BumperPosition &live = state->live;
  live.selectedSpace = live.selectedPiece = live.pendingSwapFrom = live.pendingSwapTo = -1;
  live.swapQuestionPending = live.swapQuestionShown = false;
  if (gBumperDisplay) {
    if (pass || from == -1 || live.splitRemainder != 0) {
      gBumperDisplay->Refresh();
      gBumperDisplay->DisableDeck();
    } else {
      gBumperDisplay->RefreshPieces();
    }
  }
  if (pass)
    DebugPrintf("FORCED PASS: p = %d\n", player);
  else if (from == -1)
    DebugPrintf("ROLL: p = %d, roll = %d\n", player, live.currentCard);
  else
    DebugPrintf("PLAY: p = %d, fromSpace = %d, toSpace = %d\n", player, from, to);
}

void BumperGame::RecordStatistics() {
  BumperState *state = gBumperState;
  Shell *shell = GetProductShell();
  if (!state || !shell)
    return;
  if (!state->IsGameOver())
    ReportAssert("bumperState->IsGameOver()", "Board/bumpergame", __LINE__);
  const int winner = state->GetWinner(), n = state->GetNumPlayers();
  // Only seats played by people with a settings block are counted. NextTurn's statsRecorded flag
  // keeps a game from being counted twice.
  for (int p = 0; p < n; ++p) {
    if (!shell->IsPlayerHuman(p))
      continue;
    Player *player = shell->GetSeatPlayer(p);
    uint8_t *block = player ? player->GetGameSettings(kBumperGameId) : nullptr;
    if (!block)
      continue;
    BumperSettings s = ReadBumperSettings(block);
    CountBumperGame(s, p == winner);
    WriteBumperSettings(s, block);
    player->Write();
  }
}
