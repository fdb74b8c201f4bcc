// The turn flow of Battling Ships: new game, fleets, aiming, the computer's aim, the
// volley, its end, the end test, the score and the next game.
#pragma once
#include "voklib/vokscript.h"

class RoomBattleShipsScript : public vokScript {
public:
  enum State { kNewGame, kFleets, kTurn, kComputerAims, kFire, kExchangeDone, kCheck, kGameOver, kNextGame };
  void ChangeState(int state) override;
};
