// Reroror Ezoza's player panel: only its places; the family room shows no characters, so it
// stays hidden.
#pragma once
#include "mahjong/MahjongPlayerDisplay.h"

class MJGravityPlayerDisplay : public MahjongPlayerDisplay {
public:
  Point GetCharacterPosition() override { return {672, 204}; }
  Point GetNamePosition() override { return {662, 293}; }
  Point GetNameSize() override { return {120, 24}; }
};
