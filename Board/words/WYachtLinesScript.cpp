/*
 * Moves the table on when a spoken line ends: during play it clears m_talking and waits in state 1
 * again, and once the game is over it leads to the final scores, with the win animation first in
 * some games.
 */
#include "words/WYachtLinesScript.h"
#include "words/WYachtDisplay.h"
#include "words/WYachtRoom.h"

void WYachtLinesScript::ChangeState(int state) {
  vokScript::ChangeState(state);
  WYachtDisplay *d = gWYachtDisplay;
  if (!d)
    return;
  switch (state) {
  case 1: {
    d->m_talking = 0;
    if (d->m_phase != WYDISP_GAMEOVER) {
      SetNextState(1); // until the next line ends
      return;
    }
    bool computer = false;
    for (int i = 0; i < d->m_numPlayers && i < 4 && !computer; ++i)
      computer = !d->IsHumanSeat(i);
    // The animation plays only when a person won a game of two or more seats that included a
    // computer.
    if (d->m_winnerIsHuman && d->m_numPlayers >= 2 && computer)
      QueueState(2, 15);
    else
      QueueState(3, 1);
    return;
  }
  case 2:
    SetNextState(3);
    if (wYachtRoom)
      wYachtRoom->StartWinAnimation(this, d->m_winner, -1);
    return;
  case 3:
    d->ShowFinalScores();
    d->UpdateControls(0);
    return;
  default:
    return;
  }
}
