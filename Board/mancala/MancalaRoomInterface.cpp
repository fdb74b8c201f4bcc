#include "mancala/MancalaRoomInterface.h"

MancalaRoomInterface::MancalaRoomInterface() : PlaceholderRoomInterface({11, "SID_MANCALA_MANCALA", 3011000, "manc", 2, 2, 36}) {}
