// The pictures of Bumper, drawn from the board's own point table: the board, the space
// highlights and hit areas, corners and turbo markers, the turn frame, the decks, the
// tickets, the cars in 24 headings, the bump, finish and swap effects, the swap-or-bump
// panel and its buttons, and the small debug button.
#pragma once
#include "packages.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace discbuilder {
// Where the deck's prompt stands on the board (the deck's cels draw it).
constexpr int kPromptX = 10, kPromptY = 178, kPromptW = 180, kPromptH = 16;
// The drawing of the board (3017000), a deck (3017010 + colour) or a ticket view (3017020 to
// 3017026); empty for any other number.
std::string BumperViewDrawing(uint32_t number);
// Gives an empty text on success, else what went wrong.
std::string BuildBumperViews(Packages &packages, const std::filesystem::path &package);
} // namespace discbuilder
