// The turn flow that the room script runs, a state at a time: layout, the turn's comment,
// the person's or the computer's choice, the sowing stone by stone, the end of a sowing,
// and the end of the game with its comment, win animation, statistics and score dialog.
#include "mancala/rules/MancalaGame.h"

using namespace mancala;

void MancalaGame::RunState(int state) {
  switch (state) {
  case kStateSeed:
    Init();
    PostMove(Seed, host_.Now());
    break;
  case kStateTurn:
    host_.SetNextState(kStateDecide);
    ReportEvent(kEventTurn);
    break;
  case kStateDecide:
    SetHumanMayAct(0);
    if (!IsHuman(currentPlayer)) {
      host_.SetNextState(kStateThink);
      host_.Wake(host_.GetSpeed(2));
    } else {
      SetHumanMayAct(1);
      SetWaitingForHuman(true);
    }
    break;
  case kStateThink:
    ComputerMove();
    break;
  case kStatePickUp:
    SowStep(0);
    host_.SetNextState(kStateDrop);
    host_.Wake(0);
    break;
  case kStateDrop:
    dropSound = 1;
    if (SowStep(1)) {
      host_.SetNextState(kStateDrop);
      host_.Wake(host_.GetSpeed(0) * 8);
    } else {
      ShowPitHighlight(-1, false);
      host_.SetNextState(kStateEndSowing);
      if (turnPasses)
        ReportEvent(kEventTurnPasses);
      else
        host_.Wake(0);
    }
    dropSound = 0;
    break;
  case kStateEndSowing:
    host_.SetNextState(EndSowing() ? kStateTurn : kStateGameOver);
    host_.Wake(0);
    break;
  case kStateGameOver:
    host_.SetNextState(kStateWin);
    ReportEvent(kEventGameOver);
    break;
  case kStateWin: {
    host_.SetNextState(kStateStatistics);
    const int winner = GetScore(0) > GetScore(1) ? 0 : GetScore(0) < GetScore(1) ? 1 : -1;
    if (winner >= 0 && IsHuman(winner))
      host_.StartWinAnimation(winner);
    else
      host_.Wake(0);
    break;
  }
  case kStateResigned:
    host_.SetNextState(kStateStatistics);
    ReportEvent(kEventResign);
    break;
  case kStateStatistics:
    RecordStatistics();
    host_.ShowScoreDialog();
    break;
  case kStateNext:
    SilenceCharacters();
    host_.SetNextState(kStateSeed);
    host_.Wake(0);
    break;
  default:
    host_.Assert("false", "mancalaroom", __LINE__);
    break;
  }
}
