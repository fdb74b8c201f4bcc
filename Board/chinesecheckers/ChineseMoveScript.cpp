/*
 * Plays a move on the screen first and changes the record last. State 0 prepares the checker; a
 * single step goes straight on to state 3, while a chain of jumps alternates between state 1,
 * which slides, and state 2, which pauses. State 3 handles the arrival, 4 makes the move and
 * starts any comment, and 5 queues the next turn and removes the script. Each state has to leave
 * something that wakes the script: a motion, a sound, a child script or ticks.
 */
#include "chinesecheckers/ChineseMoveScript.h"
#include "chinesecheckers/ChineseCheckerDisplay.h"
#include "chinesecheckers/ChineseDisplay.h"
#include "chinesecheckers/ChineseEnterFinishScript.h"
#include "chinesecheckers/ChineseObjects.h"
#include "chinesecheckers/ChinesePlayerDisplay.h"
#include "chinesecheckers/ChineseRoom.h"
#include "chinesecheckers/rules/ChineseBoard.h"
#include "chinesecheckers/rules/ChineseState.h"
#include "platform/globals.h"
#include "platform/sysfuncs.h"
#include "shell/Character.h"
#include "shell/Shell.h"
#include "voklib/vokmotion.h"
#include "voklib/voksound.h"

namespace {
const int kLandSound = 3016, kFinishSound = 3020;
const int kMovingPriority = 600, kRestPriority = 500;
const char *const kSource = "Board/chinesedisplay";
} // namespace

ChineseMoveScript::ChineseMoveScript(int seat, int start, int end) : seat_(seat), start_(start), end_(end) {}

// Without a checker there is no motion to wake the script, so the ticks carry it on and the move
// is still made.
void ChineseMoveScript::MoveTo(int point) {
  const ChineseScreenPoint at = ChineseDisplay::PointToScreen(point);
  if (actor_)
    actor_->SetMotion(new vokMotionTo(this, at.x, at.y, false));
  else
    SetTicks(0);
}

void ChineseMoveScript::HandleState() {
  ChineseState *state = gChineseState;
  ChineseRoom *room = gChineseRoom;
  Shell *shell = GetProductShell();
  if (!state || !room || !shell)
    return;
  switch (GetState()) {
  case 0: {
    hop_ = 0;
    ChinesePlayerDisplay *panel = gChineseDisplay ? gChineseDisplay->GetPanel(seat_) : nullptr;
    actor_ = panel ? panel->GetCheckerActor(start_) : nullptr;
    // The comment is chosen here, while the record still holds the position before the move.
    commenting_ = gChineseAI && gChineseAI->ChooseComment(1, &comment_, start_, end_);
    if (actor_) {
      actor_->SetPriority(kMovingPriority);
      actor_->SetStepSize(5);
      actor_->SetMoveSpeed(shell->GetSpeed(1));
    }
    if (ChineseBoard::IsAdjacent(start_, end_)) {
      SetNextState(3);
      MoveTo(end_);
    } else {
      QueueState(1, 1);
    }
    break;
  }
  case 1: {
    ++hop_;
    const int point = state->moveArray.GetHopPoint(hop_);
    if (point == -1) {
      ReportAssert("i >= 0", kSource, __LINE__);
      QueueState(3, 0);
      break;
    }
    // With an end depth of 3, hops 1 and 2 lead to state 2 and hop 3 leads to state 3.
    SetNextState(hop_ < state->moveArray.GetEndDepth() ? 2 : 3);
    MoveTo(point);
    break;
  }
  case 2:
    if (vokSound *sound = room->GetSound1())
      sound->Play(kLandSound);
    // If GetSpeed(5) gives 4, the pause is 22 ticks.
    QueueState(1, shell->GetSpeed(5) * 3 + 10);
    break;
  case 3: {
    // Set before the branches, which differ only in what plays and what wakes state 4.
    SetNextState(4);
    if (actor_)
      actor_->SetPriority(kRestPriority);
    // Tested before the move is made in state 4; entering the target takes precedence over the
    // finishing sound.
    const bool entering = state->IsInTarget(seat_, end_) && state->current.seats[seat_].enteredTarget == 0;
    if (entering && !gFramework.fullCopy && actor_) {
      SetScript(new ChineseEnterFinishScript(this, seat_, end_, actor_));
    } else if (state->WillFinish(seat_, start_, end_)) {
      if (vokSound *sound = room->GetSound2())
        sound->Play(kFinishSound);
      SetTicks(60);
    } else if (vokSound *sound = room->GetSound1()) {
      sound->Play(kLandSound, -1, this); // the sound wakes this script when it ends
    } else {
      SetTicks(0);
    }
    break;
  }
  case 4:
    // If the seat no longer owns the start point, the record is left as it is.
    if (state->GetOwner(start_) == seat_)
      state->MakeMove(seat_, {start_, end_});
    room->RefreshDisplay();
    SetNextState(5);
    if (commenting_) {
      const SituationReport report{comment_.seat, comment_.first, comment_.second, comment_.secondChance,
                                   comment_.importance};
      // With the ticks cleared, the script waits for the report to wake it.
      ClearTicks();
      shell->ReportSituation(&report, this, shell->GetSpeed(2), true);
    } else {
      SetTicks(0);
    }
    break;
  case 5:
    room->QueueTurnStep(0);
    if (vokScript *roomScript = room->GetScript(); roomScript && roomScript->GetChild() == this)
      roomScript->SetScript(nullptr); // deletes this script: nothing may follow
    break;
  default:
    ReportAssert("false", kSource, __LINE__);
    break;
  }
}
