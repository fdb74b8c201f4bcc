/*
 * Drives the game one turn step at a time and keeps the stored settings in line with it. NextTurn
 * does the first thing that is due, a comment, the end of a game or the computer's move, and
 * returns; whatever it started brings the room script back for the next step. Flags in the
 * position remember what an earlier pass has done. A move goes either through the animation
 * script, which makes it itself, or straight into the rules.
 */
#include "checkers/CheckersGame.h"
#include "checkers/CheckersDisplay.h"
#include "checkers/CheckersMoveScript.h"
#include "checkers/CheckersObjects.h"
#include "checkers/CheckersRoom.h"
#include "checkers/rules/CheckersAI.h"
#include "checkers/rules/CheckersState.h"
#include "shell/Character.h"
#include "shell/Player.h"
#include "shell/Shell.h"

#include <algorithm>

void CheckersGame::LoadOptions() {
  Shell *shell = GetProductShell();
  const uint8_t *block = shell ? shell->GetMainPlayerGameSettings(kCheckersGameId) : nullptr;
  if (gCheckersState && block)
    gCheckersState->options = ReadCheckersSettings(block);
}

void CheckersGame::StoreOptions() {
  Shell *shell = GetProductShell();
  uint8_t *block = shell ? shell->GetMainPlayerGameSettings(kCheckersGameId) : nullptr;
  if (!gCheckersState || !block)
    return;
  // The block is read first and only the options are replaced, so its other fields, the statistics
  // among them, are written back as they were.
  CheckersSettings s = ReadCheckersSettings(block);
  const CheckersSettings &o = gCheckersState->options;
  s.boardType = o.boardType;
  s.mustJump = o.mustJump;
  s.includeFly = o.includeFly;
  s.colour = o.colour;
  s.alternate = o.alternate;
  s.skill = o.skill;
  WriteCheckersSettings(s, block);
  shell->SaveMainPlayer();
}

void CheckersGame::StartGame() {
  if (!gCheckersState)
    return;
  LoadOptions();
  gCheckersState->NewGame();
  NextTurn();
}

void CheckersGame::NextTurn() {
  CheckersState *state = gCheckersState;
  CheckersRoom *room = gCheckersRoom;
  Shell *shell = GetProductShell();
  if (!state || !room || !shell)
    return;
  LoadOptions();
  vokScript *script = room->GetScript();
  CheckersPosition &p = state->position;
  if (gCheckersDisplay)
    gCheckersDisplay->Show();
  // This copy is what a saved game is written from. It is taken before the event is cleared, so a
  // comment still due is saved with it.
  state->turnStart = p;
  if (p.event != -1) {
    CheckersComment comment;
    const bool speaks = gCheckersAI && gCheckersAI->GetComment(p.event, !shell->IsPlayerHuman(1), &comment);
    // Cleared whether or not somebody speaks; otherwise the next step would find the same event
    // again.
    p.event = -1;
    Player *speaker = speaks ? shell->GetSeatPlayer(comment.seat) : nullptr;
    if (speaker && speaker->GetCharacter() && script) {
      script->SetNextState(1);
      script->ClearTicks();
      const SituationReport report{comment.seat, comment.first, comment.second, comment.secondChance,
                                   comment.importance};
      shell->ReportSituation(&report, script, shell->GetSpeed(2), true);
      return;
    }
  }
  if (state->IsGameFinished()) {
    // The end takes up to two passes: the first may play the win animation for seat 0 against the
    // computer, and the second, with the flag set, goes on to the standings.
    if (!p.resultShown) {
      p.resultShown = 1;
      if (state->HasPlayerZeroWon() && !shell->IsPlayerHuman(1) && script) {
        script->SetNextState(1);
        script->ClearTicks();
        room->StartWinAnimation(script, 0, -1);
        return;
      }
    }
    if (gCheckersDisplay)
      gCheckersDisplay->ShowStandings();
    p.resultShown = 0;
    state->SwapColorsIfAlternating();
    // The swapped colour must be stored here, since the next turn step loads the options again and
    // would bring back the old one.
    StoreOptions();
    state->NewGame();
    return;
  }
  const int player = state->GetCurrentPlayer();
  if (shell->IsPlayerHuman(player))
    return;
  // The first pass only queues a pause at the shell's speed, and the second clears the flag and
  // moves.
  if (!p.computerWaited) {
    p.computerWaited = 1;
    room->QueueTurnStep(shell->GetSpeed(2));
    return;
  }
  p.computerWaited = 0;
  CheckersPoint from, to;
  if (gCheckersAI && gCheckersAI->GetMove(player, static_cast<int>(state->options.skill), &from, &to))
    DoMove(player, from, to, true);
}

void CheckersGame::DoMove(int player, CheckersPoint from, CheckersPoint to, bool animate) {
  CheckersState *state = gCheckersState;
  if (!state)
    return;
  if (animate && gCheckersRoom && gCheckersDisplay && gCheckersDisplay->FindPiece(from)) {
    // The script makes the move, plays its sound and counts the statistics on arrival, so nothing
    // more may be done here.
    gCheckersRoom->RunChildScript(new CheckersMovePieceScript(from, to));
    return;
  }
  // Read before the move, which takes the piece off this square; a man that is a king afterwards
  // has just been crowned.
  const bool wasKing = CheckersState::IsPieceKing(state->GetBoardPiece(from));
  state->MakeMove(player, from, to);
  if (state->IsGameFinished())
    UpdateStatistics();
  if (Shell *shell = GetProductShell(); shell && !wasKing && CheckersState::IsPieceKing(state->GetBoardPiece(to)))
    shell->PlaySound(4018);
  else if (gCheckersDisplay)
    gCheckersDisplay->PlayMoveSound(from, to);
  NextTurn();
}

void CheckersGame::UpdateStatistics() {
  CheckersState *state = gCheckersState;
  Shell *shell = GetProductShell();
  if (!state || !shell)
    return;
  for (int seat = 0; seat < 2; ++seat) {
    if (!shell->IsPlayerHuman(seat))
      continue;
    Player *player = shell->GetSeatPlayer(seat);
    uint8_t *block = player ? player->GetGameSettings(kCheckersGameId) : nullptr;
    if (!block)
      continue;
    CheckersSettings s = ReadCheckersSettings(block);
    CheckersSettings raw = s;
    // Seat 1's win is simply the negation of seat 0's, so result 5 is passed as a flag of its own.
    CountCheckersGame(raw, seat == 0 ? state->HasPlayerZeroWon() : !state->HasPlayerZeroWon(),
                      state->position.result == 5);
    uint8_t counts[kCheckersBlockSize];
    WriteCheckersSettings(raw, counts);
    // Only the twelve bytes from 20 to 31 go back, leaving the options of that player's block
    // untouched.
    std::copy(counts + 20, counts + 32, block + 20);
    player->Write();
  }
}
