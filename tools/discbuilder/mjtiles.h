// The generated pictures of the Mahjong tile games: the two tile sets' faces, the markers
// and tile back, the preview's small tile, the clock and pair digits and the removal burst,
// drawn from the same tile geometry the game places them with.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace discbuilder {
// The sprite of a kind: the Chinese faces are the Mahjong tile characters (U+1F000 to
// U+1F02B) of the Symbola font on the tile, the rest are drawings. Empty, with the reason
// in `error`, when it cannot be made.
std::vector<uint8_t> MahjongTileSprite(const std::string &kind, std::string &error);

// The drawing text (see drawing.h) of a kind: egyptian, markers, small, digits, effect;
// empty for an unknown kind.
std::string MahjongTileDrawing(const std::string &kind);
} // namespace discbuilder
