// The pictures of Bumper, drawn from the board's own point table: the board, the space
// highlights and hit areas, corners and turbo markers, the turn frame, the decks, the
// tickets, the cars in 24 headings, the bump, finish and swap effects, the swap-or-bump
// panel and its buttons, and the small debug button.
#pragma once
#include "packages.h"

#include <filesystem>
#include <string>

namespace discbuilder {
// Gives an empty text on success, else what went wrong.
std::string BuildBumperViews(Packages &packages, const std::filesystem::path &package);
} // namespace discbuilder
