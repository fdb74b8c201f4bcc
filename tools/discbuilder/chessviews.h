// The 3D chessboard's views drawn from its 9 x 9 lattice of square corners (the same
// table the game's hit zones use), so picture and zones agree: the board, the pieces of
// each file and colour with one cel per rank, each drawn so that from the game's origin
// table of its kind (ChessPieceOrigins) its base stands on the square's centre, and the
// last-move and check markers of each file, one cel per rank, drawn from the marker origins.
//   row Y X0 .. X8          nine lattice rows, far edge first
//   markers FILE X1 Y1 .. X8 Y8   the marker origins of a file (1..8), ranks 1 to 8
#pragma once
#include "packages.h"

#include <filesystem>
#include <string>

namespace discbuilder {
// Adds views 26113, 26001..26112, 26159..26166, 26169..26176 and 8100; an error text or "".
std::string AddChessBoardViews(Packages &packages, const std::filesystem::path &package, const std::string &source);
} // namespace discbuilder
