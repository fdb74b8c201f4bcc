// The pictures of Backgammon's throw of the dice: both cups' 29 frames (cel 0 at rest, then
// lifted, shaken, tipped towards the board and set down), the tumbling dice of each half and
// colour (19 frames for a white die, 15 for a brown one) and the dice lying on the board
// (cels 0 to 5 the faces 1 to 6), drawn with the shapes of the data set's drawings.
#pragma once
#include "packages.h"

#include <filesystem>
#include <string>

namespace discbuilder {
// Views 2063, 2097, 2064, 2065, 2071, 2072, 2098 to 2101 and 2291 to 2298; an error or "".
std::string BuildBackgammonThrowViews(Packages &packages, const std::filesystem::path &package);
} // namespace discbuilder
