/*
 * Turns a left or right release on a hole into a PlayPeg call for the current player, with colour
 * -1 because the hole itself has no colour to pass.
 */
#include "mastermatch/MasterHole.h"
#include "mastermatch/MasterRoom.h"
#include "mastermatch/rules/MasterGame.h"
#include "mastermatch/rules/MasterState.h"

void MasterHole::Place(vokEvent *event) {
  MasterRoom *room = gMasterRoom;
  if (room && room->Game() && room->State() && !room->IsComputerToMove() && OnMe(event))
    room->Game()->PlayPeg(room->State()->GetCurrentPlayer(), board_, row_, position_, -1, true);
  TrackMouseUp(event);
}

void MasterHole::OnLeftUp(vokEvent *event) { Place(event); }
void MasterHole::OnRightUp(vokEvent *event) { Place(event); }
