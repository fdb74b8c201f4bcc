/*
 * Plays a draw, pass or move on screen as a state machine, with the bump and the finish as child
 * scripts. While it runs it moves cars in gBumperState->live, so lookups such as who stands on a
 * space see the animation's progress. A move is a chain of legs: a turbo push or a slick starts
 * another leg for whichever car it concerns. The last state restores the copy of the position
 * taken at the start and calls BumperGame::FinishMove, so the animation leaves no lasting change
 * of its own.
 */
#include "bumper/BumperMoveScript.h"
#include "bumper/BumperDisplay.h"
#include "bumper/BumperGame.h"
#include "bumper/BumperObjects.h"
#include "bumper/BumperPlayerDisplay.h"
#include "bumper/BumperRoom.h"
#include "bumper/BumperTicketDisplay.h"
#include "bumper/rules/BumperState.h"
#include "platform/sysfuncs.h"
#include "shell/Shell.h"
#include "shell/shelloptions.h"
#include "voklib/vokactor.h"
#include "voklib/vokcycle.h"
#include "voklib/vokmotion.h"

using namespace bumper;

namespace {
const char *const kSource = "Board/bumperdisplay";
const int kSwapSound = 4021;

void Play(int sound) {
  if (Shell *shell = GetProductShell())
    shell->PlaySound(sound);
}

bool IsPit(int space) { return !BumperState::IsTrack(space) && BumperState::GetSpaceKind(space) == kPit; }
bool IsFinish(int space) { return !BumperState::IsTrack(space) && BumperState::GetSpaceKind(space) == kFinish; }

// Null when the display, the panel or the piece index is missing; callers then skip the movement
// but still go through their states.
vokActor *ActorOf(int player, int piece) {
  BumperPlayerDisplay *panel = gBumperDisplay ? gBumperDisplay->GetPanel(player) : nullptr;
  return panel ? panel->GetPieceActor(piece) : nullptr;
}

void MoveCard(vokView *view, int dy) {
  if (view)
    view->SetPosition(view->GetX(), view->GetY() + dy);
}
} // namespace

// The move is stored twice: player_, fromSpace_ and toSpace_ describe the current leg and are
// overwritten by pushes and slides, while movePlayer_, moveFrom_ and moveTo_ keep the move as
// asked for, which the discard test and FinishMove need.
BumperMoveScript::BumperMoveScript(int player, int from, int to)
    : player_(player), fromSpace_(from), toSpace_(to), movePlayer_(player), moveFrom_(from), moveTo_(to) {
  if (gBumperState)
    savedPosition_ = gBumperState->live;
}

// Sets up one leg from fromSpace_ to toSpace_ for player_. A car leaving the pit is placed at once
// and goes straight to arrival, a swap goes to state 5, and other cars drive through states 2 and
// 3.
void BumperMoveScript::StartLeg() {
  BumperState *state = gBumperState;
  pieceIndex_ = -1;
  if (IsPit(fromSpace_)) {
    state->MovePiece(player_, fromSpace_, toSpace_, -1);
    QueueState(4, 0);
    return;
  }
  currentSpace_ = nextSpace_ = fromSpace_;
  if (state->GetOwnerOfPieceOnSpace(fromSpace_, turboMover_) != player_) {
    ReportAssert("false", kSource, __LINE__);
    return;
  }
  pieceIndex_ = state->GetPieceOnSpace(fromSpace_, turboMover_);
  // Two cars of one player share the space here, and the lookup above may give the one that just
  // arrived. If car 1 arrived where car 3 stands, the loop skips 1 and sets pieceIndex_ to 3.
  if (turboMover_ == player_ && arrivedPiece_ >= 0) // a push of the mover's own car: the other one
    for (int k = 0; k < state->GetPiecesPerPlayer(); ++k)
      if (k != arrivedPiece_ && state->live.players[player_].pieceSpace[k] == fromSpace_)
        pieceIndex_ = k;
  pieceActor_ = ActorOf(player_, pieceIndex_);
  // swapChosen stays set for the whole script, so slides that follow a swap must be excluded or
  // they would swap again.
  if (state->live.swapChosen && !Sliding()) {
    if (state->GetOwnerOfPieceOnSpace(toSpace_, -1) == -1) {
      ReportAssert("false", kSource, __LINE__);
      return;
    }
    swapStep_ = 0;
    QueueState(5, 0);
    return;
  }
  if (pieceActor_) {
    // A pushed car takes the largest steps, a sliding one the smallest.
    if (turboMover_ != -1)
      pieceActor_->SetMoveSpeed(2), pieceActor_->SetStepSize(15);
    else if (Sliding())
      pieceActor_->SetMoveSpeed(2), pieceActor_->SetStepSize(4);
    else
      pieceActor_->SetMoveSpeed(4), pieceActor_->SetStepSize(8);
    pieceActor_->SetPriority(pieceActor_->GetPriority() + 1);
  }
  QueueState(2, 0);
}

// Moves the car from the middle of one space to the middle of the next in three calls, counted by
// subStep_: to the edge of its own space, to the near edge of the next, then to its middle.
// Driving forward the points run 2, 0, 1 and backward 0, 2, 1. The third call leads back to state
// 2, which records the space reached.
void BumperMoveScript::DriveWithinSpace() {
  BumperState *state = gBumperState;
  const bool forward = state->GetDistance(fromSpace_, toSpace_, player_) > 0;
  const bool slide = Sliding();
  int target = currentSpace_, lane = 1, point = 1, next = 3, sound = 0;
  if (forward) {
    if (subStep_ == 1) {
      // A resting car has priority 110 on a turbo space and 10 elsewhere. A car heading for a
      // turbo space is raised beforehand, and one leaving it is lowered again.
      if (pieceActor_ && state->IsNextSpaceTurbo(currentSpace_))
        pieceActor_->SetPriority(111);
      else if (pieceActor_ && state->IsPreviousSpaceTurbo(currentSpace_))
        pieceActor_->SetPriority(11);
      // The way into the finish is not driven here: state 2 records the space, and
      // BumperFinishScript later drives the car to its place.
      if (IsFinish(nextSpace_)) {
        QueueState(2, 0);
        return;
      }
      // The car leaves the track only on its own colour's side. Space 32 is on side 32 / 15 = 2 at
      // position 32 % 15 = 2, so only colour 2 could turn off there, and only if that is the
      // turn-off position.
      const bool turnOff = BumperState::IsTrack(currentSpace_) && currentSpace_ % 15 == kTurnOffPosition &&
                           currentSpace_ / 15 == state->GetPlayerColor(player_) && !BumperState::IsTrack(nextSpace_);
      if (turnOff) {
        // The car goes straight to the near edge of the next space, which is the second step's
        // target, so that step is skipped: the increment below makes subStep_ 3.
        subStep_ = 2;
        target = nextSpace_, point = 0, lane = slide ? 0 : 1;
      } else {
        target = currentSpace_, point = 2, lane = slide ? 0 : 1;
      }
    } else if (subStep_ == 2) {
      target = nextSpace_, point = 0, lane = slide ? 0 : 1, sound = slide ? 0 : 3017024;
    } else {
      target = nextSpace_, point = 1, lane = nextSpace_ != toSpace_ && !slide ? 1 : 0, next = 2;
    }
  } else {
    if (subStep_ == 1) {
      if (pieceActor_ && state->IsPreviousSpaceTurbo(currentSpace_))
        pieceActor_->SetPriority(110);
      else if (pieceActor_ && state->IsNextSpaceTurbo(currentSpace_))
        pieceActor_->SetPriority(10);
      target = currentSpace_, point = 0, lane = 1;
    } else if (subStep_ == 2) {
      target = nextSpace_, point = 2, lane = 1, sound = slide ? 0 : 3017025;
    } else {
      target = nextSpace_, point = 1, lane = nextSpace_ != toSpace_ ? 1 : 0, next = 2;
    }
  }
  if (sound)
    Play(sound);
  subStep_ += 1;
  const BumperPoint p = BumperDisplay::GetPiecePoint(player_, pieceIndex_, target, lane, point);
  if (!pieceActor_) {
    QueueState(next, 0);
    return;
  }
  // A sliding car spins by two cels a step and wraps round: with a last cel of 7, cel 6 is
  // followed by (6 + 2) % 8 = 0.
  pieceActor_->SetCel(slide ? (pieceActor_->GetCel() + 2) % (pieceActor_->LastCel() + 1) : p.cel);
  SetNextState(next);
  // The offsets of 18 and 16 are those BumperPlayerDisplay::Refresh uses, so the car does not jump
  // when the pieces are refreshed.
  pieceActor_->SetMotion(new vokMotionTo(this, p.x - 18, p.y - 16, false));
}

// Settles the end of a leg: a turbo push comes first and starts a new leg, then a bump is run as a
// child script, and otherwise the slicks are looked at in state 6. Swaps do not come through here,
// so they neither push nor bump.
void BumperMoveScript::Arrived() {
  BumperState *state = gBumperState;
  if (!Sliding() && !IsFinish(toSpace_) && gBumperDisplay)
    gBumperDisplay->RefreshPieces();
  // Card 13 never sets off a turbo space.
  if (BumperState::IsTurboSpace(toSpace_) && state->GetTurboSpaces() && state->live.currentCard != 13) {
    turboMover_ = player_;
    arrivedPiece_ = pieceIndex_;
    const int pushed = state->GetOwnerOfPieceOnSpace(toSpace_, turboMover_);
    if (pushed != -1) {
      player_ = pushed;
      fromSpace_ = toSpace_;
      // A pushed car goes 15 spaces on, wrapping at the end of the track, or to its finish if it
      // stands on its own colour's side. From space 22, on side 22 / 15 = 1, colour 1 goes to its
      // finish and another colour to 37. If the car lands on a turbo space it becomes the mover in
      // turn, so pushes can chain.
      toSpace_ = fromSpace_ / 15 == state->GetPlayerColor(player_) ? state->GetPlayerSpace(player_, kFinish)
                                                                    : (fromSpace_ + 15) % kTrackSpaces;
      Play(3017012);
      QueueState(1, 0);
      return;
    }
    player_ = turboMover_;
    turboMover_ = -1;
    Play(3017011);
  }
  if (Sliding())
    slickSpace_ = toSpace_;
  // Only track spaces are tested, so cars that share a pit or finish do not bump one another.
  if (BumperState::IsTrack(toSpace_) && state->GetOwnerOfPieceOnSpace(toSpace_, player_) != -1) {
    SetNextState(6);
    SetScript(new BumperBumpScript(this, player_, toSpace_, pieceIndex_));
    return;
  }
  if (IsPit(fromSpace_))
    Play(3017022);
  QueueState(6, 0);
}

// A move runs 0, 1, then 2 and 3 in turn until the car arrives, then 4, 6, 7 and the discard in 10
// to 12; a swap takes 5 in place of the drive. A draw runs 0, 8, 9, and a pass goes from 8 to the
// discard. All of them end in 15.
void BumperMoveScript::HandleState() {
  BumperState *state = gBumperState;
  BumperDisplay *display = gBumperDisplay;
  BumperRoom *room = gBumperRoom;
  Shell *shell = GetProductShell();
  if (!state || !display || !room || !shell)
    return;
  BumperTicketDisplay *tickets = display->GetTickets();
  switch (GetState()) {
  case 0:
    QueueState(moveFrom_ == -1 ? 8 : 1, 0);
    break;
  case 1:
    StartLeg();
    break;
  case 2:
    // The live position follows the car space by space. On the first call nextSpace_ equals
    // fromSpace_, so nothing changes yet.
    if (pieceIndex_ >= 0 && player_ >= 0)
      state->live.players[player_].pieceSpace[pieceIndex_] = nextSpace_;
    currentSpace_ = nextSpace_;
    nextSpace_ = state->GetDistance(fromSpace_, toSpace_, player_) > 0 ? state->GetNextSpace(currentSpace_, player_)
                                                                     : state->GetPreviousSpace(currentSpace_);
    if (currentSpace_ == toSpace_) {
      QueueState(4, 0);
    } else {
      subStep_ = 1;
      QueueState(3, 0);
    }
    break;
  case 3:
    DriveWithinSpace();
    break;
  case 4:
    Arrived();
    break;
  case 5: {
    // Steps 0 to 18 show 19 cels, five ticks apart.
    if (swapStep_ > 18) {
      QueueState(6, 0);
      break;
    }
    vokView *first = display->GetSwapEffect(0), *second = display->GetSwapEffect(1);
    if (swapStep_ == 0) {
      Play(kSwapSound);
      const int other = state->GetOwnerOfPieceOnSpace(toSpace_, -1);
      const BumperPoint a = BumperDisplay::GetPiecePoint(player_, pieceIndex_, fromSpace_, 0, 1);
      const BumperPoint b = BumperDisplay::GetPiecePoint(other, pieceIndex_, toSpace_, 0, 1);
      if (first)
        first->SetPosition(a.x - 18, a.y - 16), first->Show();
      if (second)
        second->SetPosition(b.x - 18, b.y - 16), second->Show();
    }
    // Halfway through the effect the cars change places. The other car is looked up and moved away
    // first, because with both on toSpace_ the lookup could no longer tell them apart.
    if (swapStep_ == 9) {
      const int other = state->GetOwnerOfPieceOnSpace(toSpace_, -1);
      const int otherPiece = state->GetPieceOnSpace(toSpace_, -1);
      if (other >= 0 && otherPiece >= 0)
        state->live.players[other].pieceSpace[otherPiece] = fromSpace_;
      if (pieceIndex_ >= 0)
        state->live.players[player_].pieceSpace[pieceIndex_] = toSpace_;
      display->RefreshPieces();
    }
    if (first)
      first->SetCel(swapStep_);
    if (second)
      second->SetCel(swapStep_);
    swapStep_ += 1;
    QueueState(5, 5);
    break;
  }
  case 6: {
    if (Sliding() && BumperState::IsSlickEnd(slickSpace_))
      slickSpace_ = -1;
    // Looks at the cars of all players, not just the mover's, since a swap or push may have put
    // another car on an opponent's slick. It runs again after a slide ends, so a second car still
    // gets its turn.
    if (!Sliding()) {
      const int n = state->GetNumPlayers(), pieces = state->GetPiecesPerPlayer();
      for (int p = 0; p < n; ++p)
        for (int k = 0; k < pieces; ++k) {
          const int s = state->live.players[p].pieceSpace[k];
          if (state->IsOpponentSlickStart(p, s)) {
            Play(3017020);
            slickSpace_ = s;
          }
        }
    }
    // A slide is played as legs of one space, for instance 20 to 21, with state 6 coming round
    // until the end of the slick clears slickSpace_.
    if (Sliding()) {
      player_ = state->GetOwnerOfPieceOnSpace(slickSpace_, -1);
      fromSpace_ = slickSpace_;
      toSpace_ = slickSpace_ + 1;
      turboMover_ = -1;
      QueueState(1, 0);
    } else {
      QueueState(7, 0);
    }
    break;
  }
  case 7:
    if (IsFinish(toSpace_)) {
      SetNextState(10);
      if (shell->IsPlayerHuman(player_)) {
        if (vokView *h = display->GetHighlight(state->GetDisplayIndex(toSpace_)))
          h->Hide();
        if (BumperState::IsTrack(fromSpace_) || !IsPit(fromSpace_))
          if (vokView *h = display->GetHighlight(state->GetDisplayIndex(fromSpace_)))
            h->Hide();
      }
      SetScript(new BumperFinishScript(this, toSpace_, player_, pieceIndex_));
    } else {
      QueueState(10, 0);
    }
    break;
  case 8:
    if (movePlayer_ == -1) {
      if (tickets && tickets->noMoveMark)
        tickets->noMoveMark->Show();
      Play(3017003);
      const int current = state->live.currentPlayer;
      // The mark stays up for less time when all the player's cars are in the pit.
      QueueState(10, IsNoThinkTime() ? 0 : state->AreAllPiecesInPit(current) ? 60 : 120);
    } else {
      state->DrawCard(moveTo_);
      if (tickets && tickets->cardFrame && tickets->cardFace) {
        tickets->cardFrame->SetPosition(0, -230);
        tickets->cardFrame->Show();
        tickets->cardFace->SetView(3017021);
        // Card numbers start at 1 and cels at 0, so card 5 shows cel 4.
        tickets->cardFace->SetCel(state->live.currentCard - 1);
        tickets->cardFace->SetPosition(0, -230);
        tickets->cardFace->Show();
      }
      Play(3017000);
      QueueState(9, 45);
    }
    break;
  case 9:
    // The card starts at -230 and moves 10 at a time, reaching 0 after 23 steps. The test is for
    // exactly 0, so the start has to be a multiple of the step.
    if (tickets && tickets->cardFrame && tickets->cardFrame->GetY() != 0) {
      MoveCard(tickets->cardFrame, 10);
      MoveCard(tickets->cardFace, 10);
      QueueState(9, 1);
    } else {
      const int current = state->live.currentPlayer;
      QueueState(15, state->HasLegalMove(current, -1) ? 0 : state->AreAllPiecesInPit(current) ? 50 : 100);
    }
    break;
  case 10:
    // A card 8 used for a distance other than 8, say 5, skips the discard and stays on view.
    if (state->live.currentCard == 8 && moveFrom_ != -1 && moveTo_ != -1 &&
        state->GetDistance(moveFrom_, moveTo_, movePlayer_) != 8) {
      Play(3017003);
      QueueState(15, 0);
    } else {
      Play(3017001);
      QueueState(11, 10);
    }
    break;
  case 11:
    if (tickets) {
      for (vokView *view : {tickets->cardFrame, tickets->cardFace, tickets->noMoveMark, tickets->splitCount})
        if (view)
          view->Hide();
      if (tickets->discardView)
        tickets->discardView->SetCel(0), tickets->discardView->Show();
    }
    QueueState(12, 5);
    break;
  case 12:
    if (tickets && tickets->discardView)
      tickets->discardView->SetCel(1);
    // The reshuffle card slides in and is then discarded through states 10 to 12 like any other.
    // The flag keeps this second pass from showing it once more.
    if (state->IsDeckFull() && !reshuffleShown_) {
      reshuffleShown_ = true;
      QueueState(13, 30);
    } else {
      QueueState(15, 5);
    }
    break;
  case 13:
    if (tickets && tickets->cardFrame && tickets->cardFace) {
      if (tickets->discardView)
        tickets->discardView->Hide();
      tickets->cardFrame->SetPosition(0, -230);
      tickets->cardFrame->Show();
      tickets->cardFace->SetView(3017025);
      tickets->cardFace->SetCel(0);
      tickets->cardFace->SetPosition(0, -230);
      tickets->cardFace->Show();
    }
    Play(3017002);
    QueueState(14, 0);
    break;
  case 14:
    if (tickets && tickets->cardFrame && tickets->cardFrame->GetY() != 0) {
      MoveCard(tickets->cardFrame, 10);
      MoveCard(tickets->cardFace, 10);
      QueueState(14, 1);
    } else {
      QueueState(10, IsNoThinkTime() ? 0 : 120);
    }
    break;
  case 15: {
    // The position must be restored before FinishMove, because the rules apply the move themselves
    // and would otherwise start from cars that have already moved. The turn is continued only
    // after that, on the new position.
    state->live = savedPosition_;
    if (gBumperGame)
      gBumperGame->FinishMove(movePlayer_, moveFrom_, moveTo_);
    room->ContinueTurn(0);
    if (vokScript *roomScript = room->GetScript(); roomScript && roomScript->GetChild() == this)
      roomScript->SetScript(nullptr); // deletes this script: nothing may follow
    break;
  }
  default:
    ReportAssert("false", kSource, __LINE__);
    break;
  }
}

void BumperBumpScript::HandleState() {
  BumperState *state = gBumperState;
  BumperDisplay *display = gBumperDisplay;
  if (!state || !display)
    return;
  vokView *effect = display->GetBumpEffect();
  switch (GetState()) {
  case 0: {
    Play(3017023);
    // Owner and index are read before the car is moved to its pit; afterwards it can no longer be
    // found on the space.
    const int bumped = state->GetOwnerOfPieceOnSpace(space_, player_);
    const int index = state->GetPieceOnSpace(space_, -1);
    if (bumped == -1 || index == -1) {
      ReportAssert("false", kSource, __LINE__);
      return;
    }
    // If a player bumps their own other car, the arriving car's index is passed along; otherwise
    // it is -1.
    state->MovePiece(bumped, space_, state->GetPlayerSpace(bumped, kPit), bumped == player_ ? pieceIndex_ : -1);
    display->RefreshPieces();
    const BumperPoint p = BumperDisplay::GetPiecePoint(bumped, index, space_, 0, 1);
    if (effect) {
      effect->SetView(3017050 + (state->GetPlayerColor(bumped) & 3));
      effect->SetCel(0);
      effect->SetPosition(p.x - 24, p.y - 26);
      effect->Show();
    }
    QueueState(1, 10);
    break;
  }
  case 1:
    if (effect)
      effect->SetCel(1);
    QueueState(2, 10);
    break;
  case 2:
    if (effect)
      effect->SetCel(2);
    QueueState(3, 30);
    break;
  case 3:
    if (effect)
      effect->Hide();
    if (caller_)
      caller_->SetScript(nullptr); // deletes this script and cues the caller
    break;
  default:
    break;
  }
}

void BumperFinishScript::HandleState() {
  BumperState *state = gBumperState;
  BumperDisplay *display = gBumperDisplay;
  if (!state || !display)
    return;
  vokActor *actor = ActorOf(player_, pieceIndex_);
  switch (GetState()) {
  case 0:
    // The live position already has this car at the finish. With a count of 1 the car makes four
    // moves, to places 3, 2, 1 and 0; with a count of 2 it makes three and stops at place 1,
    // behind the first.
    stepsLeft_ = 4 - state->CountPiecesFinished(player_);
    stepCount_ = 0;
    QueueState(1, 0);
    break;
  case 1: {
    if (stepsLeft_ < 0 || !actor) {
      QueueState(2, 0);
      break;
    }
    const BumperPoint p = BumperDisplay::GetPiecePoint(player_, pieceIndex_, space_, -1, 3 - stepCount_);
    ++stepCount_;
    --stepsLeft_;
    actor->SetCel(p.cel);
    SetNextState(1);
    actor->SetMotion(new vokMotionTo(this, p.x - 18, p.y - 16, false));
    break;
  }
  case 2: {
    Play(3017021);
    vokActor *effect = display->GetFinishEffect();
    // Without an effect actor there is nothing to run the cycle that leads to state 3, so that
    // state is queued directly.
    if (!effect) {
      QueueState(3, 0);
      break;
    }
    effect->SetView(3017060 + (BumperState::GetSpaceColor(space_) & 3));
    effect->SetCel(0);
    effect->Show();
    SetNextState(3);
    effect->SetCycle(new vokCycleForwardToEnd(this));
    break;
  }
  case 3:
    if (caller_)
      caller_->SetScript(nullptr);
    break;
  default:
    break;
  }
}
