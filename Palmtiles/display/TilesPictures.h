// The program's pictures: "DIB" resources drawn into the kit's current draw window with
// the game palette, keyed on their top-left pixel when it is a key colour.
#pragma once
#include "Palmtiles/pictures/DibPicture.h"

#include <cstdint>
#include <optional>

namespace tiles {
// The checked picture of a resource; empty when it is missing or its headers are bad.
std::optional<DibPicture> FindPicture(uint16_t picture);
// Pure red, pure green, pure blue or RGB(0, 225, 0).
bool IsKeyColour(DibColour colour);
// Draws nothing for a missing or bad picture.
void LoadDibResource(uint16_t picture, int16_t x, int16_t y);
} // namespace tiles
