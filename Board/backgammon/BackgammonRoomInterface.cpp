#include "backgammon/BackgammonRoomInterface.h"

BackgammonRoomInterface::BackgammonRoomInterface() : PlaceholderRoomInterface({1, "SID_BACKGAMMON_BACKGAMMON", 3001000, "Backg", 2, 2, 44}) {}
