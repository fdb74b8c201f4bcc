// The room script's states: the start roll, a turn's roll, moves, captures, pieces home,
// the third-doubles penalty, the end of a turn and of the game.
#include "pachisi/rules/PachisiTable.h"

using namespace pach;

// Each case names its successor before it acts, so a later SetNextState in the same case replaces
// that default. mover and computer are read once on entry: after SetCurrentPlayer or NextPlayer
// they still describe the earlier seat.
void PachisiTable::RunState(int state) {
  PachisiPlayer *mover = GetCurrentPlayer();
  const bool computer = mover && !mover->IsHuman();
  switch (state) {
  case 0:
    host_.SetNextState(1);
    Init();
    host_.OfferGettingStarted();
    SetInputState(0, false);
    StartStartRoll();
    host_.Wake(0);
    break;
  case 1:
    host_.SetNextState(2);
    SetInputState(0, false);
    if (IsStartRollDecided()) {
      SetCurrentPlayer(GetStartRollWinner());
      host_.SetNextState(2);
      StartComment();
    } else {
      ResolveStartRollTie();
      if (NeedsToRoll()) {
        if (GetCurrentPlayer()->IsHuman())
          SetInputState(1, false);
        else
          RollStartDie();
      } else {
        // This seat has nothing to roll, so state 1 runs again at once for the next seat.
        NextPlayer();
        host_.SetNextState(1);
        host_.Wake(0);
      }
    }
    break;
  case 2:
    host_.SetNextState(3);
    someoneFinished_ = CountFinishedPlayers() > 0;
    ShowTurnStart();
    undo_.piece = nullptr;
    SetInputState(0, false);
    if (computer)
      RollDice();
    else
      SetInputState(2, false);
    break;
  case 3:
    host_.SetNextState(4);
    SetInputState(0, true);
    ReportEvent(1);
    break;
  case 4:
    host_.SetNextState(5);
    // Having no legal move is settled first, so a pass is posted for a person and the computer
    // alike and input never opens on an empty choice.
    if (FindLegalMoves(mover) == 0)
      PostMove(PASS);
    else if (computer)
      ChooseMove(mover, false);
    else
      SetInputState(3, false);
    break;
  case 5:
    host_.SetNextState(6);
    dice_[0].alpha = dice_[1].alpha = 150;
    // Below 4, at least one piece is under way and can be sent back. Two in the nest and two home
    // make 4, so states 6 and 7 are skipped.
    if (mover->CountInNest() + mover->CountFinished() < 4) {
      host_.PlaySound(3000002, true);
    } else {
      host_.SetNextState(14);
      host_.Wake(120);
    }
    break;
  case 6:
    host_.SetNextState(7);
    SendBackLeadingPiece();
    break;
  case 7:
    host_.SetNextState(14);
    ReportEvent(3);
    break;
  case 8:
    host_.SetNextState(9);
    host_.PlaySound(3030);
    PlacePieces();
    SetInputState(0, true);
    ReportEvent(2);
    break;
  case 9:
    host_.SetNextState(10);
    if (!captured_) {
      host_.Wake(0);
    } else {
      captured_->square = int16_t(NestPlace(captured_->owner->colour, captured_->index));
      host_.PlaySound(3062);
      host_.Glide(captured_);
    }
    break;
  case 10:
    host_.SetNextState(11);
    if (captured_)
      ReportEvent(4);
    else
      host_.Wake(0);
    break;
  case 11:
    // States 9 and 10 both test captured_, so it may not be cleared sooner. finished_ likewise
    // lives on until state 13, after the report in state 12.
    captured_ = nullptr;
    host_.SetNextState(12);
    if (finished_ && host_.AnimationsOn() && !host_.RunsFromHardDiskCopy()) {
      homeAnimation_ = true;
      // The mask keeps the table index within 0 to 3.
      homeAnimationView_ = kHomeAnimationViews[mover->colour & 3];
      host_.PlayHomeAnimation(homeAnimationView_);
      host_.PlaySound(3079);
    } else if (finished_) {
      host_.PlaySound(host_.RunsFromHardDiskCopy() ? 5003 : 3079, true);
    } else {
      host_.Wake(0);
    }
    break;
  case 12: // the home animation stays on its last cel
    host_.SetNextState(13);
    if (finished_)
      ReportEvent(5);
    else
      host_.Wake(0);
    break;
  case 13:
    finished_ = nullptr;
    if (!IsTurnOver()) {
      // Going back to state 3 and not 2 lets the same player move again without a new roll.
      host_.SetNextState(3);
      host_.Wake(computer ? host_.GetSpeed(2) : 0);
    } else {
      host_.SetNextState(14);
      host_.Wake(0);
    }
    break;
  case 14: {
    bool showWin = false, newFinisher = false;
    if (CheckGameOver(&showWin, &newFinisher)) {
      host_.SetNextState(15);
      if (showWin)
        host_.StartWinAnimation(finishingOrder_[0] >= 0 ? finishingOrder_[0] : firstFinisher_);
      else
        host_.Wake(0);
    } else if (newFinisher) {
      // This path goes straight to the score dialog, without the report of state 15.
      host_.QueueState(16, 0);
    } else {
      // The seat passes on when no roll is counted or all four pieces are home. Otherwise the same
      // player rolls again in state 2.
      if (rollCounter_ == 0 || mover->CountFinished() == 4)
        NextPlayer();
      host_.SetNextState(2);
      host_.Wake(computer && rollCounter_ < 2 ? host_.GetSpeed(2) : 0);
    }
    break;
  }
  case 15:
    host_.SetNextState(16);
    ReportEvent(6);
    break;
  case 16:
    host_.SetNextState(17);
    scoreDialogWanted_ = true;
    host_.ShowScoreDialog();
    break;
  case 17:
    EndGame();
    host_.SetNextState(0);
    host_.Wake(0);
    break;
  default:
    Assert("false", __LINE__);
    break;
  }
}

// Restarts the script at a state that fits the current input. Input state 3 is opened by script
// state 4 but resumes at 3, which leads into 4, where the legal moves are found again.
void PachisiTable::ResumeScript() {
  int next;
  switch (inputState_) {
  case 0:
    next = !IsStartRollDecided() ? 1 : rollCounter_ == 1 ? 2 : 3;
    break;
  case 1: case 2: case 3:
    next = inputState_;
    break;
  default:
    Assert("false", __LINE__);
    return;
  }
  host_.SetNextState(next);
  host_.Wake(0);
}
