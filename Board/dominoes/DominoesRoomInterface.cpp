#include "dominoes/DominoesRoomInterface.h"

DominoesRoomInterface::DominoesRoomInterface() : PlaceholderRoomInterface({7, "SID_DOMINOES_DOMINOES", 3002000, "dom", 2, 4, 28}) {}
