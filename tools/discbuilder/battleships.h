// Battling Ships' pictures drawn from the game's own geometry (BattleGeometry): the fleet
// board in perspective, the aiming squares, the 760 ship views, the set-up screen, the
// firing panel, the launchers, missiles and effects with as many cels as their paths have
// points, and the miniature grid panel.
#pragma once
#include "packages.h"

#include <filesystem>
#include <string>

namespace discbuilder {
// Gives an empty text on success, else what went wrong.
std::string BuildBattleShipsViews(Packages &packages, const std::filesystem::path &package);
} // namespace discbuilder
