/*
 * Defines the one shared set of pointers, all null at first.
 */
#include "mahjong/MahjongFamilyObjects.h"

MahjongFamilyObjects gMahjong;
