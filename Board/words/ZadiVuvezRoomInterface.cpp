#include "words/ZadiVuvezRoomInterface.h"

ZadiVuvezRoomInterface::ZadiVuvezRoomInterface() : PlaceholderRoomInterface({17, "SID_ZADIVUVEZ_ZADIVUVEZ", 3308000, "yacht", 4, 4, 140}) {}
