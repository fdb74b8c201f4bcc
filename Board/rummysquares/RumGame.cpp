/*
 * Drives a game as a chain of short steps instead of a loop. Step looks at the state record, does
 * one thing (deal, remark, turn or end stage) and either queues the next step on the room's script
 * or leaves the game waiting for a person. The room's script calls Step again in its state 1.
 * Submit and Pass close a person's turn with NextTurn and a queued step, while PlayTurn does the
 * same for the computer. Progress lives in the record's flags, so a step can be cut off and taken
 * up again by the next one.
 */
#include "rummysquares/RumGame.h"
#include "rummysquares/RumDisplay.h"
#include "rummysquares/RumMoveTilesScript.h"
#include "rummysquares/RumObjects.h"
#include "rummysquares/RumRoom.h"
#include "rummysquares/RumTexts.h"
#include "rummysquares/rules/RumAI.h"
#include "rummysquares/rules/RumHost.h"
#include "rummysquares/rules/RumSettings.h"
#include "rummysquares/rules/RumState.h"
#include "platform/hostcalls.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "voklib/vokscript.h"
#include "win32/msgbox.h"

namespace {
const int kDrewSound = 3016008, kRefusedSound = 3016010, kPassSound = 3016011, kResetSound = 3016012,
          kPlayedSound = 3016013;

void Play(int sound) {
  if (Shell *shell = GetProductShell())
    shell->PlaySound(sound, nullptr, 0, -1, -1, 0);
}

// Handed to PickComment as a callback; -1 means that there is no shell to choose a seat.
int PickComputerSeat() {
  Shell *shell = GetProductShell();
  return shell ? shell->PickRandomComputerSeat() : -1;
}
} // namespace

void RumGame::NewGame() {
  RumState *state = gRumState;
  if (!state)
    return;
  RumStateRecord &r = state->record;
  remarkAwaited_ = false;
  openSeat_ = -1;
  // These flags must be cleared before Step runs below, or the new game would go on inside the old
  // game's end stages or take the first computer turn as already paused.
  r.endStep1 = r.zero2413 = r.endStep2 = r.thinking = r.endStep3 = 0;
  state->Init();
  r.currentSeat = static_cast<uint8_t>(state->NextFirstPlayer());
  Step();
  if (gRumRoom)
    gRumRoom->SetTalkingSeat(r.currentSeat);
  UpdateControls();
  state->RecordTurnStart();
  if (gRumDisplay)
    gRumDisplay->Refresh();
}

void RumGame::Step() {
  RumState *state = gRumState;
  RumRoom *room = gRumRoom;
  Shell *shell = GetProductShell();
  // A step that finds the script busy does nothing and queues nothing, so whatever keeps the
  // script busy has to cue the next step itself.
  if (!state || !room || !shell || room->IsScriptBusy())
    return;
  RumStateRecord &r = state->record;
  // The step after a remark goes on with the person's turn the step before opened: the tiles
  // take drags while the character speaks, and resetting now would silently undo them.
  const bool turnOpen = remarkAwaited_ && shell->IsPlayerHuman(r.currentSeat);
  remarkAwaited_ = false;
  if (!turnOpen) {
    if (gRumDisplay)
      gRumDisplay->Refresh();
    state->RecordTurnStart();
    state->ResetWorkingBoard();
  }
  openSeat_ = shell->IsPlayerHuman(r.currentSeat) ? r.currentSeat : -1;
  if (state->IsPoolFull()) {
    Deal();
    state->ResetWorkingRack();
    if (gRumDisplay)
      gRumDisplay->Refresh();
    // When seat 0 starts, nothing is queued after the deal: the game waits for the buttons, which
    // NewGame updates once this call returns.
    if (r.currentSeat == 0)
      return;
  }
  if (r.comment != -1) {
    RumRemark remark;
    const bool speaks = shell->IsSpeechOn(true) && gRumAI &&
                        gRumAI->PickComment(r.comment, r.commentSeat, PickComputerSeat, remark);
    // Cleared before the remark starts, because the step that follows the remark passes here again
    // and would otherwise speak it a second time.
    r.comment = -1;
    if (speaks && room->GetScript()) {
      vokScript *script = room->GetScript();
      script->SetNextState(1);
      script->ClearTicks();
      const SituationReport report{remark.seat, remark.situation, -1, 0.0, remark.importance};
      remarkAwaited_ = true;
      shell->ReportSituation(&report, script, shell->GetSpeed(2), true);
      return;
    }
  }
  if (!state->IsGameOver()) {
    // A seat nobody sits in is passed over.
    for (int k = 0; k < RUM_MAX_PLAYERS && shell->IsPlayerEmpty(r.currentSeat); ++k)
      state->NextTurn();
    room->SetTalkingSeat(r.currentSeat);
    if (!turnOpen)
      state->ResetWorkingRack();
    PlayTurn(r.currentSeat);
    return;
  }
  // The end of a game takes four steps, each marked by a flag so that it runs once: queue the
  // winner's remark, play the win animation and record the result, show the standings, then start
  // anew. The remark queued in the first stage is spoken at the top of the next step, before the
  // second stage is reached.
  if (!r.endStep1) {
    r.endStep1 = 1;
    QueueWinnerComment();
    room->QueueTurnStep(0);
  } else if (!r.endStep2) {
    r.endStep2 = 1;
    const int winner = state->GetWinner();
    vokScript *script = room->GetScript();
    if (winner >= 0 && shell->IsPlayerHuman(winner) && script) {
      script->SetNextState(1);
      script->ClearTicks();
      room->StartWinAnimation(script, winner, -1);
    } else {
      room->QueueTurnStep(0);
    }
    RecordResult();
  } else if (!r.endStep3) {
    r.endStep3 = 1;
    // No step is queued here; the standings dialog queues it when its button is pressed, and the
    // game rests until then.
    if (gRumDisplay)
      gRumDisplay->ShowStandings();
  } else {
    r.endStep2 = r.endStep3 = 0;
    NewGame();
  }
}

bool RumGame::IsTurnPending() const {
  Shell *shell = GetProductShell();
  RumState *state = gRumState;
  return shell && state && gRumRoom && !gRumRoom->IsScriptBusy() && !state->IsGameOver() &&
         shell->IsPlayerHuman(state->GetCurrentSeat()) && openSeat_ != state->GetCurrentSeat();
}

void RumGame::OpenTurn() {
  if (!IsTurnPending())
    return;
  // The step queued after the last play would run on the next tick and would reset the working
  // board then; it runs now instead, in its place.
  if (vokScript *script = gRumRoom->GetScript())
    script->ClearTicks();
  // The call goes straight to Step, which resets the working board and rack and sets openSeat_, so
  // a second OpenTurn in the same turn returns at once.
  Step();
}

void RumGame::PlayTurn(int seat) {
  RumState *state = gRumState;
  RumRoom *room = gRumRoom;
  Shell *shell = GetProductShell();
  RUM_ASSERT(seat >= 0 && seat < RUM_MAX_PLAYERS, "Board/rummyCubesGame");
  if (!state || !room || !shell || seat < 0 || seat >= RUM_MAX_PLAYERS)
    return;
  UpdateControls();
  if (shell->IsPlayerHuman(seat))
    return;
  RumStateRecord &r = state->record;
  // A computer turn takes two calls. The first sets the flag and queues a step after the shell's
  // pause; the second finds the flag set, clears it and plays.
  if (!r.thinking) {
    r.thinking = 1;
    room->QueueTurnStep(shell->GetSpeed(2));
    return;
  }
  r.thinking = 0;
  const bool melded = state->HasMelded(seat);
  const bool played = gRumAI && gRumAI->Play();
  if (!played) {
    state->SetPlayerStatus(seat, 2);
    // Comments are queued before NextTurn because QueueComment attaches the seat that is current
    // at that moment.
    if (melded)
      QueueComment(6);
    // A true result from DealTiles gives the drawing sound, a false one the passing sound.
    Play(state->DealTiles(seat, 1) ? kDrewSound : kPassSound);
    state->NextTurn();
    room->QueueTurnStep(0);
    return;
  }
  state->SetPlayerStatus(seat, 1);
  const int before = state->CountTiles(seat);
  // The last two arguments are a point on the seat's rack: seat 1 at (13, 10) gives (63, 77),
  // matching the offsets RumPlayerDisplay uses for a rack beside a character on the left.
  state->BuildMoveList(seat, gRumAI->GetBoard(), room->GetSeatX(seat) + 50, room->GetSeatY(seat) + 67);
  // Tiles the play took from the seat, counted on both sides of BuildMoveList. From 14 down to 10
  // is 4 and queues comment 4; from 14 to 8 is 6 and queues comment 5; one or two tiles, or a seat
  // that had not melded before the turn, queue none.
  const int moved = before - state->CountTiles(seat);
  if (melded && moved >= 3 && moved <= 5)
    QueueComment(4);
  else if (melded && moved > 5)
    QueueComment(5);
  if (shell->AreAnimationsOn()) {
    // No step is queued on this path: the child script plays the closing sound and cues the room
    // script when the last tile has landed. NextTurn below still runs at once, so the current seat
    // is already the next one while the tiles fly.
    room->RunChildScript(new RumMoveTilesScript);
  } else {
    Play(kPlayedSound);
    room->QueueTurnStep(0);
  }
  state->NextTurn();
}

std::string RumGame::SubmitText(int result) {
  switch (result) {
  case -1:
    return RumText("SID_RUMMYSQUARES_ERRNOMOVE");
  case -2:
    return RumText("SID_RUMMYSQUARES_ERRBADMELDINVALIDSET");
  case -4:
    return RumText("SID_RUMMYSQUARES_ERRBADJOKERMOVE");
  case -5:
    return RumText("SID_RUMMYSQUARES_ERRBADMELDNOSETS");
  case -6:
    return RumText("SID_RUMMYSQUARES_ERRBADMELDTILESFROMBOARD");
  case -7:
    return gRumState ? gRumState->GetMessage() : "";
  default:
    // Results of -1000 and below carry a number for the message: -1012 gives -1000 + 1012 = 12.
    // Values not listed, such as -3, get the general text about bad sets.
    if (result <= -1000)
      return FormatRumNumber(RumText("SID_RUMMYSQUARES_ERRBADMELDLOWSCORE_FORAMT"), -1000 - result);
    return RumText("SID_RUMMYSQUARES_ERRBADSETS");
  }
}

void RumGame::Submit() {
  RumState *state = gRumState;
  if (!state || !gRumRoom)
    return;
  const int result = state->CheckMove();
  // A refusal leaves the working tiles as they are and the turn open, so the person can go on from
  // the same position.
  if (result != 1) {
    Play(kRefusedSound);
    ShowMessageBox(SubmitText(result).c_str(), RumText("SID_RUMMYSQUARES_RUMMYSQUARES"), MB_OK);
    return;
  }
  Play(kPlayedSound);
  state->SetPlayerStatus(0, 1);
  state->record.players[0].melded = 1;
  const int before = state->CountTiles(0);
  state->CommitRack();
  state->CommitBoard();
  // The count before CommitRack is needed for this difference. The limits are higher than for the
  // computer: 7 to 10 tiles queue comment 4, more than 10 queue comment 5, fewer queue nothing.
  const int moved = before - state->CountTiles(0);
  if (moved >= 7 && moved <= 10)
    QueueComment(4);
  else if (moved > 10)
    QueueComment(5);
  state->NextTurn();
  gRumRoom->QueueTurnStep(0);
}

void RumGame::Pass() {
  RumState *state = gRumState;
  if (!state || !gRumRoom)
    return;
  // The question appears only when tiles have been moved, since passing gives those moves up.
  if (state->HasMovedTiles() &&
      ShowMessageBox(RumText("SID_RUMMYSQUARES_CONFIRMPASS"), RumText("SID_GENERIC_PASS"), MB_YESNO) == IDNO)
    return;
  Play(kPassSound);
  QueueComment(state->HasMelded(0) ? 6 : 3);
  state->SetPlayerStatus(0, 2);
  // Moved tiles go back before the rack is committed, so the committed rack includes them; the
  // penalty tile is dealt after that.
  state->ReturnMovedTiles();
  state->CommitRack();
  state->DealTiles(0, 1);
  state->ResetWorkingBoard();
  if (gRumDisplay)
    gRumDisplay->Refresh();
  state->NextTurn();
  gRumRoom->QueueTurnStep(0);
}

// Takes back the moves without ending the turn: there is no NextTurn and no queued step, so the
// same person goes on.
void RumGame::Reset() {
  RumState *state = gRumState;
  if (!state)
    return;
  Play(kResetSound);
  if (gRumDisplay)
    gRumDisplay->SetUpTiles();
  state->ResetWorkingBoard();
  state->ResetWorkingRack();
  UpdateControls();
}

void RumGame::UpdateControls() {
  RumState *state = gRumState;
  Shell *shell = GetProductShell();
  if (!state || !shell)
    return;
  const bool person = shell->IsPlayerHuman(state->GetCurrentSeat());
  // Saving is offered on a person's turn while no tiles have been added to the board.
  if (gRumRoom)
    gRumRoom->EnableSaveMenuItem(person && !state->HasAddedTiles());
  if (gRumDisplay)
    gRumDisplay->UpdateButtons(person);
}

void RumGame::Deal() {
  if (gRumDisplay)
    gRumDisplay->HideTiles();
  if (gRumState)
    gRumState->Deal();
  if (gRumDisplay)
    gRumDisplay->SetUpTiles();
}

void RumGame::RecordResult() {
  Shell *shell = GetProductShell();
  uint8_t *block = shell ? shell->GetMainPlayerGameSettings(RUM_GAME_ID) : nullptr;
  if (!block || !gRumState)
    return;
  const int winner = gRumState->GetWinner();
  // A game without a winner (negative seat) is recorded like one the person did not win.
  AddRumResult(block, winner >= 0 && shell->IsPlayerHuman(winner));
  shell->SaveMainPlayer();
}

void RumGame::QueueComment(int situation) {
  if (gRumState)
    gRumState->QueueComment(situation, gRumState->GetCurrentSeat());
}

void RumGame::QueueWinnerComment() {
  if (gRumState)
    gRumState->QueueComment(2, gRumState->GetWinner());
}
