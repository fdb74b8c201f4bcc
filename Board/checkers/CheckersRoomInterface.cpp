#include "checkers/CheckersRoomInterface.h"

CheckersRoomInterface::CheckersRoomInterface() : PlaceholderRoomInterface({4, "SID_CHECKERS_CHECKERS", 3003000, "check", 2, 2, 32}) {}
