#include "reversi/ReversiRoomInterface.h"

ReversiRoomInterface::ReversiRoomInterface() : PlaceholderRoomInterface({14, "SID_REVERSI_REVERSI", 3012000, "rev", 2, 2, 28}) {}
