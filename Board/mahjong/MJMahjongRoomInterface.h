// Var Urar Ezuze's descriptor until the game is built: its registry data and a room that says
// it is not built yet.
#pragma once
#include "shell/placeholdergame.h"

class MJMahjongRoomInterface : public PlaceholderRoomInterface {
public:
  MJMahjongRoomInterface();
};
