// The pictures of Ravuro Zuziv: the two board styles (five layer cels each), the pieces in
// both styles with their flight and highlighted forms, bombs and wild cards, the shooter's
// 71 aims plain and lit, sparkles, explosions, the wipe-out piece and sweep, the touch and
// removal flashes, the ceiling lights and the control labels.
#pragma once
#include "packages.h"

#include <filesystem>
#include <string>

namespace discbuilder {
// Gives an empty text on success, else what went wrong.
std::string BuildRavuroViews(Packages &packages, const std::filesystem::path &package);
} // namespace discbuilder
