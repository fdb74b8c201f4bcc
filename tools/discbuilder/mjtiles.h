// The generated pictures of the Mahjong tile games: the two tile sets' faces, the markers
// and tile back, the preview's small tile, the clock and pair digits and the removal burst,
// drawn from the same tile geometry the game places them with.
#pragma once
#include <string>

namespace discbuilder {
// The drawing text (see drawing.h) of a kind: chinese, egyptian, markers, small, digits,
// effect; empty for an unknown kind.
std::string MahjongTileDrawing(const std::string &kind);
} // namespace discbuilder
