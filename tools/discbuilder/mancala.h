// The pictures of Mancala, drawn from the game's own pit table: the board with its pits,
// stores and count plates, the twelve looks of the stones (nine shapes in eight turns
// each) with their lifted looks, and the two highlights, one cel a pit.
#pragma once
#include "packages.h"

#include <filesystem>
#include <string>

namespace discbuilder {
// Gives an empty text on success, else what went wrong.
std::string BuildMancalaViews(Packages &packages, const std::filesystem::path &package);
} // namespace discbuilder
