/*
 * Steps through the end of a game, with each step choosing its next state before it waits. A
 * sound, comment or animation that takes this script as its cue brings the next step; where none
 * started, one tick does, so the sequence cannot stall.
 */
#include "words/VeriruEndGameScript.h"
#include "words/VeriruRoom.h"
#include "words/VeriruScriptStep.h"
#include "shell/GameSettings.h"
#include "shell/Shell.h"
#include "voklib/vokbutton.h"

void VeriruEndGameScript::ChangeState(int state) {
  VeriruRoom *room = RoomForScriptStep(*this, state);
  if (!room)
    return;
  Shell *shell = GetProductShell();
  switch (state) {
  case 0:
    SetNextState(1);
    if (!room->PlaySound(3053, this))
      SetTicks(1);
    return;
  case 1:
    room->Refresh();
    SetNextState(2);
    if (!room->CommentOnGameEnd(this))
      SetTicks(1);
    return;
  case 2: {
    room->EnableGameButton(false);
    SetNextState(3);
    const int winner = room->Game().GetWinner();
    // The animation needs a human winner and at least one computer seated: 1 human of 3 players
    // qualifies, 3 of 3 do not.
    if (shell && winner >= 0 && shell->IsPlayerHuman(winner) &&
        shell->CountHumanPlayers() < shell->CountSeatedPlayers()) {
      room->StartWinAnimation(this, winner, -1);
      return;
    }
    SetTicks(1);
    return;
  }
  case 3:
    room->EnableGameButton(true);
    room->ShowShowdown();
    room->EnableSaveAndRestore(true);
    room->SetScript(nullptr); // deletes this script: nothing may follow
    return;
  default:
    return;
  }
}
