#include "pachisi/PachisiRoomInterface.h"

PachisiRoomInterface::PachisiRoomInterface() : PlaceholderRoomInterface({13, "SID_PACHISI_PACHISI", 3009000, "pach", 4, 4, 20}) {}
