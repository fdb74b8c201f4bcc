/*
 * Moves from the end of a spoken line to the final scores, by way of the win animation when a
 * person has won, and otherwise goes on waiting in kLineDone.
 */
#include "doublecross/DblCrossLinesScript.h"
#include "doublecross/DblCrossDisplay.h"
#include "doublecross/DblCrossRoom.h"

void DblCrossLinesScript::ChangeState(int state) {
  vokScript::ChangeState(state);
  DblCrossDisplay *display = gDblCrossDisplay;
  DblCrossRoom *room = gDblCrossRoom;
  if (!display || !room)
    return;
  switch (state) {
  case kLineDone:
    display->SetTalking(false);
    if (room->IsFinished() && display->FinalScoresPending())
      QueueState(display->HumanWinner() >= 0 ? kWinAnimation : kFinalScores, display->HumanWinner() >= 0 ? 15 : 1);
    else
      SetNextState(kLineDone); // waits for the next line's cue
    break;
  case kWinAnimation:
    // Set before the animation starts, since this script is handed over as its client and must
    // already know where to go next.
    SetNextState(kFinalScores);
    room->StartWinAnimation(this, display->HumanWinner(), -1);
    break;
  case kFinalScores:
    SetNextState(kLineDone);
    if (display->FinalScoresPending())
      display->ShowFinalScores();
    break;
  default:
    break;
  }
}
