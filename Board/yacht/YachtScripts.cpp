/*
 * Turns script states into calls on the game, which holds the rules and picks the states that
 * follow. The room script deals with starts, turn changes and endings, and hands other states to
 * ComputerStep; the roll and shift scripts forward their state number unchanged.
 */
#include "yacht/YachtScripts.h"
#include "yacht/YachtRoom.h"
#include "yacht/rules/YachtGame.h"

using namespace yacht;

void YachtRoomScript::HandleState() {
  YachtRoom *room = roomYacht;
  if (!room)
    return;
  // Cleared before the dispatch, not after it: the game may set new ticks through the host's Wake,
  // and a later clear would lose them.
  ClearTicks();
  const int state = GetState();
  if (state == kStateStart) {
    room->MakeGame();
    // The flag makes the dialog open once per room at most, and not at all after a restored game.
    if (!room->HasStarted()) {
      room->SetStarted();
      room->OpenGettingStarted(false, true);
    }
  }
  YachtGame *game = room->GetGame();
  if (!game)
    return;
  switch (state) {
  case kStateStart:
  case kStateNewGame:
    game->NewGame();
    return;
  case kStateRollAnimation:
    SetScript(new YachtRollDiceScript);
    return;
  case kStateNextTurn:
    game->NextTurn();
    return;
  case kStateComputerTurn:
    game->ContinueTurn(kStateRollAnimation, 10);
    return;
  case kStatePlayAgain:
    game->ShowPlayAgain();
    return;
  case kStateWinner:
    game->ShowWinner();
    return;
  default:
    game->ComputerStep(state);
    return;
  }
}

void YachtRollDiceScript::HandleState() {
  if (YachtGame *game = roomYacht ? roomYacht->GetGame() : nullptr)
    game->RollScriptState(GetState()); // its last state deletes this script: nothing may follow
}

void YachtShiftDiceScript::HandleState() {
  if (YachtGame *game = roomYacht ? roomYacht->GetGame() : nullptr)
    game->ShiftScriptState(GetState());
}
