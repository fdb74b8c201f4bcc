#include "doublecross/DiziraVirirRoomInterface.h"

DiziraVirirRoomInterface::DiziraVirirRoomInterface() : PlaceholderRoomInterface({8, "SID_DIZIRAVIRIR_DIZIRAVIRIR", 3301000, "dbl", 4, 4, 60}) {}
