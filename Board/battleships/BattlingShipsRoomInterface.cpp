#include "battleships/BattlingShipsRoomInterface.h"

BattlingShipsRoomInterface::BattlingShipsRoomInterface() : PlaceholderRoomInterface({2, "SID_BATTLING_BATTLINGSHIPS", 3007000, "battl", 2, 2, 24}) {}
