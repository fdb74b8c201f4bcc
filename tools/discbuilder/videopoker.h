// The pictures of Video Poker and the casino floor: the machine, its card faces, pay tables
// and their highlights, buttons and animations drawn from the machine's own layout and
// pay tables, and the floor's machine choice.
#pragma once
#include "packages.h"

#include <filesystem>
#include <string>

namespace discbuilder {
// Gives an empty text on success, else what went wrong.
std::string BuildVideoPokerViews(Packages &packages, const std::filesystem::path &package);
} // namespace discbuilder
