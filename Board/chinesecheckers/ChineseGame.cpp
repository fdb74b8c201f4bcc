/*
 * Steps a game forward, one call of NextTurn at a time. Each call takes a snapshot of the record,
 * then pauses, passes, starts a computer move, waits for a person or goes on with the ending. A
 * step that must wait sets a flag byte in the record, queues a turn step through the room and
 * returns; when NextTurn runs again, the flag tells it that the wait is behind it.
 */
#include "chinesecheckers/ChineseGame.h"
#include "chinesecheckers/ChineseDisplay.h"
#include "chinesecheckers/ChineseMoveScript.h"
#include "chinesecheckers/ChineseObjects.h"
#include "chinesecheckers/ChineseRoom.h"
#include "chinesecheckers/rules/ChineseAI.h"
#include "chinesecheckers/rules/ChineseRecords.h"
#include "chinesecheckers/rules/ChineseState.h"
#include "platform/sysfuncs.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"

namespace {
const char *const kSource = "Board/chinesegame";

uint8_t *MainBlock() {
  Shell *shell = GetProductShell();
  return shell ? shell->GetMainPlayerGameSettings(kChineseGameId) : nullptr;
}
} // namespace

void ChineseGame::LoadOptions() {
  if (const uint8_t *block = MainBlock(); block && gChineseState)
    gChineseState->options = OptionsOf(ReadChineseSettings(block));
}

// The level goes into the running game even when there is no settings block. The block is read,
// changed in one field and written back, so the other settings read from it are kept.
void ChineseGame::StoreSkill(int skill) {
  uint8_t *block = MainBlock();
  if (gChineseState)
    gChineseState->SetSkillLevel(skill);
  if (!block)
    return;
  ChineseSettings s = ReadChineseSettings(block);
  s.skill = static_cast<uint32_t>(skill);
  WriteChineseSettings(s, block);
  if (Shell *shell = GetProductShell())
    shell->SaveMainPlayer();
}

void ChineseGame::Init() {
  if (ChineseState *state = gChineseState) {
    ChineseStateRecord &r = state->current;
    r.startWaited = r.computerWaited = r.gameOverShown = r.standingsShown = 0;
  }
}

void ChineseGame::StartGame() {
  if (!gChineseState)
    return;
  LoadOptions();
  gChineseState->SetUpGame();
  gChineseState->turnStart = gChineseState->current;
  NextTurn();
}

void ChineseGame::NextTurn() {
  ChineseState *state = gChineseState;
  if (!state)
    return;
  LoadOptions();
  if (gChineseDisplay)
    gChineseDisplay->Refresh();
  // The room saves this snapshot, not the record in play, so a game saved in mid-move comes back
  // at the start of that turn.
  state->turnStart = state->current;
  // A count of -1 in seat 0 marks a game whose start pause is not over; StartPause ends it by
  // setting the counts to 0.
  if (state->current.seats[0].moves == -1) {
    StartPause();
  } else if (!state->AreAllFinished()) {
    const int seat = state->GetPlayerToMove();
    if (seat == -1) {
      ReportAssert("false", kSource, __LINE__);
      return;
    }
    TakeTurn(seat);
  } else {
    EndGame();
  }
}

void ChineseGame::StartPause() {
  ChineseStateRecord &r = gChineseState->current;
  Shell *shell = GetProductShell();
  if (!gChineseRoom || !shell)
    return;
  if (!r.startWaited) {
    r.startWaited = 1;
    gChineseRoom->QueueTurnStep(shell->GetSpeed(2));
    return;
  }
  r.startWaited = 0;
  for (ChineseSeatRecord &seat : r.seats)
    seat.moves = 0;
  gChineseRoom->QueueTurnStep(0);
}

// A seat without a legal move passes: the pass counts as one of its moves, so the others
// play on and the position changes.
void ChineseGame::TakeTurn(int seat) {
  ChineseState *state = gChineseState;
  Shell *shell = GetProductShell();
  if (seat < 0 || seat >= CHINESE_MAX_PLAYERS) {
    ReportAssert("p >= 0 && p < CHINESE_MAX_PLAYERS", kSource, __LINE__);
    return;
  }
  if (!gChineseRoom || !shell)
    return;
  ChineseStateRecord &r = state->current;
  if (!state->HasLegalMove(seat)) {
    r.computerWaited = 0;
    state->Pass(seat);
    gChineseRoom->QueueTurnStep(shell->GetSpeed(2));
    return;
  }
  // Nothing is queued for a person: the turns rest here until a step is queued from elsewhere.
  if (shell->IsPlayerHuman(seat))
    return;
  // The first call only starts the delay; the second finds the flag set, clears it and chooses the
  // move.
  if (!r.computerWaited) {
    r.computerWaited = 1;
    gChineseRoom->QueueTurnStep(shell->GetSpeed(2));
    return;
  }
  r.computerWaited = 0;
  const ChineseMove move = gChineseAI ? gChineseAI->ChooseMove(seat, state->GetSkillLevel()) : ChineseMove{};
  // The choice is tested before any animation starts. If it is refused, a step is queued with the
  // flag cleared, so the seat waits and chooses again.
  if (state->GetOwner(move.start) == seat && state->IsLegalMove(move.start, move.end)) {
    gChineseRoom->RunChildScript(new ChineseMoveScript(seat, move.start, move.end));
    return;
  }
  ReportAssert("false", kSource, __LINE__);
  gChineseRoom->QueueTurnStep(0);
}

// Works in three passes: the first counts the game and celebrates a human winner, the second shows
// the standings and queues nothing, the third clears both flags and sets up the next game.
void ChineseGame::EndGame() {
  ChineseState *state = gChineseState;
  ChineseStateRecord &r = state->current;
  Shell *shell = GetProductShell();
  ChineseRoom *room = gChineseRoom;
  if (!room || !shell)
    return;
  if (!r.gameOverShown) {
    r.gameOverShown = 1;
    UpdateStatistics(0);
    const int winner = state->GetWinner();
    vokScript *script = room->GetScript();
    if (winner != -1 && shell->IsPlayerHuman(winner) && script) {
      script->SetNextState(1);
      script->ClearTicks();
      room->StartWinAnimation(script, winner, -1);
    } else {
      room->QueueTurnStep(0);
    }
    return;
  }
  if (!r.standingsShown) {
    r.standingsShown = 1;
    if (gChineseDisplay)
      gChineseDisplay->ShowStandings();
    return;
  }
  r.gameOverShown = r.standingsShown = 0;
  state->SetUpGame();
  NextTurn();
}

void ChineseGame::UpdateStatistics(int mode) {
  ChineseState *state = gChineseState;
  Shell *shell = GetProductShell();
  if (mode != 0) {
    ReportAssert("false", kSource, __LINE__);
    return;
  }
  if (!state || !shell)
    return;
  const int winner = state->GetWinner();
  for (int seat = 0; seat < CHINESE_MAX_PLAYERS; ++seat) {
    if (!state->TakesPart(seat) || !shell->IsPlayerHuman(seat))
      continue;
    Player *player = shell->GetSeatPlayer(seat);
    uint8_t *block = player ? player->GetGameSettings(kChineseGameId) : nullptr;
    if (!block)
      continue;
    ChineseSettings s = ReadChineseSettings(block);
    // Without a winner GetWinner gives -1, which equals no seat, so the game is added as not won.
    AddChineseGame(s, state->current.seats[seat].moves, seat == winner);
    WriteChineseSettings(s, block);
    player->Write();
  }
}
