#include "chess/ChessRoomInterface.h"

ChessRoomInterface::ChessRoomInterface() : PlaceholderRoomInterface({5, "SID_CHESS_CHESS", 3006000, "chess", 2, 2, 28}) {}
