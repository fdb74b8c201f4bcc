// The pictures of Pachisi, drawn from the board's own geometry: the board with its track,
// safe squares and home columns, the four corners (dark and lit), the pieces of the four
// colours with their drag and marker cels, the dice, the bonus moves, the centre and the
// home animations.
#pragma once
#include "packages.h"

#include <filesystem>
#include <string>

namespace discbuilder {
// Gives an empty text on success, else what went wrong.
std::string BuildPachisiViews(Packages &packages, const std::filesystem::path &package);
} // namespace discbuilder
